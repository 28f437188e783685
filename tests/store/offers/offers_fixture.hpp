#pragma once
// The shipped hub with its offer holder started, on the shipped weapons (the breacher and the storm rifle
// are the sale candidates of a new game), with remote sections a test puts in place and balances it sets.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/random.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/offers/offers.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/shipped_types.hpp"

namespace OffersTests {

class OffersTest : public TestSupport::HostedDatabaseTest {
protected:
    void SetUp() override {
        HostedDatabaseTest::SetUp();
        TestSupport::RegisterShippedTypes();
        ASSERT_NE(App::Instance(), nullptr);
        TestSupport::Driver::StepFrames(1);
        // Weapons above the player's tier keep their soft prices, so a test sets the prices that count.
        App::SetSuperiorTierWeaponsOnlyBuyableWithHard(false);
        holder = dynamic_cast<Offers*>(App::Offers());
        ASSERT_NE(holder, nullptr) << "the hub's template carries the offer holder";
        breacher = Weapon("weapon_breacher");
        storm = Weapon("weapon_storm");
        ASSERT_TRUE(breacher && storm);
    }

    static WeaponDatas::WeaponData* Weapon(const std::string& uniqueId) {
        for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->UniqueId() == uniqueId) return weapon;
        return nullptr;
    }
    static void Prices(WeaponDatas::WeaponData* weapon, std::optional<int64_t> soft, std::optional<int32_t> hard) {
        weapon->MutableStoreInfo().SetSoftCurrencyCost(soft);
        weapon->MutableStoreInfo().SetHardCurrencyCost(hard);
    }
    static void Balances(int64_t soft, int32_t hard) {
        App::User()->SetSoftCurrency(soft);
        App::User()->SetHardCurrency(hard);
    }
    // Completes the first `count` normal levels of the first region: its top level is then numbered `count`.
    static void CompleteNormal(int count) {
        RegionData::LevelList& normal = *App::User()->Regions().At(0)->NormalLevels();
        for (int i = 0; i < normal.Count(); ++i) normal.At(i)->SetIsCompleted(i < count);
    }
    // Seeds the engine's generator so that its next uniform draw satisfies the predicate; answers the draw.
    template <class Pred>
    static float SeedNextDraw(Pred pred) {
        for (int seed = 1; seed < 10000; ++seed) {
            Engine::Random::InitState(seed);
            const float r = Engine::Random::value();
            if (pred(r)) {
                Engine::Random::InitState(seed);
                return r;
            }
        }
        ADD_FAILURE() << "no seed gives such a draw";
        return -1.0f;
    }
    Store::Offer::OneTimeOffer& OneTime() { return holder->OneTimeOffer(); }

    TestSupport::ScopedFakeClock clock;
    Offers* holder = nullptr;
    WeaponDatas::WeaponData* breacher = nullptr;
    WeaponDatas::WeaponData* storm = nullptr;
};

}  // namespace OffersTests
