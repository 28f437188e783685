// A child process saves a changing document in a loop and is killed (SIGKILL) at random moments;
// after every kill the save file must read back as one whole saved document: the newest one the child
// reported, or the one it finished right before the kill without reporting. Never absent once a save
// finished, never a mixture; and where the folder holds hard links, the main file alone is that
// document (a reader never needs the backup).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "tests/framework/save_test_support.hpp"
#include "tests/helpers/save_crash_document.hpp"

namespace {

namespace fs = std::filesystem;

std::string ChildPath() {
    // Helper programs are built in the build directory root, beside the test programs.
    return (fs::read_symlink("/proc/self/exe").parent_path() / "save_crash_child").string();
}

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::string& base) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::execl(program.c_str(), program.c_str(), base.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        fd_ = fds[0];
    }
    ~ChildProcess() {
        Kill();
        if (fd_ >= 0) ::close(fd_);
    }

    bool Started() const { return pid_ > 0 && fd_ >= 0; }

    // Reads what the child reported within the time limit; true once at least one line came.
    bool WaitForReport(int milliseconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (reports_ == 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }

    // Kills the child and collects every line it wrote before dying.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (ReadSome(0)) {
        }
    }

    int LastReported() const { return last_; }

private:
    // False at the end of the output or when nothing came in time.
    bool ReadSome(int timeoutMs) {
        pollfd poller{fd_, POLLIN, 0};
        if (::poll(&poller, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got <= 0) return false;
        pending_.append(buffer, static_cast<size_t>(got));
        size_t newline;
        while ((newline = pending_.find('\n')) != std::string::npos) {
            last_ = std::stoi(pending_.substr(0, newline));
            ++reports_;
            pending_.erase(0, newline + 1);
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string pending_;
    int reports_ = 0;
    int last_ = 0;
};

// Whether the folder holds hard links; where it does not, saves fall back to moving the main file away.
bool FolderHoldsHardLinks(const SaveTestSupport::TempFolder& folder) {
    const std::string probe = folder.File("probe");
    SaveTestSupport::WriteFile(probe, {1});
    bool linked = ::link(probe.c_str(), (probe + ".link").c_str()) == 0;
    fs::remove(probe);
    fs::remove(probe + ".link");
    return linked;
}

void SleepMicroseconds(long microseconds) {
    timespec delay{microseconds / 1'000'000, (microseconds % 1'000'000) * 1000};
    while (::nanosleep(&delay, &delay) != 0) {
    }
}

TEST(SaveCrash, KilledWriterAlwaysLeavesAWholeSavedDocument) {
    const std::string program = ChildPath();
    ASSERT_TRUE(fs::exists(program)) << "helper program not built: " << program;
    SaveTestSupport::TempFolder folder;
    const std::string base = folder.File("savegame");
    const bool mainAlwaysWhole = FolderHoldsHardLinks(folder);

    std::mt19937 random(20240611);
    constexpr int kKills = 300;
    const auto started = std::chrono::steady_clock::now();
    int newest = 0;  // the newest document known to be saved; 0 before any
    int kills = 0;
    for (; kills < kKills; ++kills) {
        // Keep the whole test well inside a minute on slow disks and sanitizer builds.
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(45)) break;
        ChildProcess child(program, base);
        ASSERT_TRUE(child.Started());
        if (random() % 8 == 0) {
            // Sometimes while it starts up or writes its first document.
            SleepMicroseconds(static_cast<long>(random() % 3000));
        } else {
            ASSERT_TRUE(child.WaitForReport(10000)) << "the child saved nothing";
            SleepMicroseconds(static_cast<long>(random() % 6000));
        }
        child.Kill();
        int reported = std::max(newest, child.LastReported());

        SCOPED_TRACE(testing::Message() << "kill " << kills << ", reported " << reported);
        if (mainAlwaysWhole && reported > 0) {
            auto main = SaveTestSupport::ReadAlone(base + ".bin", SaveCrashDocument::Key());
            ASSERT_TRUE(main && SaveCrashDocument::Verify(*main)) << "the main file is missing or not whole";
        }
        auto loaded = HVFramework::Core::SaveDocument::Load(base, SaveCrashDocument::Key());
        if (!loaded) {
            ASSERT_EQ(reported, 0) << "a saved document was lost";
            continue;
        }
        ASSERT_TRUE(SaveCrashDocument::Verify(*loaded)) << "the file holds no whole saved document";
        int counter = SaveCrashDocument::CounterOf(*loaded);
        ASSERT_TRUE(counter == reported || counter == reported + 1)
            << "read document " << counter << " after document " << reported << " was saved";
        newest = counter;
    }
    EXPECT_GE(kills, 100) << "too few kills in the time allowed";
    EXPECT_GT(newest, 0);
}

}  // namespace
