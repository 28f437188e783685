// The runner plays the start-up road as a player would, three times in one data folder: a first start
// goes into the first mission; the second start, on the first one's save, goes into the same tutorial
// mission again (the menus stay locked until three first-region missions are won); a third start, on a
// save this test writes with three first-region wins and a rifle, opens the menus at the hub screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/store.hpp"
#include "tests/app/runner_process.hpp"
#include "tests/support/engine_driver.hpp"

namespace fs = std::filesystem;

namespace {

using RunnerTest::RunResult;

RunResult RunKestrova(const fs::path& data) {
    return RunnerTest::RunKestrova({"--seconds", "15", "--data-dir", data.string()});
}

bool Has(const RunResult& run, const std::string& line) { return run.Has(line); }

class StartupRoadTest : public TestSupport::EngineTest {};

}  // namespace

TEST_F(StartupRoadTest, TheRunnerGoesIntoTheTutorialUntilThreeFirstRegionWinsThenOpensTheMenus) {
    const fs::path data = dataDir() / "player";
    fs::create_directories(data);

    const RunResult first = RunKestrova(data);
    SCOPED_TRACE(first.output);
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(Has(first, "scene loaded: Splash"));
    EXPECT_TRUE(Has(first, "scene loaded: Start"));
    EXPECT_TRUE(Has(first, "configuration: built-in defaults"));
    EXPECT_TRUE(Has(first, "hub: new game (first session), energy 30/30, tutorial"));
    EXPECT_TRUE(Has(first, "scene loaded: MissionCity"));
    EXPECT_TRUE(Has(first, "scene loaded: UIGameUI"));
    EXPECT_TRUE(Has(first, "mission: Region1Level1 (number 0), energy 30/30"));
    EXPECT_FALSE(Has(first, "menus: screen"));

    const RunResult second = RunKestrova(data);
    SCOPED_TRACE(second.output);
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(Has(second, "hub: saved game loaded, energy 30/30, tutorial"));
    EXPECT_TRUE(Has(second, "mission: Region1Level1 (number 0)"));
    EXPECT_FALSE(Has(second, "menus: screen"));

    // The test writes the player's next save itself: three first-region wins and the rifle selected.
    {
        Engine::Application::set_version(KESTROVA_VERSION);
        RestartEngineOn(data);
        RegisterAppTypes();
        Store::RegisterStoreTypes();
        ASSERT_NE(App::Instance(), nullptr);
        User::Profile* profile = App::User();
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 3; ++i) profile->Regions().At(0)->NormalLevels()->At(i)->SetIsCompleted(true);
        auto* rifle = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId("weapon_hunter"));
        ASSERT_NE(rifle, nullptr);
        rifle->SetAmount(1);
        profile->SetSelectedWeapon(rifle);
        ASSERT_FALSE(profile->TutorialBlockMenuAccess());
        ASSERT_TRUE(App::SaveGame());
        Engine::Reset();
    }

    const RunResult third = RunKestrova(data);
    SCOPED_TRACE(third.output);
    EXPECT_EQ(third.status, 0);
    EXPECT_TRUE(Has(third, "hub: saved game loaded"));
    EXPECT_TRUE(Has(third, "scene loaded: Menus"));
    EXPECT_TRUE(Has(third, "menus: screen Hub"));
    EXPECT_FALSE(Has(third, "mission: "));
}
