/*
 * Runs the profile on the real weapon queries instead of the fake rules, so its answers follow
 * from the damage, upgrades and delivery times written in the test data. SetUp replaces the plain
 * weapons with ones that carry statistics, and MakeRealProfile builds a profile over them that is
 * already past the first level. The queries also depend on a global weapon context, which SetUp
 * installs and TearDown removes. Levels are chosen through Select, which keeps that context and
 * the hub in agreement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/clock/app_date_time.hpp"
#include "game/state/weapons/weapon_context.hpp"
#include "game/state/weapons/weapon_queries.hpp"
#include "tests/game/state/profile_fixture.hpp"

using WeaponDatas::WeaponData;

namespace {

// The profile over the real weapon rules: the two weapons carry statistics and parts, and a special
// level asks for more damage than the rifle has.
class ProfileWeaponsTest : public ProfileTests::ProfileFixture {
protected:
    void SetUp() override {
        // The base set-up runs first; the Put calls below then define the objects with the
        // statistics these tests need.
        ProfileFixture::SetUp();
        context = std::make_shared<WeaponDatas::StandInWeaponContext>();
        WeaponDatas::SetWeaponContext(context);
        // Fully upgraded, the rifle reaches 200 + 100 = 300 damage. Its upgrade has no delivery
        // time.
        PutWeapon("Rifle", "rifle", 200, R"({"_damage": {"_bias": 100}})");
        // Fully upgraded, the carbine reaches 150 + 100 = 250 damage, and its upgrade takes one
        // hour to deliver.
        PutWeapon("Carbine", "carbine", 150, R"({"_damage": {"_bias": 100}, "_storeInfo": {"_deliveryTime": {"_hours": 1}}})");
        Put("Strong", "SpecialLevelData", R"({"_uniqueId": "strong", "_missionInfo": {"_weaponRequirements": {"_damage": 250}}})");
        // The first region's second level allows shotguns only.
        Put("A2", "NormalLevelData",
            R"({"_uniqueId": "A2", "_missionInfo": {"_missionReward": {"_softCurrency": 100, "_xp": 30}, "_allowedWeaponCatagories": 3}})");
    }
    void TearDown() override {
        // The context is global, so it is taken out here; otherwise it would still be installed
        // when the next test starts.
        WeaponDatas::SetWeaponContext(nullptr);
        ProfileFixture::TearDown();
    }
    // Builds a weapon with a single part, "Muzzle", and a single upgrade for it. The upgrade
    // argument is pasted in as raw JSON, so it must be one complete object.
    void PutWeapon(const std::string& name, const std::string& id, int damage, const std::string& upgrade) {
        Put(name, "WeaponDatas.WeaponData",
            R"({"_uniqueId": ")" + id + R"(", "_catagory": 1, "_baseParams": {"_damage": )" + std::to_string(damage) +
                R"(, "_partPrefabs": [{"_name": "Muzzle", "_prefabName": "M"}]}, "_partsUpgrades": [{"_name": "Muzzle",
                "_uniqueId": "_muzzle", "_upgrades": [)" + upgrade + "]}]}");
    }
    // A profile over the real rules, past the first level so weapons can be selected.
    User::Profile& MakeRealProfile() {
        connections.clear();
        // The old profile is destroyed before the new one is built. The assignment below would
        // otherwise construct the new profile while the old one was still alive.
        profile.reset();
        profile = std::make_unique<User::Profile>(Data(), store, prices, hub, rules);
        CompleteFirstNormalLevels(1);
        return *profile;
    }
    // The level is set in two places, the hub and the weapon context. Setting just one would leave
    // the two disagreeing about the selected level.
    void Select(LevelData* level) {
        hub.selectedLevel = level;
        context->selectedLevel = level;
    }
    WeaponData* Weapon(const std::string& name) { return Item<WeaponData>(name); }

    WeaponDatas::WeaponQueries rules;
    std::shared_ptr<WeaponDatas::StandInWeaponContext> context;
};

TEST_F(ProfileWeaponsTest, TheBestOwnedWeaponHasTheHighestFullyUpgradedDamage) {
    User::Profile& p = MakeRealProfile();
    EXPECT_EQ(p.BestWeaponOwned(), nullptr);
    Weapon("Carbine")->SetAmount(1);
    Weapon("Rifle")->SetAmount(1);
    EXPECT_EQ(p.BestWeaponOwned(), Weapon("Rifle"));  // 300 against 250
    Weapon("Rifle")->SetAmount(0);
    EXPECT_EQ(p.BestWeaponOwned(), Weapon("Carbine"));
}

TEST_F(ProfileWeaponsTest, DelayedUpgradesCountForOwnedWeaponsAndPendingPartOrders) {
    User::Profile& p = MakeRealProfile();
    EXPECT_FALSE(p.HasBoughtAnyUpgradeWithDeliveryTime());  // the carbine's delayed upgrade is not owned
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    // The carbine is not owned, but a pending order for its delayed muzzle upgrade is enough for a
    // yes.
    store.pending.push_back(std::make_shared<Store::Order>(Weapon("Carbine")->GetPartUpgrade("Muzzle"), now, 1));
    EXPECT_TRUE(p.HasBoughtAnyUpgradeWithDeliveryTime());
    // Neither order counts: the rifle's muzzle upgrade has no delivery time, and the second order
    // is for a whole weapon, not a part.
    store.pending = {std::make_shared<Store::Order>(Weapon("Rifle")->GetPartUpgrade("Muzzle"), now, 1),
                     std::make_shared<Store::Order>(Weapon("Rifle"), now, 1)};
    EXPECT_FALSE(p.HasBoughtAnyUpgradeWithDeliveryTime());
    // The pending list still holds just the rifle orders, so this answer comes from owning the
    // carbine with its delayed upgrade.
    Weapon("Carbine")->SetAmount(1);
    EXPECT_TRUE(p.HasBoughtAnyUpgradeWithDeliveryTime());
}

TEST_F(ProfileWeaponsTest, RecommendationsAndRequirementsFollowTheSelectedWeaponsCurrentStatistics) {
    User::Profile& p = MakeRealProfile();
    WeaponData* rifle = Weapon("Rifle");
    rifle->SetAmount(1);
    p.SetSelectedWeapon(rifle);
    EXPECT_FALSE(p.HasAnyRecommendedParam());  // no level selected
    EXPECT_FALSE(p.IsUpgradeRequired());

    // The rifle still has its base damage of 200, below the 250 this level asks for. On a special
    // level that makes an upgrade required, not merely recommended.
    Select(Level("Strong"));  // a special level: its requirements block progress
    EXPECT_TRUE(p.HasAnyRecommendedParam());
    EXPECT_TRUE(p.IsUpgradeRequired());
    EXPECT_FALSE(p.IsUpgradeRecommended());
    // Applying the muzzle upgrade raises the current damage from 200 to 300, and the answers
    // change without selecting the weapon or the level again.
    rifle->GetPartUpgrade("Muzzle")->BuyApply(1);  // 300 meets 250
    EXPECT_FALSE(p.HasAnyRecommendedParam());
    EXPECT_FALSE(p.IsUpgradeRequired());

    Select(Level("A2"));  // a progress level for another category
    // Belonging to a region is what sets this level apart from the special one, so the checks
    // below would mean nothing without it.
    ASSERT_NE(Level("A2")->Region(), nullptr);
    EXPECT_TRUE(p.HasAnyRecommendedParam());
    EXPECT_TRUE(p.IsUpgradeRecommended());
    EXPECT_TRUE(p.IsUpgradeRequired());  // the category blocks its use
    // With the category block switched off, the same weapon on the same level no longer makes an
    // upgrade required.
    context->blockUseWeaponByCategory = false;
    EXPECT_FALSE(p.IsUpgradeRequired());
}

TEST_F(ProfileWeaponsTest, SelectingStampsTheLastUseOfTheWeaponAndTheSkin) {
    User::Profile& p = MakeRealProfile();
    WeaponData* rifle = Weapon("Rifle");
    rifle->SetAmount(1);  // the profile may take a newly owned weapon at once
    // Selecting the weapon that is already selected does nothing and would leave no new time, so
    // the selection is cleared first.
    p.SetSelectedWeapon(nullptr);
    SetNow(At(12, 30));
    p.SetSelectedWeapon(rifle);
    EXPECT_EQ(rifle->LastTimeUsed(), At(12, 30));
    auto* gold = Item<WeaponDatas::BulletSkinData>("GoldSkin");
    gold->SetAmount(1);
    SetNow(At(13, 0));
    p.SetSelectedBulletSkin(gold);
    EXPECT_EQ(gold->LastTimeUsed(), At(13, 0));
}

}  // namespace
