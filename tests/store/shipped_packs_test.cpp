/*
 * Checks the shipped packs against a running store: what a pack hands to the profile, when the
 * store turns it away, and which product a pricing group selects. Packs are looked up by unique id
 * through one helper. The tests apply packs directly and then read the profile or ask the store,
 * so they rely on the balances the store fixture sets up.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "store/price_test/pricing_test.hpp"
#include "tests/store/store_fixture.hpp"

namespace StoreTests {
namespace {

class ShippedPacksTest : public StoreTest {
protected:
    static Store::StoreItemPackData& Pack(const std::string& uniqueId) {
        Store::StoreItemPackData* pack = Profile().GetPackDataById(uniqueId);
        EXPECT_NE(pack, nullptr) << uniqueId;
        return *pack;
    }
};

TEST_F(ShippedPacksTest, TheStarterPackGrantsItsEntriesAndTheWeaponsListedPartLevel) {
    Store::StoreItemPackData& starter = Pack("pack_starter");
    ASSERT_EQ(starter.Items().size(), 6u);
    auto* storm = dynamic_cast<WeaponDatas::WeaponData*>(starter.Items()[5].Item());
    ASSERT_NE(storm, nullptr) << "the weapon is entry 5";
    // Level 0 beforehand is what ties the level 1 read below to the pack.
    ASSERT_EQ(storm->Upgrades().Get("Scope"), 0);
    const int64_t soft = Profile().SoftCurrency();
    starter.BuyApply(1);
    EXPECT_EQ(Profile().SoftCurrency(), soft + 5000);
    // The fixture starts with 10 hard currency and the pack adds 50, so 60 is expected.
    EXPECT_EQ(Profile().HardCurrency(), 10 + 50);
    EXPECT_TRUE(storm->Owend());
    EXPECT_EQ(storm->Upgrades().Get("Scope"), 1);
}

TEST_F(ShippedPacksTest, APackWhoseItemIsFullIsRefusedByTheStore) {
    Store::StoreItemPackData& noAds = Pack("pack_no_ads");
    EXPECT_EQ(store->CanBuy(&noAds, Store::Currency::Iap, 1), Store::BuyResult::Succeeded);
    // Applied without going through the store's Buy, so the second CanBuy sees a full item and no
    // order.
    noAds.BuyApply(1);
    EXPECT_EQ(store->CanBuy(&noAds, Store::Currency::Iap, 1), Store::BuyResult::FailedCantBuyApply);
}

TEST_F(ShippedPacksTest, TheHubsPriceTestChoosesEachPacksProduct) {
    auto* test = dynamic_cast<Store::PriceTest::PricingTest*>(App::PricingTest());
    ASSERT_NE(test, nullptr) << "the store installs the price test";
    Store::StoreItemPackData& hard = Pack("pack_hard_20");
    struct Case {
        int group;
        const char* product;
    };
    // Groups 1 and 2 have products of their own; -1 and 5 fall back to the base product.
    for (const Case& c : {Case{-1, "kestrova.hard.small"}, Case{1, "kestrova.hard.small.test1"}, Case{2, "kestrova.hard.small.test2"},
                          Case{5, "kestrova.hard.small"}}) {
        SCOPED_TRACE(c.group);
        test->SetPricingGroup(c.group);
        // Asked again after each group change, so the pack has to resolve its product anew.
        ASSERT_TRUE(hard.IapId());
        EXPECT_EQ(hard.IapId()->id, c.product) << "a product of the catalogue";
    }
    test->SetPricingGroup(2);
    KestrovaAnalystics::PurchaseIapStart("kestrova.hard.small.test2");
    ASSERT_FALSE(analytics->Events().empty());
    EXPECT_EQ(analytics->Events().back().parameters.at("PricingGroup"), 2) << "the purchase funnel reports the group";
}

}  // namespace
}  // namespace StoreTests
