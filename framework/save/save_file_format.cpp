#include "framework/save/save_file_format.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "framework/save/crc32.hpp"
#include "framework/save/rc4.hpp"
#include "framework/save/save_binary.hpp"
#include "framework/save/save_document.hpp"

namespace HVFramework::Core::SaveFileFormat {
namespace {

// Per-run state; Engine::Reset() returns it to how a fresh process starts.
struct RunState {
    FaultInjector injector;
    bool linkRefusalLogged = false;  // the fall-back is logged once a run, not on every save
};

RunState& State() {
    static RunState state;
    return state;
}

[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Save.File", [] { State() = RunState{}; });

// Runs one step: false with the reason when the fault injector refuses it or the call fails; `code`
// gets the failure's errno (EPERM for an injected fault).
template <class Call>
bool Step(WriteStep step, std::string& error, const std::string& what, Call&& call, int* code = nullptr) {
    if (State().injector && !State().injector(step)) {
        if (code) *code = EPERM;
        error = what + ": refused (injected fault)";
        return false;
    }
    if (!call()) {
        int failure = errno;
        if (code) *code = failure;
        error = what + ": " + std::strerror(failure);
        return false;
    }
    return true;
}

// Failures of link(2) that mean the folder cannot hold hard links at all (file systems without
// them, or that cap the count), rather than that this save went wrong.
bool LinksRefused(int code) {
    return code == EPERM || code == EXDEV || code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS ||
           code == EMLINK;
}

uint32_t KeyWord(std::span<const uint8_t> key) {
    return static_cast<uint32_t>(key[0]) | static_cast<uint32_t>(key[1]) << 8 | static_cast<uint32_t>(key[2]) << 16 |
           static_cast<uint32_t>(key[3]) << 24;
}

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t got = ::read(fd, data, size);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) {
            errno = EIO;  // the file shrank while being read
            return false;
        }
        data += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

const char* StepName(WriteStep step) {
    switch (step) {
        case WriteStep::CreateTemp: return "CreateTemp";
        case WriteStep::WriteTemp: return "WriteTemp";
        case WriteStep::SyncTemp: return "SyncTemp";
        case WriteStep::SyncFolder: return "SyncFolder";
        case WriteStep::LinkMainToBackupTemp: return "LinkMainToBackupTemp";
        case WriteStep::MoveBackupTempToBackup: return "MoveBackupTempToBackup";
        case WriteStep::MoveMainToBackup: return "MoveMainToBackup";
        case WriteStep::MoveTempToMain: return "MoveTempToMain";
        case WriteStep::SyncFolderAfterMoves: return "SyncFolderAfterMoves";
    }
    return "?";
}

void SetFaultInjector(FaultInjector injector) { State().injector = std::move(injector); }

bool Seal(std::vector<uint8_t>& file, std::span<const uint8_t> key, std::string& error) {
    constexpr size_t header = SaveDocument::HeaderSize;
    if (!key.empty() && key.size() < 4) {
        error = "the cipher key has fewer than 4 bytes";
        return false;
    }
    uint8_t* body = file.data() + header;
    size_t bodySize = file.size() - header;
    if (!key.empty()) Rc4(key).ProcessInPlace(body, bodySize);
    uint32_t check = Crc32::Compute(body, bodySize) ^ (key.empty() ? 0u : KeyWord(key));
    std::memcpy(file.data(), SaveDocument::BinaryTag.data(), 4);
    for (int i = 0; i < 4; ++i) file[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(check >> (8 * i));
    file[8] = key.empty() ? 0 : 1;
    return true;
}

bool Unseal(std::vector<uint8_t>& file, std::span<const uint8_t> key, std::string& reason) {
    constexpr size_t header = SaveDocument::HeaderSize;
    if (file.size() < header || std::memcmp(file.data(), SaveDocument::BinaryTag.data(), 4) != 0) {
        reason = file.size() < header ? "shorter than the header" : "no \"QVR1\" magic";
        return false;
    }
    uint32_t check = static_cast<uint32_t>(file[4]) | static_cast<uint32_t>(file[5]) << 8 |
                     static_cast<uint32_t>(file[6]) << 16 | static_cast<uint32_t>(file[7]) << 24;
    // Only a flag of exactly 1 means enciphered; any other value means plain and a key is ignored.
    bool enciphered = file[8] == 1;
    if (enciphered && key.empty()) {
        reason = "enciphered, and no key was given";
        return false;
    }
    if (enciphered && key.size() < 4) {
        reason = "the cipher key has fewer than 4 bytes";
        return false;
    }
    uint8_t* body = file.data() + header;
    size_t bodySize = file.size() - header;
    if ((check ^ (enciphered ? KeyWord(key) : 0u)) != Crc32::Compute(body, bodySize)) {
        reason = "the check word does not match (a damaged file, or another key)";
        return false;
    }
    if (enciphered) Rc4(key).ProcessInPlace(body, bodySize);
    return true;
}

namespace {

// Makes the current main file the backup while leaving it in place as the main file: a hard link to a
// second name, moved over the backup (rename replaces atomically, so a backup exists at every moment
// once one was made). Where the folder refuses hard links, the main file itself is moved over the
// backup, and the main file is absent until the temporary file takes its place.
bool BackUpMainFile(const std::string& path, const std::string& backup, std::string& error) {
    // Only ever a link to a main file, which no reader opens; one left by a crash is dropped here.
    const std::string link = backup + std::string(SaveDocument::TempExtension);
    int code = 0;
    if (Step(WriteStep::LinkMainToBackupTemp, error, "link " + path + " to " + link, [&] {
            if (::unlink(link.c_str()) != 0 && errno != ENOENT) return false;
            return ::link(path.c_str(), link.c_str()) == 0;
        }, &code)) {
        if (Step(WriteStep::MoveBackupTempToBackup, error, "rename " + link + " to " + backup,
                 [&] { return ::rename(link.c_str(), backup.c_str()) == 0; })) {
            return true;
        }
        ::unlink(link.c_str());  // best effort: the next save drops it anyway
        return false;
    }
    if (!LinksRefused(code)) return false;
    if (!State().linkRefusalLogged) {
        State().linkRefusalLogged = true;
        Engine::Debug::LogWarning("Save folder refuses hard links (" + error +
                                  "); the save file is moved to its backup instead, so it is briefly absent "
                                  "while a save is written");
    }
    error.clear();
    return Step(WriteStep::MoveMainToBackup, error, "rename " + path + " to " + backup,
                [&] { return ::rename(path.c_str(), backup.c_str()) == 0; });
}

}  // namespace

bool Write(const std::string& path, std::vector<uint8_t>& file, std::span<const uint8_t> key, std::string& error,
           BackupMode backupMode) {
    if (!Seal(file, key, error)) return false;
    const std::string temp = path + std::string(SaveDocument::TempExtension);
    const std::string backup = path + std::string(SaveDocument::BackupExtension);
    const std::string folder = FolderOf(path);

    int fd = -1;
    if (!Step(WriteStep::CreateTemp, error, "create " + temp, [&] {
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            return fd >= 0;
        })) {
        return false;
    }
    bool written = Step(WriteStep::WriteTemp, error, "write " + temp,
                        [&] { return WriteAll(fd, file.data(), file.size()); }) &&
                   Step(WriteStep::SyncTemp, error, "flush " + temp, [&] { return ::fsync(fd) == 0; });
    // A close failure can report a delayed write error, so it counts as a failed write.
    int closed = ::close(fd);
    if (!written) return false;
    if (closed != 0) {
        error = "close " + temp + ": " + std::strerror(errno);
        return false;
    }
    if (!Step(WriteStep::SyncFolder, error, "flush folder " + folder, [&] { return SyncFolder(folder); })) return false;
    // Keeping the backup, the temporary file replaces the main file directly (also atomic).
    bool backUpMain = Exists(path) && !(backupMode == BackupMode::KeepExisting && Exists(backup));
    if (backUpMain && !BackUpMainFile(path, backup, error)) return false;
    if (!Step(WriteStep::MoveTempToMain, error, "rename " + temp + " to " + path,
              [&] { return ::rename(temp.c_str(), path.c_str()) == 0; })) {
        return false;
    }
    return Step(WriteStep::SyncFolderAfterMoves, error, "flush folder " + folder, [&] { return SyncFolder(folder); });
}

ReadResult Read(const std::string& path, std::span<const uint8_t> key, std::vector<uint8_t>& file,
                size_t& bodyOffset, std::string& reason) {
    constexpr size_t header = SaveDocument::HeaderSize;
    bodyOffset = header;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        reason = std::string("cannot open: ") + std::strerror(errno);
        return ReadResult::Damaged;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        ::close(fd);
        return ReadResult::Damaged;
    }
    size_t size = static_cast<size_t>(info.st_size);
    if (size > header + SaveLimits::MaxBodyBytes) {
        reason = "larger than any save file (" + std::to_string(size) + " bytes)";
        ::close(fd);
        return ReadResult::Damaged;
    }
    file.resize(size);
    bool read = ReadAll(fd, file.data(), size);
    int readError = errno;
    ::close(fd);
    if (!read) {
        reason = std::string("cannot read: ") + std::strerror(readError);
        return ReadResult::Damaged;
    }
    return Unseal(file, key, reason) ? ReadResult::Ok : ReadResult::Damaged;
}

}  // namespace HVFramework::Core::SaveFileFormat
