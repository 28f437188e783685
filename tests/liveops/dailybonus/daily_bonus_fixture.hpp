#pragma once
// The hub on the shipped content with its daily bonus, a fake UTC clock set before the hub's first
// frame and the first region's normal levels completed up to the bonus's start level.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "liveops/dailybonus/daily_bonus.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/shipped_types.hpp"
#include "tests/support/remote_sections.hpp"

namespace DailyBonusTests {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

inline DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

class DailyBonusTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        SetNow(Utc(2025, 3, 10, 12));
        StartHub();
    }

    void StartHub() {
        ASSERT_NE(App::Instance(), nullptr);
        bonus = DailyBonus::Current();
        ASSERT_NE(bonus, nullptr) << "the hub's template carries the daily bonus";
        TestSupport::Driver::StepFrames(1);
        ASSERT_TRUE(bonus->CheckPending()) << "a check is pending from the start";
    }

    void SetNow(DateTime now) { clock.clock().SetUtcNowTicks(now.Ticks()); }

    // Completes the first region's normal levels before `number`, so `number` is the top level.
    static void ReachLevel(int number) {
        RegionData::LevelList* normal = App::User()->Regions().At(0)->NormalLevels();
        for (int i = 0; i < number; ++i) normal->At(i)->SetIsCompleted(true);
        ASSERT_EQ(normal->Top()->Number(), number);
    }

    // A long pause ends the session that created the game; any return from a pause makes a check due.
    static void PauseAndResume(float seconds) {
        Engine::SetApplicationPause(true);
        TestSupport::Driver::StepSeconds(seconds, 10.0f);
        Engine::SetApplicationPause(false);
        TestSupport::Driver::StepFrames(1);
    }
    static void LeaveFirstSession() {
        PauseAndResume(301.0f);
        ASSERT_FALSE(App::IsFirstSession());
    }
    // The player comes back to the menus at `now`.
    void ReturnAt(DateTime now) {
        SetNow(now);
        PauseAndResume(1.0f);
        App::MenusLoaded().Invoke();
    }

    // Replaces the remote "DailyBonus" section by this JSON text.
    static void UseConfigText(const std::string& sectionText) {
        TestSupport::UseRemoteSectionText(DailyBonus::DailyBonusConfig::RemoteKey, sectionText);
    }

    static WeaponDatas::WeaponData* Weapon(const std::string& title) {
        for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->Title() == title) return weapon;
        ADD_FAILURE() << "no weapon " << title;
        return nullptr;
    }
    static void OwnEveryWeapon() {
        for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons()) weapon->SetAmount(1);
    }

    // A record as a save holds it.
    static std::shared_ptr<HVFramework::Core::SaveObject> Record(int32_t day, int32_t week, DateTime nextPrizeDay, bool canGetPrize) {
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        record->Set("CurrentDay", day);
        record->Set("CurrentWeek", week);
        record->Set("NextPrizeDay", HVFramework::Core::SaveUtils::SaveDateTime(nextPrizeDay));
        record->Set("CanGetPrize", canGetPrize);
        return record;
    }

    // Replaces the hub's daily bonus by a new one with the same authored content, started.
    void FreshBonus() {
        std::vector<DailyBonus::BounsSequence> bonuses = bonus->_bonuses;
        std::vector<Engine::Ref<WeaponDatas::WeaponData>> weapons = bonus->_weaponSequence;
        DailyBonus::Bonus last = bonus->_lastBonus;
        Engine::GameObject* hub = App::Instance()->gameObject();
        Engine::DestroyImmediate(bonus);
        bonus = hub->AddComponent<DailyBonus>();
        bonus->_bonuses = bonuses;
        bonus->_weaponSequence = weapons;
        bonus->_lastBonus = last;
        ASSERT_EQ(DailyBonus::Current(), bonus);
        TestSupport::Driver::StepFrames(1);
    }

    TestSupport::ScopedFakeClock clock;
    HVFramework::Core::SaveDocument document;
    DailyBonus* bonus = nullptr;
};

}  // namespace DailyBonusTests
