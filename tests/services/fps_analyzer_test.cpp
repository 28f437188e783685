// The frame-rate reports of the hub's FPSAnalyzer, over a scripted mission bus and controller.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/system_info.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/mission/event_manager.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/levels/mission_runtime.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "services/analytics/fps_analyzer.hpp"
#include "tests/game/state/app_hub_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/remote_sections.hpp"

namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::AnalysticParameters;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;
using Type = EventManager::EventType;

// A mission controller that only raises its end when told.
class ScriptedController final : public Engine::Behaviour, public Mission::ILevelController {
public:
    // No level comes from the controller. The "level" fact checked further down follows
    // App::SetSelectedLevel instead.
    LevelData* GetLevelData() const override { return nullptr; }
    void Win(bool) override {}
    void SetFail(const std::string&, bool) override {}
    // Win and SetFail do nothing, so a mission ends only when a test invokes `ended` itself.
    Engine::Event<>& LevelEndedEvent() override { return ended; }
    Engine::Event<>& OnWinEvent() override { return won; }
    Engine::Event<> ended;
    Engine::Event<> won;
};

// Runs the real hub with a recording logger. The tests keep one order: remote record if there is
// one, StartHub, LoadMission, then events thrown on the mission bus while the driver steps frames
// of a chosen length. That frame length is what sets the expected fps.
class FPSAnalyzerTest : public AppHubTests::AppHubTest {
protected:
    void SetUp() override {
        AppHubTest::SetUp();
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(logger);
    }
    // The hub (with its analyzer) up and started.
    void StartHub() {
        Hub();
        // Gives the analyzer frames to start in before a mission is announced to it.
        TestSupport::Driver::StepFrames(2);
        ASSERT_NE(Engine::FindObjectOfType<FPSAnalyzer>(), nullptr) << "the hub's template carries the analyzer";
    }
    // A mission scene's bus and controller, then the hub's notice that the mission loaded.
    void LoadMission() {
        // The bus and the controller must both stand before LevelLoaded is raised, since the
        // notice carries only a name and a number and the analyzer has to find the two in the
        // scene.
        Engine::GameObject* mission = Engine::GameObject::Create("Mission");
        mission->AddComponent<EventManager>();
        controller = mission->AddComponent<ScriptedController>();
        App::LevelLoaded().Invoke("Mission", 0);
    }
    static void UseRemote(const char* record) {
        TestSupport::UseRemoteSectionText("FPSAnalyzer", record);
    }
    // Filters by event id because the logger is registered with the shared manager and can hold
    // other events too. The result is a copy, so a list taken earlier does not grow with later
    // reports.
    std::vector<RecordingAnalysticLogger::Event> Reports() const {
        std::vector<RecordingAnalysticLogger::Event> reports;
        for (const auto& event : logger->Events())
            if (event.eventId == "FPSAnalyzer") reports.push_back(event);
        return reports;
    }
    static double Fps(const RecordingAnalysticLogger::Event& report) { return report.parameters.at("fps").get<double>(); }
    std::shared_ptr<RecordingAnalysticLogger> logger = std::make_shared<RecordingAnalysticLogger>();
    // Owned by the "Mission" game object, and null until LoadMission has run.
    ScriptedController* controller = nullptr;
};

}  // namespace

TEST_F(FPSAnalyzerTest, AKillCameraEndsTheLevelWindowAndIsReportedAtItsOwnEnd) {
    StartHub();
    LoadMission();
    EventManager::ThrowEvent(Type::MissionStart);
    // 600 frames over 10 s give 60. The stretch stays well below the 30 s default duration, so the
    // first report can only come from the kill camera's start.
    TestSupport::Driver::StepSeconds(10.0f);  // 60 frames a second
    EventManager::ThrowEvent(Type::KillCamStart);
    ASSERT_EQ(Reports().size(), 1u) << "the Level window ends when the kill camera starts";
    EXPECT_EQ(Reports()[0].parameters.at("type"), "Level");
    EXPECT_NEAR(Fps(Reports()[0]), 60.0, 1.0);

    // These 90 frames belong to the window that the second start throws away. The report at the
    // end covers the 2 s after it: 60 frames / 2 s = 30.
    TestSupport::Driver::StepSeconds(3.0f, 1.0f / 30.0f);
    EventManager::ThrowEvent(Type::KillCamStart);  // a second start restarts the window without a report
    EXPECT_EQ(Reports().size(), 1u);
    TestSupport::Driver::StepSeconds(2.0f, 1.0f / 30.0f);
    EventManager::ThrowEvent(Type::KillCamEnded);
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Reports()[1].parameters.at("type"), "KillCam");
    EXPECT_NEAR(Fps(Reports()[1]), 30.0, 1.0);
    // The first end closed the window, so a repeated end has nothing to report and must not add an
    // empty one.
    EventManager::ThrowEvent(Type::KillCamEnded);
    EXPECT_EQ(Reports().size(), 2u) << "no window open";
}

TEST_F(FPSAnalyzerTest, AMissionEndingEarlyReportsTheTimeItRanAndDropsTheMission) {
    StartHub();
    LoadMission();
    EventManager::ThrowEvent(Type::MissionStart);
    // 200 frames in 5 s make 40. Dividing by the planned 30 s instead of the time really run would
    // give under 7.
    TestSupport::Driver::StepSeconds(5.0f, 1.0f / 40.0f);
    controller->ended.Invoke();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NEAR(Fps(Reports()[0]), 40.0, 1.0) << "about 5 s of frames at 40 a second";
    EventManager::ThrowEvent(Type::MissionStart);  // the bus is no longer followed
    // Runs past the 30 s default on purpose: had the second MissionStart opened a window, it would
    // have expired by now and shown up as a second report.
    TestSupport::Driver::StepSeconds(31.0f, 0.25f);
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(FPSAnalyzerTest, ALevelWindowEndsByItsDurationAndCarriesTheFactsInOrder) {
    Engine::SystemInfo::set_deviceModel("Pixel Test");
    Engine::SystemInfo::set_graphicsMemorySize(2048);
    Engine::SystemInfo::set_processorCount(6);
    StartHub();
    // Both indexes count from 0, so region 1 and level 2 become "1_N_002" below: region, N for a
    // normal level, and the index in three digits.
    LevelData* level = App::User()->Regions().At(1)->NormalLevels()->At(2);
    App::SetSelectedLevel(level);
    LoadMission();
    EventManager::ThrowEvent(Type::MissionStart);
    // One second beyond the default duration, with no kill camera and no mission end, so only the
    // duration can close the window.
    TestSupport::Driver::StepSeconds(31.0f, 0.1f);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u) << "ended by the 30 s default";
    const AnalysticParameters& p = reports[0].parameters;
    // Collected in iteration order and compared as a list, so the test pins the order of the facts
    // as well as their names. A parameter type that sorted its keys would fail, since "type" comes
    // before "fps".
    std::vector<std::string> keys;
    for (const auto& [key, value] : p) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "fps", "quality", "deviceModel", "gfx", "gfx_api", "gfx_memory",
                                              "cpu_count", "level"}));
    EXPECT_EQ(p.at("deviceModel"), "Pixel Test");
    EXPECT_EQ(p.at("gfx_memory"), 2048);
    EXPECT_EQ(p.at("cpu_count"), 6);
    EXPECT_EQ(p.at("level"), "1_N_002");

    // The same level stays selected and only its type changes. ReportParameters is static, so it
    // can be asked directly without running another window, and it leaves the key out altogether
    // instead of sending an empty text.
    level->SetLevelType(LevelData::Type::WorldTour);
    EXPECT_EQ(FPSAnalyzer::ReportParameters(FPSAnalyzer::RecordType::Level, 60).count("level"), 0u);
}

TEST_F(FPSAnalyzerTest, ARemoteRecordSwitchedOffLogsNothing) {
    // Set before StartHub so that the record is already there when the analyzer starts.
    UseRemote(R"({"Enabled": false})");
    StartHub();
    LoadMission();
    EventManager::ThrowEvent(Type::MissionStart);
    TestSupport::Driver::StepSeconds(2.0f);
    // Goes through the kill camera's start and end and the mission's end, which all produce
    // reports in the tests above when the analyzer is enabled.
    EventManager::ThrowEvent(Type::KillCamStart);
    EventManager::ThrowEvent(Type::KillCamEnded);
    controller->ended.Invoke();
    EXPECT_TRUE(Reports().empty());
}

TEST_F(FPSAnalyzerTest, ARemoteRecordOfTheWrongShapeIsReportedAndTheDefaultsApply) {
    // Valid JSON with the wrong value types: a string where a switch belongs and another where a
    // number belongs. Parsing succeeds and reading the fields fails.
    UseRemote(R"({"Enabled": "no", "RecordLevelDuration": "long"})");
    // Announced before StartHub, because the error is logged while the hub comes up or later.
    TestSupport::ExpectError("\"FPSAnalyzer\" cannot be read");
    StartHub();
    LoadMission();
    EventManager::ThrowEvent(Type::MissionStart);
    TestSupport::Driver::StepSeconds(31.0f, 0.1f);
    // One report proves both defaults together: a disabled analyzer would give none, and without a
    // usable duration the window would still be open.
    EXPECT_EQ(Reports().size(), 1u) << "enabled, and ended by the 30 s default";
}
