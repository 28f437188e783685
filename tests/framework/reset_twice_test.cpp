// One process, two runs: after Engine::Reset() the next run must start as a fresh process would, so the
// same session played twice logs the same lines and writes the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/app/system_info.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/app/app_base.hpp"
#include "framework/app/app_framework.hpp"
#include "framework/network/http_client.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/save/save_object.hpp"
#include "framework/util/utils_scene.hpp"
#include "platform/clock.hpp"
#include "platform/key_store.hpp"
#include "platform/native_activity.hpp"
#include "tests/framework/http_test_helpers.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace ResetTwiceTests {

namespace fs = std::filesystem;
using HVFramework::Core::CustomPrefs;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveObjectPtr;
using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValuePtr;
using HVFramework::Framework::AppFramework;
namespace Http = HVFramework::Network::HttpClient;

// The one record the session's hub saves: {"Rounds": n}.
class Progress : public HVFramework::Core::ISaveable {
public:
    // Starts at 0 for each new object, so a session that finds no save ends with the 3 rounds
    // PlaySession adds.
    int rounds = 0;
    SaveValuePtr Save(SaveDocument&) override {
        auto record = std::make_shared<SaveObject>();
        record->Set("Rounds", rounds);
        return record;
    }
    // A null value or one that is not an object makes the cast give null, and the count falls back
    // to 0 instead of keeping its former value.
    void Load(const SaveValuePtr& value, SaveDocument&) override {
        const auto* record = dynamic_cast<const SaveObject*>(value.get());
        rounds = record ? SaveValue::AsInt(record->Get("Rounds")) : 0;
    }
};

// The application object under test. Access and the using declarations put base class members in
// its public part, where PlaySession can call them.
struct SessionHub : Framework::AppBase<SessionHub> {
    // Static because the resource template adds the component without arguments. It points at a
    // local of PlaySession, which must clear it before that local goes away.
    static inline Progress* progress = nullptr;
    static SessionHub* Access() { return Instance(); }
    using AppBase::LoadGame;
    using AppBase::Loaded;

protected:
    // With no progress set the table is empty, so a hub asked for its saveables outside a session
    // gets no null entry.
    Framework::SaveableTable Saveables() override {
        return progress ? Framework::SaveableTable{{"Progress", progress}} : Framework::SaveableTable{};
    }
    // The logged line is evidence: the test looks for it to show that the first run began without
    // a save.
    void NewGame() override { Engine::Debug::Log("hub: a new game"); }
};

// What one session leaves behind, in a form that can be compared directly with that of another
// session.
struct Outcome {
    std::vector<std::string> lines;
    // Sorted by path, so the order in which the file system lists entries has no effect on the
    // comparison.
    std::map<std::string, std::string> files;  // path relative to the persistent folder -> bytes
};

// Searching resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text returns the input unchanged; without that check it
// would match at every position and the loop would keep inserting.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); !what.empty() && at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Names are relative and use forward slashes, so two runs in different folders give equal keys.
// Directories are skipped, which means an empty folder leaves no trace in the result.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps line endings untranslated, so the comparison is of the exact bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), folder).generic_string()] = bytes.str();
    }
    return files;
}

void LogNow(const std::string& line) { Engine::Debug::Log(line); }

// A short session on a fresh persistent folder: it first logs what a previous run could have left behind,
// then boots a hub that loads and saves, uses both preference stores, asks for a link and a restart, gets
// an HTTP answer a frame later, loads the shipped "EmptyScene" scene, and ends with a report still queued.
Outcome PlaySession(const fs::path& folder, const TestSupport::LoopbackHttpServer& server) {
    Outcome out;
    const std::string folderText = folder.string();
    // Added before Initialize and removed after Reset, so startup and shutdown lines count too.
    // The folder differs between the runs and would make equal lines differ, hence the replacement
    // by "<data>".
    const int sink = Engine::Debug::AddSink([&](const Engine::LogEntry& e) {
        out.lines.push_back(fmt::format("{}: {}", Engine::Debug::TypeName(e.type), Replaced(e.message, folderText, "<data>")));
    });
    // The device's clock at the same moment in both runs (the save records times through it).
    Platform::SetCurrentClock(std::make_shared<Platform::FakeClock>());

    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    settings.persistentFolder = folderText;
    // A fixed seed makes the draw logged below repeatable, provided the second run starts its
    // generator from the seed again and does not continue the first run's sequence.
    settings.seed = 4242;
    Engine::Initialize(settings);

    // Read before the session changes anything, so leftovers of an earlier run show up as a
    // different line. For example, the frame rate is -1 in a fresh process and would read 30 in
    // the second run if the value set below survived.
    LogNow(fmt::format("start: custom prefs {}, field name '{}', demo {}, links {}, frame rate {}, activity calls {}, "
                       "dispatcher queue {}",
                       CustomPrefs::Instance().HasKey("Sessions") ? "kept" : "empty",
                       HVFramework::Util::Utils::FieldName().value_or(""), AppFramework::IsDemo(),
                       Engine::Application::openedURLs().size(), Engine::Application::targetFrameRate(),
                       Platform::DefaultRecordingActivity().calls().size(), Http::HttpClient::Dispatcher().Count()));
    LogNow(fmt::format("random draw {}", Engine::Random::Range(0, 1000000)));

    Progress progress;
    SessionHub::progress = &progress;
    // Registered before Access() first asks for the instance, so that the hub has a template to be
    // built from.
    Engine::Resources::RegisterTemplate("ResetTwiceTests.SessionHub",
                                        [](Engine::GameObject& root) { root.AddComponent<SessionHub>(); });
    SessionHub* hub = SessionHub::Access();
    EXPECT_NE(hub, nullptr);
    if (!hub) return out;
    LogNow(fmt::format("hub: user {}, loaded before LoadGame {}", hub->UserId(), SessionHub::Loaded()));
    hub->LoadGame();
    progress.rounds += 3;

    CustomPrefs& custom = CustomPrefs::Instance();
    // Adding to the stored value exposes leftovers: a fresh store ends at 1, while one that kept
    // the earlier run's value would write 2 and the files would differ. The "Boots" count below
    // works the same way.
    custom.SetInt("Sessions", custom.GetInt("Sessions", 0) + 1);
    Engine::PlayerPrefs::SetInt("Boots", Engine::PlayerPrefs::GetInt("Boots", 0) + 1);
    Engine::PlayerPrefs::Save();
    // From here to the restart the session deliberately leaves state behind. Each of the demo
    // delegate, field name, link and frame rate is reported by the start line of the next run.
    AppFramework::DemoDelegate = [] { return true; };
    HVFramework::Util::Utils::SetFieldName("session");
    Engine::Application::OpenURL("https://example.invalid/rate");
    Engine::Application::set_targetFrameRate(30);
    SessionHub::Restart(5);

    Http::HttpClient client;
    auto& queue = Http::HttpClient::Dispatcher();
    // Counted before the request starts: its answer may be queued before GetString returns.
    std::size_t queued = queue.Count();
    // The callback does not run here but when the dispatcher is drained during a frame. The step
    // below is the first of the run, so the line must say frame 1.
    client.GetString(server.Url("/config"), [](const Http::HttpResponseMessage<std::string>& m) {
        LogNow(fmt::format("config {} '{}' in frame {}", m.StatusCode(), m.Data().value_or(""), Engine::Time::frameCount()));
    });
    EXPECT_TRUE(HttpTest::WaitQueued(queued + 1));  // answered; it runs in the next frame's Update
    TestSupport::Driver::StepFrames(1);

    EXPECT_TRUE(Engine::SceneManager::LoadScene("EmptyScene"));
    TestSupport::Driver::StepFrames(5);
    EXPECT_TRUE(SessionHub::SaveGame());
    LogNow(fmt::format("saved after {} frames", Engine::Time::frameCount()));

    // A report that arrives after the last frame of the run: it belongs to this run only.
    queued = queue.Count();
    client.GetString(server.Url("/late"), [](const Http::HttpResponseMessage<std::string>&) { LogNow("late report"); });
    // Waiting makes sure the answer sits in the queue when Reset runs. Otherwise it could arrive
    // afterwards and land in the next run.
    EXPECT_TRUE(HttpTest::WaitQueued(queued + 1));

    // Runs while the progress object, the fake clock and the sink are still in place, so anything
    // saved or logged on the way down belongs to this run. The files are read only afterwards for
    // the same reason.
    Engine::Reset();
    SessionHub::progress = nullptr;
    Platform::SetCurrentClock(nullptr);
    Engine::Debug::RemoveSink(sink);
    out.files = FilesBelow(folder);
    return out;
}

class ResetTwiceTest : public ::testing::Test {
protected:
    // Clears what other tests in the same process may have left, since the first run must itself
    // look like a fresh process for its start line to match.
    void SetUp() override {
        Engine::Application::ResetForTests();
        Engine::SystemInfo::ResetForTests();
        Platform::SetCurrentActivity(nullptr);
        Platform::SetCurrentKeyStore(nullptr);
        // Both sessions talk to this one server and its fixed answers, so a difference between
        // them cannot come from the replies.
        server.AnswerStatus("GET", "/config", 200, "{\"bonus\":2}", "application/json");
        server.AnswerStatus("GET", "/late", 200, "late");
        server.Start();
    }
    void TearDown() override {
        server.Stop();
        // Also covers a session that returned before reaching its own Reset.
        Engine::Reset();
        Engine::Application::ResetForTests();
        Engine::SystemInfo::ResetForTests();
        Platform::SetCurrentClock(nullptr);
    }
    TestSupport::LoopbackHttpServer server;
};

// Each session gets its own folder, so the second cannot find the first one's files; anything it
// inherits must have survived in the process.
TEST_F(ResetTwiceTest, TheSameSessionPlayedTwiceInOneProcessLogsTheSameLinesAndWritesTheSameFiles) {
    TestSupport::TempDir firstFolder;
    TestSupport::TempDir secondFolder;
    const Outcome first = PlaySession(firstFolder.path(), server);
    const Outcome second = PlaySession(secondFolder.path(), server);

    // The session did what it claims, so the comparison is not between two empty runs.
    const auto has = [&](const std::string& line) {
        return std::find(first.lines.begin(), first.lines.end(), line) != first.lines.end();
    };
    EXPECT_TRUE(has("Log: start: custom prefs empty, field name '', demo false, links 0, frame rate -1, activity "
                    "calls 0, dispatcher queue 0"));
    EXPECT_TRUE(has("Log: hub: a new game"));
    EXPECT_TRUE(has("Log: config 200 '{\"bonus\":2}' in frame 1"));
    EXPECT_FALSE(has("Log: late report"));
    EXPECT_TRUE(first.files.count(Engine::PlayerPrefs::kFileName)) << "preferences written";
    EXPECT_GE(first.files.size(), 2u) << "preferences and the save file";

    // Compares order as well as content, so a line that is logged earlier, later or twice also
    // fails.
    EXPECT_EQ(second.lines, first.lines);
    std::vector<std::string> firstNames, secondNames;
    for (const auto& [name, bytes] : first.files) firstNames.push_back(name);
    for (const auto& [name, bytes] : second.files) secondNames.push_back(name);
    // Stops the test when the names differ: the loop below looks up each first-run name with at(),
    // which throws for a missing one.
    ASSERT_EQ(secondNames, firstNames);
    for (const auto& [name, bytes] : first.files) EXPECT_EQ(second.files.at(name), bytes) << name;
}

// Each piece of per-run state outside the world, as a run leaves it, and how a fresh process has it.
TEST_F(ResetTwiceTest, EveryPerRunStateOutsideTheWorldIsFreshAfterAReset) {
    // The hook is the name under which the state registers for Reset, dirty changes the state as a
    // run would, and fresh tells whether it is back to its starting value.
    struct Case {
        const char* hook;
        std::function<void()> dirty;
        std::function<bool()> fresh;
    };
    // A fresh CustomPrefs store is not an empty one: it saves as three entries, so the first case
    // checks that count besides the missing nickname. The queue case needs no run of its callback,
    // since the number of waiting entries is enough.
    const std::vector<Case> cases = {
        {"Save.CustomPrefs", [] { CustomPrefs::Instance().SetString("Nickname", "ace"); },
         [] { return !CustomPrefs::Instance().HasKey("Nickname") && CustomPrefs::Instance().Save()->Count() == 3; }},
        {"AppFramework.Delegates",
         [] {
             // One hook clears both delegates, so both are set; checking a single one would miss a
             // hook that forgets the other.
             AppFramework::DemoDelegate = [] { return true; };
             AppFramework::Editor = [] { return true; };
         },
         [] { return !AppFramework::DemoDelegate && !AppFramework::Editor; }},
        {"Utils.FieldName", [] { HVFramework::Util::Utils::SetFieldName("weapon"); },
         [] { return !HVFramework::Util::Utils::FieldName().has_value(); }},
        {"Engine.Application.Requests", [] { Engine::Application::OpenURL("https://example.invalid"); },
         [] { return Engine::Application::openedURLs().empty(); }},
        {"Platform.DefaultActivity.Calls", [] { Platform::DefaultRecordingActivity().Quit(); },
         [] { return Platform::DefaultRecordingActivity().calls().empty(); }},
        {"Http.DispatchQueue", [] { Http::HttpClient::Dispatcher().Enqueue([] { LogNow("of the earlier run"); }); },
         [] { return Http::HttpClient::Dispatcher().Count() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        c.dirty();
        // Some state registers on first use, so look after dirtying it.
        const std::vector<std::string> names = Engine::ResetHookNames();
        // Looks for the name as well as the effect, so a failure tells a hook that is absent from
        // one that does not do its work.
        EXPECT_NE(std::find(names.begin(), names.end(), c.hook), names.end()) << "registered";
        Engine::Reset();
        EXPECT_TRUE(c.fresh());
    }
}

}  // namespace ResetTwiceTests
