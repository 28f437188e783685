/*
 * Drives a profile through its public calls and checks the amounts, selections and errors that
 * result, plus the event lines the recorder collects. Tests get the profile from MakeProfile and
 * the data objects behind it from Item, Level or Region, so a change made on a weapon or a level
 * is expected to show up in the profile. Tests that compare event lines call RecordEvents after
 * their set-up, which keeps set-up events out of the record. The store, prices, hub and weapons
 * fakes come from the fixture and keep their state when one test makes several profiles.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/state/profile_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ProfileTests {
namespace {

using Lines = std::vector<std::string>;
using WeaponDatas::BulletSkinData;
using WeaponDatas::WeaponData;

class ProfileTest : public ProfileFixture {};

TEST_F(ProfileTest, CreationRegistersThePacksWithTheStoreAndStartsANewPlayer) {
    auto& p = MakeProfile();
    // Has to be an ASSERT: the next line steps back three elements from the end, which is
    // undefined for a shorter vector.
    ASSERT_GE(store.registered.size(), 3u);
    // Compares just the last three registrations, in order, so earlier entries in the store do not
    // matter.
    std::vector<Store::IBuyable*> last(store.registered.end() - 3, store.registered.end());
    EXPECT_EQ(last, (std::vector<Store::IBuyable*>{Item<Store::StoreItemPackData>("Weekly"),
                                                   Item<Store::StoreItemPackData>("Refill"),
                                                   Item<Store::StoreItemPackData>("SkipPack")}));
    EXPECT_EQ(prices.made, 3);
    EXPECT_EQ(p.XPLevel(), 1);
    EXPECT_EQ(p.XP(), 0);
    EXPECT_EQ(p.CreationDateTime(), At(10, 0));
    EXPECT_EQ(p.TotalPlayingTime(), System::TimeSpan::Zero());
    EXPECT_EQ(p.TimeToReceiveGifts, System::DateTime(2030, 1, 1, 10, 0, 0, System::DateTimeKind::Utc));
    // Packs are found by unique id, not by object name, and the match is case-sensitive: "weekly"
    // finds the object named "Weekly", while "Weekly" itself finds nothing.
    EXPECT_EQ(p.GetPackDataById("weekly"), Item<Store::StoreItemPackData>("Weekly"));
    EXPECT_EQ(p.GetPackDataById("Weekly"), nullptr);
    EXPECT_EQ(p.SkipData(), Item<Store::StoreItemPackData>("SkipPack"));
    EXPECT_EQ(p.FirstWeapon(), Item<WeaponData>("Rifle"));
    EXPECT_EQ(p.AllWeapons(), (std::vector<WeaponData*>{Item<WeaponData>("Rifle"), Item<WeaponData>("Carbine")}));
    EXPECT_EQ(p.UsableWeapons(), p.AllWeapons());
}

// One reward applied to a profile with known amounts. The last four fields are the totals expected
// afterwards, not the differences.
struct RewardCase {
    const char* name;
    int64_t multiplier;
    RewardsData::Info reward;
    bool includeEnergy;
    int64_t soft;  // from 10 soft, 3 hard, energy 1, XP 0
    int32_t hard;
    int32_t energy;
    int32_t xp;
};

// The first case uses 16,777,217 because a 32-bit float cannot hold it: 10 + 16,777,217 must give
// 16,777,227, and a detour through float would lose a unit. In the multiplier case soft currency
// is 10 + 3 × 1,000 = 3,010, but hard currency is 3 + 2 = 5, so the multiplier scales soft
// currency alone. In the last case half of the 64-bit maximum times 4 does not fit, and a wrapped
// product would show up as a wrong or negative amount instead of the clamp.
TEST_F(ProfileTest, RewardsAddExactSixtyFourBitCurrencyClampedByTheItems) {
    constexpr int64_t kMax = CurrencyItemData::MaxAmount;
    std::vector<RewardCase> cases = {
        {"above 2^24 adds every unit", 1, RewardsData::Info(16'777'217, 0, 0, 0), true, 16'777'227, 3, 1, 0},
        {"the maximum clamps", 1, RewardsData::Info(99'999'999, 0, 0, 0), true, kMax, 3, 1, 0},
        {"the hub's multiplier", 3, RewardsData::Info(1'000, 2, 0, 0), true, 3'010, 5, 1, 0},
        {"energy left out still grants experience", 1, RewardsData::Info(0, 0, 5, 40), false, 10, 3, 1, 40},
        {"energy included", 1, RewardsData::Info(0, 0, 2, 0), true, 10, 3, 3, 0},
        {"a product beyond 64 bits saturates", 4, RewardsData::Info(std::numeric_limits<int64_t>::max() / 2, 0, 0, 0), true,
         kMax, 3, 1, 0},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh profile per case keeps experience from carrying over: one case grants 40, and
        // the next expects 0 again.
        auto& p = MakeProfile();
        p.SetSoftCurrency(10);
        p.SetHardCurrency(3);
        p.SetEnergy(1);
        // The multiplier is read when the reward is applied, so it has to be set before
        // ApplyReward.
        hub.multiplier = c.multiplier;
        p.ApplyReward(c.reward, c.includeEnergy);
        EXPECT_EQ(p.SoftCurrency(), c.soft);
        EXPECT_EQ(p.HardCurrency(), c.hard);
        EXPECT_EQ(p.Energy(), c.energy);
        EXPECT_EQ(p.XP(), c.xp);
    }
    // The last case left the multiplier at 4, and the hub is shared by the whole test.
    hub.multiplier = 1;
    auto& p = MakeProfile();
    p.SetSoftCurrency(10);
    // A null reward is accepted and changes nothing.
    p.ApplyReward(nullptr, true);
    EXPECT_EQ(p.SoftCurrency(), 10);
}

TEST_F(ProfileTest, ALevelRewardAddsTheMissionRewardThenTheHeadshotsScaledByTheirCount) {
    auto& p = MakeProfile();
    p.SetSoftCurrency(0);
    LevelData* level = Level("A1");
    // Three recent headshots add 21 soft currency on top of the mission reward, which is 7 for
    // each. Experience comes from the mission reward alone.
    level->SetRecentHeadshots(3);
    p.ApplyReward(*level);
    EXPECT_EQ(p.SoftCurrency(), level->MissionReward().SoftCurrency() + 21);
    EXPECT_EQ(p.XP(), level->MissionReward().XP());
    // Recording starts after the reward, so its currency and experience events stay out of the
    // exact comparison below.
    RecordEvents(p);
    p.RegisterHeadShot();
    p.RegisterHeadShot();
    EXPECT_EQ(p.TotalHeadShots(), 2);
    EXPECT_EQ(recorder.lines(), (Lines{"headshots 1", "headshots 2"}));
}

TEST_F(ProfileTest, WeaponSelectionFollowsItsRulesWithExactErrors) {
    auto& p = MakeProfile();
    auto* rifle = Item<WeaponData>("Rifle");
    auto* carbine = Item<WeaponData>("Carbine");
    rifle->SetAmount(1);  // owned before the first normal level is behind the player: stays unselected
    EXPECT_EQ(p.SelectedWeapon(), nullptr);
    RecordEvents(p);

    // A selection that must be refused, with the full text of the error. The text ends with the
    // object name of the weapon, not its unique id.
    struct Refused {
        const char* name;
        WeaponData* weapon;
        const char* message;
    };
    for (const Refused& r : {Refused{"owned, first normal level not done", rifle, "Can't select this weapon:Rifle"},
                             Refused{"not owned", carbine, "Can't select this weapon:Carbine"}}) {
        SCOPED_TRACE(r.name);
        try {
            p.SetSelectedWeapon(r.weapon);
            // Reached when the call does not throw; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
        // A refused selection leaves the previous one in place, here none.
        EXPECT_EQ(p.SelectedWeapon(), nullptr);
    }
    EXPECT_FALSE(p.CanSelectWeapon(rifle));
    // Choosing no weapon is allowed even while no weapon can be selected.
    EXPECT_TRUE(p.CanSelectWeapon(nullptr));
    EXPECT_EQ(p.FirstSelectableWeapon(), nullptr);

    // Completing one normal level lifts the restriction for the owned rifle. The carbine stays
    // refused because it is still not owned.
    CompleteFirstNormalLevels(1);
    EXPECT_TRUE(p.CanSelectWeapon(rifle));
    EXPECT_FALSE(p.CanSelectWeapon(carbine));
    // The clock moves after the level is completed, so the 11:00 stamp checked below belongs to
    // the explicit selection and not to an earlier one at 10:00.
    SetNow(At(11, 0));
    p.SetSelectedWeapon(rifle);
    p.SetSelectedWeapon(rifle);  // the current selection: nothing
    // The time is stored under the unique id "rifle", while errors and events use the object name
    // "Rifle".
    EXPECT_EQ(weapons.lastTimeUsed.at("rifle"), At(11, 0));
    p.SetSelectedWeapon(nullptr);  // none always succeeds
    p.SetSelectedWeapon(rifle);
    EXPECT_EQ(recorder.lines(), (Lines{"weapon none>Rifle", "weapon Rifle>none", "weapon none>Rifle"}));

    // Gaining a weapon selects it; losing the selected one falls back to the first selectable.
    recorder.Clear();
    carbine->SetAmount(1);
    EXPECT_EQ(p.SelectedWeapon(), carbine);
    // The rifle is still owned and selectable, so it takes over. Once its amount drops to 0 as
    // well, nothing is left and the selection becomes none.
    carbine->SetAmount(0);
    EXPECT_EQ(p.SelectedWeapon(), rifle);
    rifle->SetAmount(0);
    EXPECT_EQ(p.SelectedWeapon(), nullptr);
    EXPECT_EQ(recorder.lines(), (Lines{"weapon Rifle>Carbine", "weapon Carbine>Rifle", "weapon Rifle>none"}));
}

TEST_F(ProfileTest, BulletSkinSelectionTakesOwnedSkinsOnly) {
    auto& p = MakeProfile();
    auto* plain = Item<BulletSkinData>("PlainSkin");
    auto* gold = Item<BulletSkinData>("GoldSkin");
    RecordEvents(p);
    p.SetSelectedBulletSkin(nullptr);  // already none: nothing to do
    // The plain skin is selectable without setting an amount here, so the profile already counts
    // it as owned.
    p.SetSelectedBulletSkin(plain);
    struct Refused {
        const char* name;
        BulletSkinData* skin;
        const char* message;
    };
    // Unlike a weapon, a skin cannot be cleared again once one is selected: null is refused and
    // reported as "(none)". The null call above passes because nothing was selected yet.
    for (const Refused& r : {Refused{"not owned", gold, "Can't select this Bullet Skin:GoldSkin"},
                             Refused{"absent", nullptr, "Can't select this Bullet Skin:(none)"}}) {
        SCOPED_TRACE(r.name);
        try {
            p.SetSelectedBulletSkin(r.skin);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
        // Both refusals must keep the plain skin selected.
        EXPECT_EQ(p.SelectedBulletSkin(), plain);
    }
    gold->SetAmount(1);
    p.SetSelectedBulletSkin(gold);
    EXPECT_EQ(recorder.lines(), (Lines{"skin none>PlainSkin", "skin PlainSkin>GoldSkin"}));
    EXPECT_EQ(weapons.lastTimeUsed.count("gold"), 1u);
}

TEST_F(ProfileTest, QueriesReadTheCampaignProgress) {
    auto& p = MakeProfile();
    EXPECT_EQ(p.NormalLevelNumber(), 0);
    EXPECT_TRUE(p.TutorialBlockMenuAccess());
    EXPECT_FALSE(p.IsTutorialCompleted());
    EXPECT_EQ(p.CurrentProgressTier(), 1);
    // Three completed normal levels are enough to finish the tutorial and to lift its block on the
    // menu.
    CompleteFirstNormalLevels(3);
    EXPECT_EQ(p.NormalLevelNumber(), 3);
    EXPECT_TRUE(p.IsTutorialCompleted());
    EXPECT_FALSE(p.TutorialBlockMenuAccess());

    auto* rifle = Item<WeaponData>("Rifle");
    auto* carbine = Item<WeaponData>("Carbine");
    EXPECT_EQ(p.BestWeaponOwned(), nullptr);
    carbine->SetAmount(1);
    rifle->SetAmount(1);
    EXPECT_EQ(p.BestWeaponOwned(), rifle);  // equally strong: the first owned in inventory order
    EXPECT_FALSE(p.HasBoughtAnyUpgradeWithDeliveryTime());
    // Gaining a weapon selects it, so the selection has to be cleared before the case without a
    // weapon can be checked.
    p.SetSelectedWeapon(nullptr);
    EXPECT_TRUE(p.IsUpgradeRequired());  // no weapon selected
    p.SetSelectedWeapon(rifle);
    // The questions about recommended and required upgrades depend on the level selected in the
    // hub, so one is set before asking them.
    hub.selectedLevel = Level("A4");
    EXPECT_FALSE(p.HasAnyRecommendedParam());
    EXPECT_FALSE(p.IsUpgradeRequired());
    EXPECT_FALSE(p.IsUpgradeRecommended());
    hub.selectedLevel = nullptr;
}

TEST_F(ProfileTest, FinishingTheSecondToLastRegionLeavesANoticeForTheLastOne) {
    // The order of this list decides which region counts as second to last: with three entries
    // that is RegionB, and RegionC is the one to announce.
    auto& p = MakeProfile(R"({"_regionData": ["@RegionA", "@RegionB", "@RegionC"]})");
    struct Finish {
        const char* name;
        const char* level;
        const char* notice;  // region after the win, or none
    };
    // The wins build on each other in one profile. Winning B2 and then A4 must leave no notice, so
    // the one after B4 can come from that win alone.
    for (const Finish& f : {Finish{"not the last level of its list", "B2", nullptr},
                            Finish{"the last level of the first of three regions", "A4", nullptr},
                            Finish{"the last level of the second-to-last region", "B4", "RegionC"}}) {
        SCOPED_TRACE(f.name);
        Level(f.level)->Win();
        EXPECT_EQ(p.RegionUnlockNotify(), f.notice ? Region(f.notice) : nullptr);
    }
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(p.Save(document));
    // The saved record holds the unique id of the region, "region-C", not its object name
    // "RegionC".
    EXPECT_EQ(HVFramework::Core::SaveValue::AsString(record->Get("RegionUnlockNotify")), "region-C");
    p.ClearUnlockRegion();
    EXPECT_EQ(p.RegionUnlockNotify(), nullptr);
}

// Two losses in a row count to 2, and one win sets the count back to 0 instead of lowering it by
// one.
TEST_F(ProfileTest, LossesCountUntilTheNextWin) {
    auto& p = MakeProfile();
    Level("A1")->Fail();
    Level("A1")->Fail();
    EXPECT_EQ(p.NumberOfConsecutiveLosses, 2);
    Level("A1")->Win();
    EXPECT_EQ(p.NumberOfConsecutiveLosses, 0);
}

}  // namespace
}  // namespace ProfileTests
