/*
 * Plays tournament missions with one point kind equipped and checks what it pays and when it
 * stops. The kind is owned before PlayLevel, so it is already running when the test raises
 * headshots or changes the level state. Results are read from the recording run, the profile's
 * soft currency and the feedback log. Chance rolls come from the draws queue, which is filled just
 * before the headshots that use it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_kill_bar.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_list.hpp"
#include "mods/kinds/point_mods.hpp"
#include "tests/mods/kinds_fixture.hpp"

namespace ModTests {
namespace {

using namespace Player::Mod;
using LevelState = LevelController::LevelState;

class KindsPointsTest : public KindsMissionTest {
protected:
    void SetUp() override {
        KindsMissionTest::SetUp();
        // A target of 40 gives whole bonuses: a tenth is 4 and four fifths are 32.
        run.target = 40;
        run.targetScore = 40;
    }
    // Gives null when there is no HUD, so a test can assert on the result before reading the bar.
    static Kestrova::UI::Game::GameScreen::UIKillBar* KillBar(LevelController& controller) {
        return controller.HUD() ? controller.HUD()->KillBar() : nullptr;
    }
};

TEST_F(KindsPointsTest, SkullCoinsAtLevelOneAddATenthOfTheTargetScoreAndResetTheKillBarToTheNewTarget) {
    MoreSkullCoinsMod coins;
    Own(coins, 1);
    auto* controller = PlayLevel();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(run.CapBonus(), 4);
    EXPECT_TRUE(run.UseCapBonus());
    EXPECT_EQ(run.TargetPoints(), 44);
    auto* killBar = KillBar(*controller);
    ASSERT_NE(killBar, nullptr);
    EXPECT_EQ(killBar->MaxScore(), 44);
}

TEST_F(KindsPointsTest, SkullCoinsAtLevelTwentyAddThirtyTwoAndStopCountingAtTheKillCameraKeepingTheBonus) {
    MoreSkullCoinsMod coins;
    Own(coins, 20);
    auto* controller = PlayLevel();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(run.CapBonus(), 32);
    EXPECT_EQ(run.TargetPoints(), 72);
    // Entering the kill camera switches the bonus off but keeps its value, so the target drops
    // from 72 back to 40 while CapBonus still reads 32.
    controller->SetState(LevelState::KillCam);
    EXPECT_FALSE(run.UseCapBonus());
    EXPECT_EQ(run.CapBonus(), 32);
    EXPECT_EQ(run.TargetPoints(), 40);
}

TEST_F(KindsPointsTest, SkullCoinsInALevelWithoutADifficultySetNoBonus) {
    // Cleared before play starts, so there is no score to take a share of.
    run.targetScore.reset();
    MoreSkullCoinsMod coins;
    Own(coins, 5);
    auto* controller = PlayLevel();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(run.UseCapBonus());
    EXPECT_EQ(run.CapBonus(), 0);
    controller->SetState(LevelState::KillCam);
    EXPECT_FALSE(coins.HasInitialized());
}

TEST_F(KindsPointsTest, AGoldHeadshotAtLevelThreeWithTheThirdRegionOnTopPaysSixtyPerSuccess) {
    GoldHeadshotMod gold;
    Own(gold, 3);
    SelectLevel();
    // The amount is fixed from the top region when play starts.
    User::RegionList& regions = App::User()->Regions();
    // Each call opens the region after the one given. Region numbers start at zero, so the third
    // region has number 2.
    regions.UnlockNextRegion(*regions.At(0));
    regions.UnlockNextRegion(*regions.At(1));
    ASSERT_EQ(regions.Top()->Number(), 2);
    auto* controller = PlayLevel();
    ASSERT_NE(controller, nullptr);
    FeedbackLog feedback(gold);
    const int64_t before = App::User()->SoftCurrency();
    draws = {0.3f, 0.31f, 0.0f};  // a draw equal to the chance succeeds
    // Each headshot takes one draw from the front. With a chance of 0.3 the first and third
    // succeed and the second fails, which pays 2 x 60 = 120.
    for (int i = 0; i < 3; ++i) controller->HeadshotScored.Invoke();
    EXPECT_EQ(App::User()->SoftCurrency() - before, 120);
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"show true", "show true"}));
}

TEST_F(KindsPointsTest, AGoldHeadshotWithTheFirstRegionOnTopPaysFifteenAndOutsideSnipingWithoutFeedback) {
    GoldHeadshotMod gold;
    Own(gold, 3);
    auto* controller = PlayLevel();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(App::User()->Regions().Top()->Number(), 0);
    // The amount is 5 per level with the first region on top: 5 x 3 = 15.
    EXPECT_EQ(gold.SoftCurAmount(), 15);
    FeedbackLog feedback(gold);
    const int64_t before = App::User()->SoftCurrency();
    // A pause does not stop the kind: the headshot still pays, but no feedback is shown outside
    // sniping.
    controller->SetState(LevelState::Paused);
    draws = {0.1f};
    controller->HeadshotScored.Invoke();
    EXPECT_EQ(App::User()->SoftCurrency() - before, 15);
    EXPECT_TRUE(feedback.lines.empty());

    controller->SetState(LevelState::KillCam);
    // A draw of zero would succeed if it were taken, so the unchanged balance cannot be put down
    // to a failed roll.
    draws = {0.0f};
    controller->HeadshotScored.Invoke();
    EXPECT_EQ(App::User()->SoftCurrency() - before, 15) << "stopped at the kill camera: no more listening";
}

TEST_F(KindsPointsTest, ASkullHeadshotCreditsItsPointsToTheRunWhenAskedAndNothingOnItsOwn) {
    SkullHeadshotMod skull;
    ModItem& item = Own(skull, 7);
    auto* controller = PlayLevel();
    ASSERT_NE(controller, nullptr);
    controller->HeadshotScored.Invoke();
    // The frames give a delayed award time to show up before the list is checked.
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(run.scores.empty()) << "attached to no event";
    FeedbackLog feedback(skull);
    // Refreshes the definition from the copy's level, so the award is worth 7 points.
    item.UpdateStat();
    skull.GainPoints();
    ASSERT_EQ(run.scores.size(), 1u);
    EXPECT_EQ(run.scores[0].score, 7);
    EXPECT_FLOAT_EQ(run.scores[0].delay, 0.75f);
    EXPECT_TRUE(run.scores[0].useScore);
    EXPECT_EQ(run.points, 7);
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"show true"}));
}

}  // namespace
}  // namespace ModTests
