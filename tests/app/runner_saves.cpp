/*
 * Builds a player's save with the game's own objects and reads one back the same way. Both
 * directions restart the engine on the given folder, register the shipped types, work through the
 * App instance and end by resetting the engine. Writing goes through one private function, which
 * the two public forms call with different optional parts.
 */
#include "tests/app/runner_saves.hpp"

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "tests/support/shipped_types.hpp"

namespace RunnerTest {

void RunnerSaveTest::WriteCampaignSave(const std::filesystem::path& data, int wins, std::optional<int32_t> energy) {
    WriteSave(data, wins, energy, std::nullopt);
}

void RunnerSaveTest::WriteRepetitionSave(const std::filesystem::path& data, int32_t plays) {
    WriteSave(data, 4, std::nullopt, plays);
}

// Returns void because the ASSERT macros leave by a plain return; a caller has to check for fatal
// failures itself, or it would go on without a finished save.
void RunnerSaveTest::WriteSave(const std::filesystem::path& data, int wins, std::optional<int32_t> energy,
                               std::optional<int32_t> repetitionPlays) {
    std::filesystem::create_directories(data);
    Engine::Application::set_version(KESTROVA_VERSION);
    RestartEngineOn(data);
    TestSupport::RegisterShippedTypes();
    ASSERT_NE(App::Instance(), nullptr);
    User::Profile* profile = App::User();
    ASSERT_NE(profile, nullptr);
    // The value of wins must not exceed the number of normal levels in the first region, as each
    // index is used unchecked.
    for (int i = 0; i < wins; ++i) profile->Regions().At(0)->NormalLevels()->At(i)->SetIsCompleted(true);
    auto* rifle = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId("weapon_hunter"));
    ASSERT_NE(rifle, nullptr);
    rifle->SetAmount(1);
    profile->SetSelectedWeapon(rifle);
    if (energy) profile->SetEnergy(*energy);
    if (repetitionPlays) {
        LevelData* repetition = profile->Regions().At(0)->RepetitionLevels()->At(0);
        ASSERT_NE(repetition, nullptr);
        repetition->SetIsCompleted(true);
        repetition->SetNumberOfWins(*repetitionPlays);
    }
    // Confirms that the wins had the intended effect: with 2 the tutorial still blocks the menus,
    // with 3 it no longer does.
    ASSERT_EQ(profile->TutorialBlockMenuAccess(), wins < 3);
    // A player who declined every start-up banner: the scripts play the map, not the greeting.
    if (Hub::IStartupBanners* banners = App::StartupBanners()) {
        // The counts go in through Load, in the form of a saved record, so the SaveGame below
        // writes them out with the profile.
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        auto counts = std::make_shared<HVFramework::Core::SaveArray>();
        for (int kind = 0; kind < 8; ++kind) counts->Add(99);
        record->Set("DeclineCounts", counts);
        HVFramework::Core::SaveDocument document;
        banners->Load(record, document);
    }
    // Nor does the daily bonus greet it: its next prize lies beyond any run of the tests.
    if (Hub::IDailyBonus* bonus = App::DailyBonus()) {
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        record->Set("CurrentDay", 1);
        record->Set("CurrentWeek", 0);
        record->Set("NextPrizeDay", HVFramework::Core::SaveUtils::SaveDateTime(System::DateTime(9000, 1, 1, System::DateTimeKind::Utc)));
        record->Set("CanGetPrize", false);
        HVFramework::Core::SaveDocument document;
        bonus->Load(record, document);
    }
    ASSERT_TRUE(App::SaveGame());
    // Comes after the save, which needs the running App.
    Engine::Reset();
}

RunnerSaveTest::SavedProfile RunnerSaveTest::ReadSave(const std::filesystem::path& data, const std::string& failsOf) {
    Engine::Application::set_version(KESTROVA_VERSION);
    RestartEngineOn(data);
    TestSupport::RegisterShippedTypes();
    SavedProfile saved;
    // Without an App or a profile the fields keep their -1, which tells a test that nothing was
    // loaded.
    if (User::Profile* profile = App::Instance() ? App::User() : nullptr) {
        saved.softCurrency = profile->SoftCurrency();
        saved.energy = profile->Energy();
        const User::RegionList& regions = profile->Regions();
        for (int r = 0; r < regions.Count(); ++r)
            for (int i = 0; regions.At(r) && regions.At(r)->NormalLevels() && i < regions.At(r)->NormalLevels()->Count(); ++i)
                if (LevelData* level = regions.At(r)->NormalLevels()->At(i); level && level->UniqueId() == failsOf)
                    saved.fails = level->NumberOfFails();
    }
    if (DailyObjective::DailyObjectiveManager* objectives = App::Instance() ? DailyObjective::DailyObjectiveManager::Current() : nullptr) {
        saved.dailyObjectives = objectives->TotalObjectiveCount();
        saved.claimableObjectives = objectives->CanGotObjectiveCount();
    }
    // The result holds plain numbers copied out beforehand, so it stays valid once the engine is
    // gone.
    Engine::Reset();
    return saved;
}

}  // namespace RunnerTest
