/*
 * Follows the in-level runner, ModControl, through a mission with two equipped recording mods. The
 * owned copies are prepared when the runner wakes, start once when play begins, and stop at the
 * kill camera or when the scene is unloaded. The counters in the two definitions show how often
 * each start and stop reached them, so a repeated call appears as a 2. A normal level must leave
 * both definitions untouched.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.hpp"
#include "tests/mods/kinds_fixture.hpp"
#include "tests/mods/mod_fixture.hpp"

namespace ModTests {
namespace {

using LevelState = LevelController::LevelState;

class KindsRunnerTest : public KindsMissionTest {
protected:
    // Each definition gets an id of its own before a test makes a copy from it.
    void SetUp() override {
        KindsMissionTest::SetUp();
        first._uniqueId = "runner-first";
        second._uniqueId = "runner-second";
    }
    TestUpgradableMod first;
    TestTemporaryMod second;
};

TEST_F(KindsRunnerTest, InANormalLevelTheRunnerIsGoneAfterWakingAndTouchesNoCopy) {
    Own(first);
    Own(second);
    first.bonus = -1;  // a refresh of the copy's numbers would overwrite it
    ASSERT_NE(PlayLevel({}, false), nullptr);
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Control(), nullptr);
    EXPECT_EQ(first.bonus, -1) << "no Init refreshed the equipped copy";
    // The counters only count up, so a sum of zero means that neither mod was started.
    EXPECT_EQ(first.counts.inLevelStarts + second.counts.inLevelStarts, 0);
    EXPECT_FALSE(first.IsExcutingInLevel());
}

TEST_F(KindsRunnerTest, TwoEquippedCopiesStartOnceWhenPlayBeginsAndStopAtTheKillCameraNotAgainAtTheEnd) {
    Own(first, 3);
    Own(second, 2);
    // Play is held back at the briefing, so the state after waking can be checked apart from the
    // start.
    auto* controller = PlayLevel({}, true, false);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(Control(), nullptr);
    EXPECT_TRUE(Control()->HaveModsStarted()) << "the owned copies were prepared at waking";
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(first.counts.inLevelStarts, 0) << "nothing starts during the briefing";

    StartPlay();
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(first.counts.inLevelStarts, 1);
    EXPECT_EQ(second.counts.inLevelStarts, 1);
    // The copy is at level 3, for which this test mod computes 4.
    EXPECT_FLOAT_EQ(first.bonus, 4.0f) << "the definition holds the numbers of the copy's level";

    controller->SetState(LevelState::KillCam);
    EXPECT_EQ(first.counts.inLevelFinalized, 1);
    EXPECT_EQ(second.counts.inLevelFinalized, 1);
    EXPECT_FALSE(Control()->HaveModsStarted());
    // The end is signalled both as a state and as an event. Neither may stop the copies a second
    // time, so the counts stay at 1.
    controller->SetState(LevelState::Ended);
    controller->LevelEnded.Invoke();
    EXPECT_EQ(first.counts.inLevelFinalized, 1);
    EXPECT_EQ(second.counts.inLevelFinalized, 1);
    EXPECT_FALSE(Control()->HasSubscribed());
    EXPECT_EQ(first.counts.inLevelStarts, 1);
}

TEST_F(KindsRunnerTest, APauseAndResumeLeaveTheActionsRunningAndStartNothingNew) {
    Own(first);
    Own(second);
    auto* controller = PlayLevel();
    ASSERT_NE(controller, nullptr);
    controller->SetState(LevelState::Paused);
    TestSupport::Driver::StepFrames(2);
    controller->SetState(LevelState::Sniping);
    EventManager::ThrowEvent(EventManager::EventType::MissionStart);  // a second start of play is ignored too
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(first.counts.inLevelStarts, 1);
    EXPECT_EQ(second.counts.inLevelStarts, 1);
    // Pausing is not a stop: the actions begun before the pause are still the ones running after
    // it.
    EXPECT_EQ(first.counts.inLevelFinalized + second.counts.inLevelFinalized, 0);
    EXPECT_TRUE(first.IsExcutingInLevel());
}

TEST_F(KindsRunnerTest, UnloadingTheMissionSceneStopsEveryCopy) {
    Own(first);
    Own(second);
    ASSERT_NE(PlayLevel(), nullptr);
    // Both must be running first, or the stops counted below would prove nothing.
    ASSERT_TRUE(first.IsExcutingInLevel() && second.IsExcutingInLevel());
    // The level never reaches the kill camera or its end here, so the stop has to come from the
    // scene going away. The definitions belong to the fixture and outlive the scene, which is why
    // they can still be read afterwards.
    Engine::SceneManager::UnloadSceneAsync("TestMission");
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(first.counts.inLevelFinalized, 1);
    EXPECT_EQ(second.counts.inLevelFinalized, 1);
    EXPECT_FALSE(first.IsExcutingInLevel());
    EXPECT_FALSE(second.IsExcutingInLevel());
}

}  // namespace
}  // namespace ModTests
