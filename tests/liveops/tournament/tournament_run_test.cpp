// The tournament run on a described mission scene: the real hub with its tournament manager, the shipped
// interface scene, a level controller and the run controller beside it, and persons carrying the
// tournament mark. Frames step at a fixed 1/60 s, so the countdown runs on a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/time.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_kill_bar.hpp"
#include "liveops/tournament/tournament_in_game_controller.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/tournament_target_reward.hpp"
#include "liveops/tournament/ui_tournament_end_screen.hpp"
#include "mods/kinds/tournament_run.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/transform.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace {

// The level controller with its pause reachable.
class PausableLevelController final : public LevelController {
public:
    void Pause() { OnPause(); }
    void Resume() { OnResume(); }
};

class TournamentRunTest : public MissionTests::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Engine::RegisterType<PausableLevelController>("Tests.PausableLevelController");
        using HVFramework::Services::Analystics::AnalysticManager;
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        Hub();
        // The hub's first frames settle the week (a roll empties the week's play count).
        TestSupport::Driver::StepFrames(2);
        manager = TournamentManager::Current();
        ASSERT_NE(manager, nullptr);
        manager->SetHasShowedTutorial(true);
        std::vector<LevelData*> levels = manager->Levels();
        ASSERT_FALSE(levels.empty());
        level = dynamic_cast<TournamentRepetitionLevelData*>(levels.front());
        ASSERT_NE(level, nullptr);
        App::SetSelectedLevel(level);
        difficulty = level->DifficultyData();
        ASSERT_NE(difficulty, nullptr);
        saved = {difficulty->_levelTargetScore, difficulty->_scorePerKill, difficulty->_distanceFactor};
        difficulty->_levelTargetScore = 100;
        difficulty->_scorePerKill = 10;
    }
    void TearDown() override {
        if (difficulty) {
            difficulty->_levelTargetScore = saved.target;
            difficulty->_scorePerKill = saved.perKill;
            difficulty->_distanceFactor = saved.distance;
        }
        Engine::Time::set_timeScale(1.0f);
        MissionTest::TearDown();
    }

    // A tournament enemy of the kind (Roboot is worth 3 in the hub's table).
    static nlohmann::json Enemy(const std::string& name, TournamentTargetType kind) {
        return {{"id", name}, {"name", name},
                {"components", {{{"type", "Person.Person"}},
                                {{"type", "TournamentTargetReward"}, {"fields", {{"_targetType", static_cast<int>(kind)}}}}}}};
    }

    // Loads the mission with the run beside the controller and, unless told otherwise, starts play.
    void Play(bool start = true) {
        DescribeMission(nlohmann::json::object(),
                        {{{"id", "run"}, {"name", "TournamentRun"},
                          {"components", {{{"type", "TournamentInGameController"},
                                           {"fields", {{"_levelController", "#controller:Tests.PausableLevelController"},
                                                       {"_level", "@Tournament/Levels/Week1Level1"}}}}}}},
                         Enemy("Robot", TournamentTargetType::Roboot)});
        nlohmann::json scene = nlohmann::json::parse(*source->Read("scenes/TestMission.json"));
        scene["objects"][1]["components"][0]["type"] = "Tests.PausableLevelController";
        source->Set("scenes/TestMission.json", scene.dump());
        Hub();
        MenuMusic();
        RewardVideoHook();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("TestMission", Engine::LoadSceneMode::Additive));
        controller = dynamic_cast<PausableLevelController*>(LevelController::Instance());
        ASSERT_NE(controller, nullptr);
        run = TournamentInGameController::Instance();
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->Difficulty(), difficulty) << "the run plays the authored tournament level";
        bool loaded = false;
        Engine::Connection c = controller->LevelLoaded.Subscribe([&] { loaded = true; });
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return loaded; }, 600));
        RecordBus();
        if (!start) return;
        Briefing()->OnStartMission();
        TestSupport::Driver::StepFrames(2);
        ASSERT_EQ(controller->State(), LevelController::LevelState::Sniping);
    }

    std::vector<EventManager::Event> WinEvents() const {
        std::vector<EventManager::Event> wins;
        for (const auto& ev : busEvents)
            if (ev.eventType == EventManager::EventType::WinMission) wins.push_back(ev);
        return wins;
    }
    const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event* Finished() const {
        const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event* last = nullptr;
        for (const auto& ev : analytics->Events())
            if (ev.eventId == "TournamentMissionFinished") last = &ev;
        return last;
    }
    std::string FinishedParameter(const std::string& key) const {
        const auto* ev = Finished();
        if (!ev) return "<none>";
        auto it = ev->parameters.find(key);
        if (it == ev->parameters.end()) return "<absent>";
        return it->second.is_string() ? it->second.get<std::string>() : it->second.dump();
    }

    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    TournamentManager* manager = nullptr;
    TournamentRepetitionLevelData* level = nullptr;
    TournamentDifficultyData* difficulty = nullptr;
    // The shipped difficulty's values, given back after the test.
    struct Saved {
        int32_t target = 0, perKill = 0, distance = 0;
    } saved;
    PausableLevelController* controller = nullptr;
    TournamentInGameController* run = nullptr;
};

TEST_F(TournamentRunTest, MissionStartStartsTheCountdownAndInstallsTheRunForTheMods) {
    Play(false);
    const float before = run->TimeLeft();
    EXPECT_FLOAT_EQ(before, 90.0f);
    TestSupport::Driver::StepFrames(30);
    EXPECT_FLOAT_EQ(run->TimeLeft(), before) << "no countdown before the mission starts";
    EXPECT_EQ(&Player::Mod::TournamentInGameInstance(), run);
    Briefing()->OnStartMission();
    TestSupport::Driver::StepFrames(31);
    EXPECT_TRUE(run->Running());
    EXPECT_NEAR(run->TimeLeft(), before - 0.5f, 0.05f);
}

TEST_F(TournamentRunTest, AnEnemyWorthThreePaysThreeStepsOfTheScorePerKillHalfASecondApart) {
    Play();
    auto* bar = controller->HUD()->KillBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->MaxScore(), 100) << "the bar was set up for the target at MissionStart";
    const int32_t coins = bar->CoinCount();
    Engine::GameObject::Find("Robot")->GetComponent<TournamentTargetReward>()->OnKill();
    EXPECT_EQ(run->Points(), 30);
    EXPECT_EQ(bar->CoinCount(), coins + 3) << "one coin per step";
    EXPECT_EQ(bar->PlayScore(), 30);
}

TEST_F(TournamentRunTest, PointsStopAtTheTargetAndTheRunFinishesOnTheNextFrameWithTheKillCamera) {
    Play();
    run->Scored(95, 0.0f, true);
    run->Scored(10, 0.0f, true);
    EXPECT_EQ(run->Points(), 100);
    EXPECT_TRUE(WinEvents().empty());
    TestSupport::Driver::StepFrames(1);
    ASSERT_EQ(WinEvents().size(), 1u);
    EXPECT_EQ(WinEvents()[0].parameters, std::vector<std::string>{"KillCam"});
    EXPECT_EQ(WinEvents()[0].sender.get(), run->gameObject());
    EXPECT_EQ(manager->LastEarnedPoints(), 100);
    EXPECT_EQ(FinishedParameter("Status"), "Won");
}

TEST_F(TournamentRunTest, ACapBonusRaisesTheTargetAndARunAtTheRaisedTargetReportsLose) {
    Play();
    run->SetCapBonus(20);
    run->SetUseCapBonus(true);
    run->Scored(100, 0.0f, true);
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(WinEvents().empty()) << "100 of 120 goes on";
    run->Scored(30, 0.0f, true);
    EXPECT_EQ(run->Points(), 120);
    TestSupport::Driver::StepFrames(1);
    ASSERT_EQ(WinEvents().size(), 1u);
    EXPECT_EQ(FinishedParameter("Status"), "Lose") << "won only at exactly the difficulty's target";
}

TEST_F(TournamentRunTest, TimeRunningOutFinishesWithoutTheKillCameraAndKeepsThePointsForTheSync) {
    Play();
    const int32_t unsyncedBefore = manager->Player().UnsyncedEarnedPoints();
    run->Scored(80, 0.0f, true);
    TestSupport::Driver::StepSeconds(91.0f);
    ASSERT_EQ(WinEvents().size(), 1u);
    EXPECT_TRUE(WinEvents()[0].parameters.empty());
    EXPECT_EQ(FinishedParameter("FailMessage"), "TimeOver");
    EXPECT_EQ(manager->LastEarnedPoints(), 80);
    EXPECT_EQ(manager->Player().UnsyncedEarnedPoints(), unsyncedBefore + 80) << "no server answered: the points wait";
}

TEST_F(TournamentRunTest, AScriptedKillAfterIgnorePointsPaysNothing) {
    Play();
    auto* target = Engine::GameObject::Find("Robot")->GetComponent<TournamentTargetReward>();
    target->IgnorePoints();
    target->OnKill();
    EXPECT_EQ(run->Points(), 0);
}

TEST_F(TournamentRunTest, PausedHitsCountNothingAndTheCountdownStops) {
    Play();
    controller->Pause();
    const float left = run->TimeLeft();
    run->Scored(10, 0.0f, true);
    TestSupport::Driver::StepFrames(60);
    EXPECT_EQ(run->Points(), 0);
    EXPECT_FLOAT_EQ(run->TimeLeft(), left);
    controller->Resume();
    run->Scored(10, 0.0f, true);
    EXPECT_EQ(run->Points(), 10);
}

TEST_F(TournamentRunTest, HitsDuringTheKillCameraCountNothing) {
    Play();
    controller->SetState(LevelController::LevelState::KillCam);
    Engine::GameObject::Find("Robot")->GetComponent<TournamentTargetReward>()->OnKill();
    run->Scored(10, 0.0f, true);
    EXPECT_EQ(run->Points(), 0);
}

TEST_F(TournamentRunTest, QuitAndRetryReportZeroPointsAndSendNothing) {
    for (const char* way : {"UserQuit", "UserRetry"}) {
        SCOPED_TRACE(way);
        Play();
        run->Scored(40, 0.0f, true);
        const int32_t unsynced = manager->Player().UnsyncedEarnedPoints();
        if (std::string(way) == "UserQuit")
            controller->OnLevelQuit.Invoke();
        else
            controller->OnLevelRetry.Invoke();
        EXPECT_EQ(FinishedParameter("FailMessage"), way);
        EXPECT_EQ(FinishedParameter("Points"), "0");
        EXPECT_EQ(manager->Player().UnsyncedEarnedPoints(), unsynced);
        EXPECT_TRUE(WinEvents().empty());
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(3);
        analytics->Clear();
    }
}

TEST_F(TournamentRunTest, OnlyTheWeeksFirstRunLogsTheWeeksStart) {
    for (int playCount : {1, 2}) {
        SCOPED_TRACE(playCount);
        analytics->Clear();
        while (manager->PlayCount() < playCount) manager->IncrementPlayCount();
        Play(false);
        EXPECT_EQ(analytics->Count("TournamentStarted"), playCount == 1 ? 1 : 0) << "play count " << manager->PlayCount();
        EXPECT_EQ(analytics->Count("TournamentMissionStarted"), 1);
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(3);
    }
}

TEST_F(TournamentRunTest, ADistanceFactorTurnsBallisticsOn) {
    for (int factor : {0, 2}) {
        SCOPED_TRACE(factor);
        difficulty->_distanceFactor = factor;
        Play(false);
        EXPECT_EQ(controller->UseBallistics(), factor > 0);
        EXPECT_FLOAT_EQ(controller->DistanceScale(), static_cast<float>(factor));
        EXPECT_EQ(static_cast<int>(controller->Wind()) % 20, 0);
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(3);
    }
}

}  // namespace

namespace {

class TournamentTutorialTest : public TournamentRunTest {
protected:
    static std::string Shown() {
        auto* dialog = Dialog();
        Engine::Transform* content = dialog ? dialog->transform()->Find("Panel/Content") : nullptr;
        auto* text = content ? content->gameObject()->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<no dialog>";
    }
    static Kestrova::UI::Menus::UIDialogPopup* Dialog() { return Engine::FindObjectOfType<Kestrova::UI::Menus::UIDialogPopup>(true); }
};

TEST_F(TournamentTutorialTest, ThreeStepsWithTheirNumbersUntilTheHomeWindowSetsTheFlag) {
    Engine::Localization::Set("TournamentScoreTutorial1", "One|first");
    Engine::Localization::Set("TournamentScoreTutorial2", "Two|{0} {1} {2} {3} {4} {5}");
    Engine::Localization::Set("TournamentScoreTutorial3", "Three|{0} {1} {2} {3}");
    manager->SetHasShowedTutorial(false);
    Play(false);
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(Shown(), "first");
    dialog->Dismiss(true);
    TestSupport::Driver::StepFrames(3);
    // RifleMan, BomberMan, Roboot, Drone, JetpackMan and Kestrova as the hub's table scores them.
    EXPECT_EQ(Shown(), "1 2 3 2 3 5");
    dialog->Dismiss(true);
    TestSupport::Driver::StepFrames(3);
    std::string perKill;
    for (int i = 0; i < 4; ++i) {
        const TournamentDifficultyData* d = manager->GetDifficultyData(i);
        perKill += (i ? " " : "") + std::to_string(d ? d->ScorePerKill() : 0);
    }
    EXPECT_EQ(Shown(), perKill);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    dialog->Dismiss(true);
    TestSupport::Driver::StepFrames(3);
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "the last step leaves no handler to show more";
    EXPECT_FALSE(manager->HasShowedTutorial()) << "the steps set no flag";
}

TEST_F(TournamentTutorialTest, TheFlagSetKeepsTheDialogShut) {
    Engine::Localization::Set("TournamentScoreTutorial1", "One|first");
    Play(false);
    EXPECT_NE(Shown(), "first");
}

}  // namespace

namespace {

TEST_F(TournamentRunTest, AFinishedRunFillsTheLevelsEndScreenWithTheRunsPoints) {
    // The level the mission plays counts as a tournament level, so its end flow takes the tournament's road.
    App::CurrentLevel()->SetLevelType(LevelData::Type::WorldTour);
    Play();
    run->Scored(80, 0.0f, true);
    TestSupport::Driver::StepSeconds(91.0f);
    auto* screen = Engine::FindObjectOfType<Kestrova::UI::Game::GameScreen::UITournamentEndScreen>(true);
    ASSERT_NE(screen, nullptr) << "the interface scene carries the end screen";
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return screen->gameObject()->activeInHierarchy(); }, 300));
    Engine::Transform* points = screen->transform()->Find("Root/Points");
    ASSERT_NE(points, nullptr);
    auto* label = points->gameObject()->GetComponent<Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText>();
    ASSERT_NE(label, nullptr);
    // The points count up once the score sync has answered, and its answer comes from the network's
    // thread (the shipped client has no address, so it fails, but in real time).
    EXPECT_TRUE(TestSupport::Driver::AwaitReal([&] { return label->CurrentValue() == 80; }, std::chrono::seconds(10)));
    EXPECT_EQ(label->CurrentValue(), 80);
}

}  // namespace
