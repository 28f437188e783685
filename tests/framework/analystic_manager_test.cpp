/*
 * Checks how analytics events travel from the manager to its loggers, how the loggers are chosen
 * from the settings, and when a new build is reported. Three fixtures split this: one adds loggers
 * by hand, one registers factories and lets the manager build its sinks from a list of entries,
 * and one replays whole app runs over a shared persistent folder. The test loggers write lines
 * into shared lists, so one comparison covers both which calls were made and in what order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/analytics/analystics_data.hpp"
#include "framework/analytics/analystics_logger_registry.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Services::Analystics;
using HVFramework::Core::Singleton;

namespace {

// Notes "<name> <event>" into a shared list, and runs an optional action on each event.
class NamedLogger : public IAnalysticLogger {
public:
    // The list is held by reference, so it has to outlive the logger; several loggers share one to
    // show their order.
    NamedLogger(std::string name, std::vector<std::string>& out) : name_(std::move(name)), out_(out) {}
    void LogEvent(const std::string& eventId, const AnalysticParameters&, bool) override {
        out_.push_back(name_ + " " + eventId);
        // The action runs after the line is recorded, so an action that destroys the manager
        // cannot lose the line.
        if (action) action();
    }
    std::function<void()> action;

private:
    std::string name_;
    std::vector<std::string>& out_;
};

class AnalysticManagerTest : public TestSupport::EngineTest {
protected:
    AnalysticManager* Manager() {
        AnalysticManager::Create();
        return Singleton<AnalysticManager>::Instance();
    }
};

}  // namespace

TEST_F(AnalysticManagerTest, EveryRegisteredLoggerGetsTheEventInRegistrationOrder) {
    AnalysticManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto recording = std::make_shared<RecordingAnalysticLogger>();
    std::vector<std::string> order;
    auto second = std::make_shared<NamedLogger>("second", order);
    auto third = std::make_shared<NamedLogger>("third", order);
    manager->AddLogger(recording);
    manager->AddLogger(second);
    manager->AddLogger(third);
    manager->AddLogger(second);  // kept once
    manager->AddLogger(nullptr);
    // Five calls leave three loggers: the second add of the same pointer and the null are both
    // ignored.
    EXPECT_EQ(manager->Loggers().size(), 3u);

    manager->LogEvent("Http_Error", {{"Method", "SetUser"}, {"Code", 404}}, false);
    manager->LogEvent("ABTest_Price_1", {}, true);
    ASSERT_EQ(recording->Events().size(), 2u);
    EXPECT_EQ(recording->Events()[0].eventId, "Http_Error");
    EXPECT_EQ(recording->Events()[0].parameters, (AnalysticParameters{{"Method", "SetUser"}, {"Code", 404}}));
    EXPECT_FALSE(recording->Events()[0].oneTime);
    EXPECT_TRUE(recording->Events()[1].parameters.empty());
    EXPECT_TRUE(recording->Events()[1].oneTime);
    EXPECT_EQ(order, (std::vector<std::string>{"second Http_Error", "third Http_Error", "second ABTest_Price_1",
                                               "third ABTest_Price_1"}));

    manager->RemoveLogger(second);
    manager->LogEvent("DownloadError", {}, false);
    EXPECT_EQ(order.back(), "third DownloadError");
    EXPECT_EQ(recording->Count("DownloadError"), 1);
}

TEST_F(AnalysticManagerTest, ALoggerThatChangesTheListOrDestroysTheManagerMidEventIsSafe) {
    AnalysticManager* manager = Manager();
    std::vector<std::string> order;
    auto first = std::make_shared<NamedLogger>("first", order);
    auto late = std::make_shared<NamedLogger>("late", order);
    auto removed = std::make_shared<NamedLogger>("removed", order);
    // While "A" is being delivered, the first logger adds `late` and removes `removed`. "A" still
    // goes to `removed` and not to `late`, so the delivery works from the list as it stood when
    // the event began.
    first->action = [&] {
        manager->AddLogger(late);
        manager->RemoveLogger(removed);
        first->action = nullptr;
    };
    manager->AddLogger(first);
    manager->AddLogger(removed);
    manager->LogEvent("A", {}, false);
    EXPECT_EQ(order, (std::vector<std::string>{"first A", "removed A"})) << "changes wait for the next event";
    manager->LogEvent("B", {}, false);
    EXPECT_EQ(order, (std::vector<std::string>{"first A", "removed A", "first B", "late B"}));

    // A logger that destroys the manager's object: the event still reaches the loggers, nothing is freed
    // under the call, and the slot reads absent afterwards.
    Engine::Ref<AnalysticManager> handle(manager);
    late->action = [&] { Engine::DestroyImmediate(manager->gameObject()); };
    manager->LogEvent("C", {}, false);
    EXPECT_EQ(order.back(), "late C");
    // The handle is checked instead of the raw pointer, which no longer points to a live manager.
    EXPECT_FALSE(handle);
    EXPECT_EQ(Singleton<AnalysticManager>::Instance(), nullptr);
}

namespace {

// A sink made through the registry: notes its construction, availability check, initialisation and events
// as "<name> <what>" lines into one shared list.
class ProbeLogger : public IAnalysticLogger {
public:
    ProbeLogger(std::string name, bool available, std::vector<std::string>& out)
        : name_(std::move(name)), available_(available), out_(out) {}
    // A false answer keeps the manager from initialising or adding the sink; the line is written
    // either way, which shows that the question was asked.
    bool Availiable() override {
        out_.push_back(name_ + " availiable");
        return available_;
    }
    void Initialize() override { out_.push_back(name_ + " initialize"); }
    void LogEvent(const std::string& eventId, const AnalysticParameters&, bool) override {
        out_.push_back(name_ + " " + eventId);
    }

private:
    std::string name_;
    bool available_;
    std::vector<std::string>& out_;
};

// The factories are lambdas without captures, so they reach the shared list through this function.
// The list lives until the program ends and carries over from test to test unless cleared.
std::vector<std::string>& ProbeLines() {
    static std::vector<std::string> lines;
    return lines;
}

class AnalysticSettingsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lines of an earlier test would otherwise stand in front of this one's.
        ProbeLines().clear();
        // One factory for each outcome: a usable sink, one that reports itself unavailable, one
        // that throws while being made, and one that returns null.
        LoggerRegistry::Register("Test.Up", [] { return std::make_shared<ProbeLogger>("up", true, ProbeLines()); });
        LoggerRegistry::Register("Test.Down", [] { return std::make_shared<ProbeLogger>("down", false, ProbeLines()); });
        LoggerRegistry::Register("Test.Throws", []() -> std::shared_ptr<IAnalysticLogger> { throw std::runtime_error("no"); });
        LoggerRegistry::Register("Test.None", [] { return std::shared_ptr<IAnalysticLogger>(); });
    }
};

}  // namespace

TEST_F(AnalysticSettingsTest, EnabledKnownAvailableEntriesBecomeSinksInTheirOrderAndTheRestIsSkipped) {
    AnalysticsData::UseLoggersForTests({{"Test.Up", false},
                                        {"Test.Unknown", true},
                                        {"Test.Throws", true},
                                        {"Test.None", true},
                                        {"Test.Down", true},
                                        {"Test.Up", true},
                                        {"Test.Up", true}});
    AnalysticManager::Create();
    AnalysticManager* manager = Singleton<AnalysticManager>::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Loggers().size(), 2u) << "an entry listed twice gives two sinks";
    EXPECT_EQ(ProbeLines(), (std::vector<std::string>{"down availiable", "up availiable", "up initialize",
                                                      "up availiable", "up initialize"}))
        << "a disabled entry is not even created; an unavailable one is not initialised";

    ProbeLines().clear();
    manager->LogEvent("Shot", {}, true);
    manager->LogEvent("Shot", {}, true);
    EXPECT_EQ(ProbeLines(), (std::vector<std::string>{"up Shot", "up Shot", "up Shot", "up Shot"}))
        << "the one-time flag does not de-duplicate";
}

TEST_F(AnalysticSettingsTest, NoEntriesLeaveNoSinksAndEventsAreDropped) {
    AnalysticsData::UseLoggersForTests({});
    AnalysticManager::Create();
    AnalysticManager* manager = Singleton<AnalysticManager>::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Loggers().empty());
    // With no sinks the call must simply return; the empty probe list shows that no probe was
    // asked or called.
    manager->LogEvent("Shot", {}, false);
    EXPECT_TRUE(ProbeLines().empty());
}

namespace {

// Runs of the app over a content folder of the test's own (its build number and settings asset), sharing
// one persistent folder, as a player updating the app would.
class AnalysticRuns : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The resources folder has to exist before WriteResource opens a file in it, since a file
        // stream does not create folders.
        content_ = dataDir() / "content";
        std::filesystem::create_directories(content_ / "resources");
    }
    void WriteResource(const std::string& file, const std::string& text) {
        // Binary mode keeps the newlines as written on platforms that would translate them.
        std::ofstream(content_ / "resources" / file, std::ios::binary) << text;
    }
    // A new run on build `build`: the run's manager is created, a recorder added, the first frames played.
    // The events it recorded.
    std::vector<RecordingAnalysticLogger::Event> Run(const std::string& build) {
        WriteResource("BuildInfo.txt", "[BuildInfo]\nBuildNumber: " + build + "\n");
        Engine::Reset();
        Engine::Settings s;
        s.contentFolder = content_.string();
        // The persistent folder is the same in each run of a test, so preferences such as the
        // stored build number carry over.
        s.persistentFolder = dataDir().string();
        Engine::Initialize(s);
        AnalysticManager::Initialze();
        auto recording = std::make_shared<RecordingAnalysticLogger>();
        // The recorder has to be in place before the frames are played: the update event is logged
        // after this point, and a logger added later would miss it.
        Singleton<AnalysticManager>::Instance()->AddLogger(recording);
        TestSupport::Driver::StepFrames(3);
        return recording->Events();
    }
    std::filesystem::path content_;
};

}  // namespace

// The build numbers run 1, 1, 2, 2. The first start reports an empty OldVersion, the move from 1
// to 2 reports "1", and both repeats report nothing.
TEST_F(AnalysticRuns, AppUpdateOnAFirstStartAndOnEachNewBuildOnly) {
    auto first = Run("1");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].eventId, "AppUpdate");
    EXPECT_EQ(first[0].parameters, (AnalysticParameters{{"OldVersion", ""}}));
    EXPECT_FALSE(first[0].oneTime);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("AnalyticsInstallVersion"), "1");

    EXPECT_TRUE(Run("1").empty()) << "the same build again logs nothing (the stored number reached the file)";

    auto updated = Run("2");
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].parameters, (AnalysticParameters{{"OldVersion", "1"}}));
    EXPECT_TRUE(Run("2").empty());

    // A manager made only as a front door (tests) leaves the check to the run's.
    WriteResource("BuildInfo.txt", "[BuildInfo]\nBuildNumber: 3\n");
    Engine::Reset();
    Engine::Settings s;
    s.contentFolder = content_.string();
    s.persistentFolder = dataDir().string();
    Engine::Initialize(s);
    // Create() is called here in place of Initialze(), so although the build is now 3, no event is
    // logged and the stored number stays at 2.
    AnalysticManager::Create();
    auto recording = std::make_shared<RecordingAnalysticLogger>();
    Singleton<AnalysticManager>::Instance()->AddLogger(recording);
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(recording->Events().empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("AnalyticsInstallVersion"), "2");
}

TEST_F(AnalysticRuns, APauseChangeFlushesThePreferences) {
    Run("1");
    // Set after the run's frames, so the pause change is what has to bring the value to the file.
    Engine::PlayerPrefs::SetString("TotalIaps", "4");
    Engine::SetApplicationPause(true);  // the app going to the background
    Engine::Reset();                       // a crash there keeps what the flush wrote
    Engine::Settings s;
    s.contentFolder = content_.string();
    s.persistentFolder = dataDir().string();
    Engine::Initialize(s);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TotalIaps"), "4");
}

TEST_F(AnalysticRuns, ASettingsAssetOfTheWrongShapeLeavesNoSinksAndNoCrash) {
    // Three ways for the asset to be wrong: a number instead of the list, a list entry whose
    // Logger is a number, and text that is not JSON. Each gives the same warning, expected anew on
    // every pass.
    for (const char* body : {R"({"type": "HVFramework.Services.Analystics.AnalysticsData", "fields": {"AvailableAnalysticsLoggers": 7}})",
                             R"({"type": "HVFramework.Services.Analystics.AnalysticsData", "fields": {"AvailableAnalysticsLoggers": [{"Logger": 3}]}})",
                             "not json"}) {
        SCOPED_TRACE(body);
        // Run rewrites BuildInfo.txt and no other resource, so the asset written here stays in
        // place for the start.
        WriteResource("AnalysticsData.json", body);
        TestSupport::ExpectWarning("AnalysticsData: the settings asset is not a list of loggers");
        Run("1");
        EXPECT_TRUE(AnalysticsData::Loggers().empty());
        EXPECT_EQ(Singleton<AnalysticManager>::Instance()->Loggers().size(), 1u) << "only the test's recorder";
    }
}
