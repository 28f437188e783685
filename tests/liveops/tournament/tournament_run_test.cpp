// The tournament run on a described mission scene: the real hub with its tournament manager, the shipped
// interface scene, a level controller and the run controller beside it, and persons carrying the
// tournament mark. Frames step at a fixed 1/60 s, so the countdown runs on a fake clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/scene/transform.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "liveops/tournament/ui_tournament_end_screen.hpp"
#include "tests/liveops/tournament/tournament_run_fixture.hpp"

namespace {

using TournamentRunTests::TournamentRunTest;

// Play(false) stops before the mission begins, so the first 30 frames must leave the clock at 90.
// The 31 frames after the start are about 0.52 s, leaving roughly 89.5; the tolerance of 0.05 s
// covers three frames.
TEST_F(TournamentRunTest, MissionStartStartsTheCountdownAndInstallsTheRunForTheMods) {
    Play(false);
    const float before = run->TimeLeft();
    EXPECT_FLOAT_EQ(before, 90.0f);
    TestSupport::Driver::StepFrames(30);
    EXPECT_FLOAT_EQ(run->TimeLeft(), before) << "no countdown before the mission starts";
    // Compares addresses: the accessor has to return this very run, not an equal one.
    EXPECT_EQ(&Player::Mod::TournamentInGameInstance(), run);
    Briefing()->OnStartMission();
    TestSupport::Driver::StepFrames(31);
    EXPECT_TRUE(run->Running());
    EXPECT_NEAR(run->TimeLeft(), before - 0.5f, 0.05f);
}

// Roboot is worth 3 and a kill pays 10, so 3 x 10 = 30. No frame is stepped after OnKill, which
// shows that points, coins and play score are all counted at once; the spacing on screen is timed
// in the next test.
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

TEST_F(TournamentRunTest, TheKillBarShowsAnEnemyWorthThreeInThreeStepsReportedHalfASecondApart) {
    Play();
    auto* bar = controller->HUD()->KillBar();
    ASSERT_NE(bar, nullptr);
    Engine::Transform* caption = bar->transform()->Find("Caption");
    Engine::Transform* fill = bar->transform()->Find("Bar");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(fill, nullptr);
    auto* text = caption->gameObject()->GetComponent<Engine::UI::Text>();
    auto* slider = fill->gameObject()->GetComponent<Engine::UI::Slider>();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(slider, nullptr);
    struct Shown {
        float at;
        std::string caption;
        float value;
    };
    std::vector<Shown> changes;
    // Adds an entry only when the caption or the slider differs from the last one, so the list
    // holds the changes with their times rather than one entry per frame.
    const auto look = [&] {
        if (changes.empty() || changes.back().caption != text->text() || changes.back().value != slider->value())
            changes.push_back({Engine::Time::time(), text->text(), slider->value()});
    };
    // Taken before the kill so that entry 0 is the untouched bar. Its time marks no landing coin,
    // which is why the gaps below are checked only from entry 2 on.
    look();
    Engine::GameObject::Find("Robot")->GetComponent<TournamentTargetReward>()->OnKill();
    // The steps are reported 0.5 s apart (delays 0, 0.5 and 1). The bar moves once each step's coin has
    // flown, and a step reported without a delay first waits a quarter second per coin counted, so on
    // screen the steps land at 0.25, 0.5 and 1 s after the hit plus the same flight.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        // Looking after every single frame dates a change to within one frame. The 300 frames make
        // five seconds, well past the last step's wait of one second.
        TestSupport::Driver::StepFrames(1);
        look();
    }
    ASSERT_EQ(changes.size(), 4u) << "the starting bar and one change per step";
    const std::vector<std::pair<std::string, float>> expected = {
        {"KILLS 0/100", 0.0f}, {"KILLS 10/100", 0.1f}, {"KILLS 20/100", 0.2f}, {"KILLS 30/100", 0.3f}};
    // Seconds from the hit to each entry, leaving out the coin's flight. The flight is the same
    // for each step and cancels in the subtraction: the expected gaps are 0.5 - 0.25 = 0.25 and 1
    // - 0.5 = 0.5. The first value only keeps the indexes aligned.
    const float waits[] = {0.0f, 0.25f, 0.5f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].caption, expected[i].first);
        EXPECT_NEAR(changes[i].value, expected[i].second, 1e-5f);
        if (i >= 2) {
            // Both times are rounded to whole frames, so a gap can be off by about one; one and a
            // half frames is 0.025 s.
            EXPECT_NEAR(changes[i].at - changes[i - 1].at, waits[i] - waits[i - 1], 1.5f * TestSupport::Driver::kFrame);
        }
    }
    EXPECT_EQ(bar->CoinCount(), 0) << "every coin landed";
}

// 95 + 10 would be 105, but the points are cut to the target of 100. Scored itself sends no win
// event; the run finishes during the following frame, so a test has to step once before looking
// for it.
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

// The bonus lifts the limit from 100 to 120. The first 100 points therefore don't end the run, and
// the next 30 are cut to 20.
TEST_F(TournamentRunTest, ACapBonusRaisesTheTargetAndARunAtTheRaisedTargetReportsLose) {
    Play();
    run->SetCapBonus(20);
    // The amount and its switch are separate settings, and both are in place before the first
    // points arrive.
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
    // The player may already hold unsynced points, so the test checks the increase of 80 rather
    // than a total.
    const int32_t unsyncedBefore = manager->Player().UnsyncedEarnedPoints();
    run->Scored(80, 0.0f, true);
    // Outlasts the 90 second countdown; 80 points are short of the target, so nothing ends the run
    // sooner.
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
    // Has to come before OnKill, which is where the points are paid. The same enemy without this
    // call earns 30.
    target->IgnorePoints();
    target->OnKill();
    EXPECT_EQ(run->Points(), 0);
}

// The hit made during the pause is dropped, not held back: after Resume only the second 10 counts,
// giving 10 and not 20.
TEST_F(TournamentRunTest, PausedHitsCountNothingAndTheCountdownStops) {
    Play();
    controller->Pause();
    const float left = run->TimeLeft();
    run->Scored(10, 0.0f, true);
    // A full second of frames, so a countdown that kept running would clearly show in the time
    // left.
    TestSupport::Driver::StepFrames(60);
    EXPECT_EQ(run->Points(), 0);
    EXPECT_FLOAT_EQ(run->TimeLeft(), left);
    controller->Resume();
    run->Scored(10, 0.0f, true);
    EXPECT_EQ(run->Points(), 10);
}

// Tries both ways in, the enemy's own kill and a direct call to Scored, since each could add
// points by itself.
TEST_F(TournamentRunTest, HitsDuringTheKillCameraCountNothing) {
    Play();
    controller->SetState(LevelController::LevelState::KillCam);
    Engine::GameObject::Find("Robot")->GetComponent<TournamentTargetReward>()->OnKill();
    run->Scored(10, 0.0f, true);
    EXPECT_EQ(run->Points(), 0);
}

// Leaves the run through each of the two controller events in turn. The 40 points scored before
// must appear neither in the report nor among the unsynced points, and no win event may be sent.
TEST_F(TournamentRunTest, QuitAndRetryReportZeroPointsAndSendNothing) {
    for (const char* way : {"UserQuit", "UserRetry"}) {
        SCOPED_TRACE(way);
        Play();
        run->Scored(40, 0.0f, true);
        // Read after scoring and before leaving, so any difference further down comes from the
        // quit or retry.
        const int32_t unsynced = manager->Player().UnsyncedEarnedPoints();
        // Building a std::string makes this compare the characters; two plain char pointers would
        // compare addresses.
        if (std::string(way) == "UserQuit")
            controller->OnLevelQuit.Invoke();
        else
            controller->OnLevelRetry.Invoke();
        EXPECT_EQ(FinishedParameter("FailMessage"), way);
        EXPECT_EQ(FinishedParameter("Points"), "0");
        EXPECT_EQ(manager->Player().UnsyncedEarnedPoints(), unsynced);
        EXPECT_TRUE(WinEvents().empty());
        // The next pass loads a scene of the same name, so this one is unloaded and given three
        // frames to go.
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(3);
        // Otherwise Finished could return this pass's event when the next pass logs none.
        analytics->Clear();
    }
}

// The play count is raised to 1 and then to 2. Each load logs a mission start, but the week's
// start is logged only at count 1.
TEST_F(TournamentRunTest, OnlyTheWeeksFirstRunLogsTheWeeksStart) {
    for (int playCount : {1, 2}) {
        SCOPED_TRACE(playCount);
        // Cleared before Play because both events are logged while the level loads; the counts
        // then cover this pass alone.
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
        // Set before Play, so the run finds the factor when it loads. Factor 0 must give no
        // ballistics and a scale of 0, factor 2 ballistics and a scale of 2. TearDown restores the
        // level's own value.
        difficulty->_distanceFactor = factor;
        Play(false);
        EXPECT_EQ(controller->UseBallistics(), factor > 0);
        EXPECT_FLOAT_EQ(controller->DistanceScale(), static_cast<float>(factor));
        // Checks only that the wind comes in steps of 20; 0, 20 and 40 would all pass, and so
        // would negative multiples.
        EXPECT_EQ(static_cast<int>(controller->Wind()) % 20, 0);
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(3);
    }
}

}  // namespace

namespace {

class TournamentTutorialTest : public TournamentRunTest {
protected:
    // Every lookup may yield null, and any miss ends in the same placeholder, so a missing dialog
    // shows up as a failed comparison rather than a crash.
    static std::string Shown() {
        auto* dialog = Dialog();
        Engine::Transform* content = dialog ? dialog->transform()->Find("Panel/Content") : nullptr;
        auto* text = content ? content->gameObject()->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<no dialog>";
    }
    // The argument true includes inactive objects, so a dialog that has been closed is still found
    // and can be asked whether it is active.
    static Kestrova::UI::Menus::UIDialogPopup* Dialog() { return Engine::FindObjectOfType<Kestrova::UI::Menus::UIDialogPopup>(true); }
};

// Walks through the dialog by dismissing it three times. Each dismissal is followed by a few
// frames, in which the next step can replace the text.
TEST_F(TournamentTutorialTest, ThreeStepsWithTheirNumbersUntilTheHomeWindowSetsTheFlag) {
    // The part after the bar is what appears in the dialog's content. The later texts hold nothing
    // but placeholders, so the content shows just the numbers filled in.
    Engine::Localization::Set("TournamentScoreTutorial1", "One|first");
    Engine::Localization::Set("TournamentScoreTutorial2", "Two|{0} {1} {2} {3} {4} {5}");
    Engine::Localization::Set("TournamentScoreTutorial3", "Three|{0} {1} {2} {3}");
    // SetUp marked the tutorial as shown; this undoes it, and must come before Play because the
    // dialog is already open once the level has loaded.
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
    // Built from the live difficulties rather than written out, since the fixture has changed the
    // score per kill of the level under test. The four values are joined by single spaces, with 0
    // for a missing difficulty.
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

// Relies on the flag set in SetUp. The check passes both when there is no dialog and when one
// exists with some other text.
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
    // Searches inactive objects too, because the screen may still be hidden here; the wait below
    // gives it 300 frames, five seconds, to become active.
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
