/*
 * Checks that showing the daily objective banner activates its game object and leaves it holding
 * exactly the objective list of the latest call.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "liveops/daily_objective/ui/ui_daily_objective_banner_pop_up.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using DailyObjective::UI::UIDailyObjectiveBannerPopUp;

class DailyObjectiveBannerTest : public TestSupport::EngineTest {};

TEST_F(DailyObjectiveBannerTest, ShowingTheBannerActivatesItWithTheObjectivesItWasGiven) {
    Engine::GameObject* go = Engine::GameObject::Create("Banner");
    auto* banner = go->AddComponent<UIDailyObjectiveBannerPopUp>();
    // Switched off first, so the active state checked below can only come from the show call.
    go->SetActive(false);
    banner->ShowDailyObjectiveBanner({"KillTwo", "Headshot"});
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(banner->Objectives(), (std::vector<std::string>{"KillTwo", "Headshot"}));
    banner->ShowDailyObjectiveBanner({"Win"});
    EXPECT_EQ(banner->Objectives(), (std::vector<std::string>{"Win"})) << "a new list replaces the old";
}

}  // namespace
