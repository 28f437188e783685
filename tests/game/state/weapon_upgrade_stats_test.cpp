/*
 * Checks how a weapon's statistics are worked out from its base values, its part levels and the
 * equipped mods, and how those results are used to rank parts, test requirements and pick a level.
 * Most tests use a weapon with range 100 and small upgrades, so that each result shows which
 * upgrades were applied and in which order. Levels are changed by buying, by loading a record or
 * by replacing the level table, and after each of these the cached statistics must be worked out
 * again. The maximum statistics are a separate result that depends on the part list and not on the
 * current levels.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "tests/game/state/weapon_fixture.hpp"

using namespace WeaponDatas;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;

namespace {

class WeaponStatsTest : public WeaponTest::WeaponFixture {
protected:
    // This text names _baseParams, so the fixture does not add its own. It ends without a comma,
    // and whoever appends parts has to supply one.
    static constexpr const char* kBase =
        R"("_baseParams": {"_range": 100, "_damage": 200, "_stability": 10, "_clipSize": 5, "_maxZoom": 4,
           "_partPrefabs": [{"_name": "Scope", "_prefabName": "S0"}]})";
    // Part A adds 10 range per upgrade (2 upgrades), part B scales range by 1.5 (1 upgrade).
    WeaponData* Ordered(const std::string& name, bool aFirst) {
        // The same two parts are listed in either order, so any difference between two such
        // weapons comes from the order alone.
        std::string a = Part("A", {R"({"_range": {"_bias": 10}})", R"({"_range": {"_bias": 10}})"});
        std::string b = Part("B", {R"({"_range": {"_scale": 0.5}})"});
        return Weapon(name, std::string(kBase) + ", " + (aFirst ? Parts({a, b}) : Parts({b, a})));
    }
    SaveDocument document;
};

TEST_F(WeaponStatsTest, BuyingAnUpgradeRecomputesTheCurrentStatisticsAndLeavesTheMaximumAlone) {
    WeaponData* w = Ordered("W", true);
    w->SetAmount(1);
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 100);
    const float max = w->MaxParams().Range();
    EXPECT_FLOAT_EQ(max, 180);  // (100 + 10 + 10) x 1.5
    // One purchase takes part A from level 0 to 1 and adds 10 range. The maximum, the
    // UpgradeParams2 statistics and the authored base must not move with it.
    w->GetPartUpgrade("A")->BuyApply(1);
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 110);
    EXPECT_EQ(w->UpgradeParams().Level(), 0);
    EXPECT_FLOAT_EQ(w->MaxParams().Range(), max);
    EXPECT_FLOAT_EQ(w->UpgradeParams2()->Range(), 100);
    EXPECT_FLOAT_EQ(w->BaseParams().Range(), 100);  // the authored base never changes
}

TEST_F(WeaponStatsTest, PartOrderDecidesWhetherALaterScaleMultipliesAnEarlierBias) {
    struct Case {
        bool aFirst;
        float range;
    };
    // Upgrades are applied in list order: A first gives (100 + 10) x 1.5 = 165, B first gives 100
    // x 1.5 + 10 = 160. Each order has its own weapon name, so the second load does not meet the
    // first weapon's data.
    for (const Case& c : {Case{true, 165}, Case{false, 160}}) {
        WeaponData* w = Ordered(c.aFirst ? "AB" : "BA", c.aFirst);
        w->Upgrades().Set("A", 1);
        w->Upgrades().Set("B", 1);
        EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), c.range) << (c.aFirst ? "A then B" : "B then A");
    }
}

TEST_F(WeaponStatsTest, ShownStatisticsFollowALoadedRecordAndAReplacedTable) {
    WeaponData* w = Ordered("W", true);
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 100);  // cached now

    auto record = std::make_shared<SaveObject>();
    auto levels = std::make_shared<SaveObject>();
    levels->Set("A", 2.0);
    record->Set("UpgradeLevels", levels);
    w->Load(record, document);
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 120);

    // The new table starts at level 0 for each part, so B alone gives 100 x 1.5 = 150; with the
    // old A levels it would be 180. SetUpgrades takes the table over, and later changes go through
    // w->Upgrades().
    auto table = w->CreateUpgradeLevels();
    table->Set("B", 1);
    w->SetUpgrades(std::move(table));
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 150);
    int relays = 0;
    auto c = w->GetPartUpgrade("A")->BuyApplyChanged.Subscribe([&] { ++relays; });
    w->Upgrades().Set("A", 1);  // the new table still empties the cache and reaches the parts
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 165);
    EXPECT_EQ(relays, 1);

    // A replaced part list rebuilds the table and both caches.
    w->SetUpgradableParts({w->GetPartUpgrade("B")->Clone()});
    // B is now the only part and starts at level 0 again, so the current range is 100 and the
    // maximum is 100 x 1.5 = 150.
    EXPECT_EQ(w->Upgrades().Entries().size(), 1u);
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 100);
    EXPECT_FLOAT_EQ(w->MaxParams().Range(), 150);
}

TEST_F(WeaponStatsTest, WhatIfStatisticsRaiseOnePartAndNeverPassItsMaximum) {
    WeaponData* w = Ordered("W", true);
    w->Upgrades().Set("A", 1);
    // The number is how many levels to add to the part's current one. A stands at 1 of 2, so
    // adding 1 gives 120, and adding 5 stops at the same maximum. A name the weapon does not have
    // changes nothing and gives the current 110.
    auto next = w->GetUpgradeParamsForPart("A", 1);
    EXPECT_FLOAT_EQ(next->Range(), 120);
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 110);  // the current statistics are untouched
    EXPECT_FLOAT_EQ(w->GetUpgradeParamsForPart("A", 5)->Range(), 120);
    EXPECT_FLOAT_EQ(w->GetUpgradeParamsForPart("B", 1)->Range(), 165);
    EXPECT_FLOAT_EQ(w->GetUpgradeParamsForPart("Laser", 1)->Range(), 110);
    // Adding this to level 1 in plain int arithmetic would overflow, so the limit has to hold for
    // such a request too.
    EXPECT_FLOAT_EQ(w->GetUpgradeParamsForPart("A", std::numeric_limits<int>::max())->Range(), 120);
    w->Upgrades().Set("A", 2);
    EXPECT_FLOAT_EQ(w->GetUpgradeParamsForPart("A", 1)->Range(), w->UpgradeParams().Range());
}

TEST_F(WeaponStatsTest, EquippedStatModsChangeAFreshCopyOnlyInTournamentMissions) {
    // ApplyMod changes the object it is handed, so it must get a copy. Applied again to its own
    // result, the clip would go from 12 to 14 instead of staying at 12.
    struct ClipMod : IStatMod {
        void UpdateStat() override { ++updates; }
        IParams& ApplyMod(IParams& p) override {
            p.SetClipSize(static_cast<int32_t>(std::lround(p.ClipSize() * 1.2)));
            return p;
        }
        int updates = 0;
    };
    ClipMod clip;
    StandInWeaponMods mods;
    // The empty entry stands for a slot without a mod and has to be skipped.
    mods.statMods = {&clip, nullptr};
    WeaponData* w = Weapon("W", R"("_baseParams": {"_clipSize": 10, "_partPrefabs": [{"_name": "Scope"}]})");
    context->mods = &mods;
    // Comparing addresses shows that without a mission the current statistics themselves are
    // returned, with no copy made.
    EXPECT_EQ(&w->UpgradedParamsMods(), static_cast<const IParams*>(&w->UpgradeParams()));  // no mission runs

    PutLevel("Tour", "NormalLevelData");
    LevelData* level = Engine::Resources::Load<LevelData>("Tour");
    context->runningMissionLevel = level;
    EXPECT_EQ(&w->UpgradedParamsMods(), static_cast<const IParams*>(&w->UpgradeParams()));  // not a tournament
    level->SetLevelType(LevelData::Type::WorldTour);
    EXPECT_EQ(w->UpgradedParamsMods().ClipSize(), 12);
    EXPECT_EQ(w->UpgradedParamsMods().ClipSize(), 12);  // applied once per read, to a fresh copy
    EXPECT_EQ(w->UpgradeParams().ClipSize(), 10);
    // The two reads inside the tournament updated the mod once each; the reads before it did not
    // touch the mod.
    EXPECT_EQ(clip.updates, 2);
    context->allowMod = false;
    EXPECT_EQ(w->UpgradedParamsMods().ClipSize(), 10);

    // A split-shot mod that can split changes a pistol's spread hits, never a shotgun's.
    mods.splitShotSpreadMaxHits = HVFramework::Util::Utils::Range(2, 5);
    // Category 4 is the pistol and takes the mod's maximum of 5; category 3 is the shotgun and
    // keeps its authored 3. The allowMod switch is still off here, so it does not govern the
    // spread hits.
    WeaponData* pistol = Weapon("Pistol", R"("_catagory": 4, "_spreadMaxHits": {"Min": 1, "Max": 1})");
    WeaponData* shotgun = Weapon("Shotgun", R"("_catagory": 3, "_spreadMaxHits": {"Min": 1, "Max": 3})");
    EXPECT_FLOAT_EQ(pistol->SpreadMaxHits().Max, 5);
    EXPECT_FLOAT_EQ(shotgun->SpreadMaxHits().Max, 3);
}

TEST_F(WeaponStatsTest, TheBestPartMeetsTheTargetFirstThenRanksByLevelAndNeverNamesTheSilencer) {
    std::string damage = Part("Muzzle", {R"({"_damage": {"_bias": 60}})", R"({"_damage": {"_bias": 60}})"});
    std::string range = Part("Scope", {R"({"_range": {"_bias": 5}})", R"({"_range": {"_bias": 5}})", "{}"});
    std::string silencer = Part("Silencer", {R"({"_damage": {"_bias": 500}})"});
    WeaponData* w = Weapon("W", std::string(kBase) + ", " + Parts({silencer, range, damage}));
    // Scope now stands at level 2 and Muzzle at 0. The next Scope upgrade is an empty one, so
    // Scope can win by its level but not by what it would add.
    w->Upgrades().Set("Scope", 2);
    w->Upgrades().Set("Silencer", 0);

    // Without a target the higher level ranks first.
    EXPECT_EQ(w->GetBestPartUpgrade(nullptr), w->GetPartUpgrade("Scope"));

    Params target;
    // Muzzle's next upgrade gives 200 + 60 = 260, which meets the 250 and beats Scope's higher
    // level. Silencer would give 700 but is left out.
    target._damage = 250;  // the muzzle's next upgrade reaches it
    EXPECT_EQ(w->GetBestPartUpgrade(&target), w->GetPartUpgrade("Muzzle"));

    // Equal levels and nothing to meet: the part changing more statistics ranks first; ties keep list order.
    WeaponData* fresh = Weapon("Fresh", std::string(kBase) + ", " +
                                            Parts({Part("Grip", {"{}"}), Part("Clip", {R"({"_clipSize": {"_bias": 1}, "_range": {"_bias": 1}})"}),
                                                   Part("Body", {R"({"_damage": {"_bias": 1}})"})}));
    // All levels are 0. Clip changes two statistics, Body one and Grip none, so Clip wins although
    // Grip is listed first.
    EXPECT_EQ(fresh->GetBestPartUpgrade(nullptr), fresh->GetPartUpgrade("Clip"));

    // With no part left to name, the answer is nullptr, so callers have to check for it.
    WeaponData* onlySilencer = Weapon("Quiet", Parts({Part("Silencer", {"{}"})}));
    EXPECT_EQ(onlySilencer->GetBestPartUpgrade(nullptr), nullptr);
    EXPECT_EQ(Weapon("Bare", "")->GetBestPartUpgrade(&target), nullptr);
}

TEST_F(WeaponStatsTest, RequirementTestsTreatReloadTimeAsLessIsBetter) {
    struct Case {
        Param type;
        ParamValue current, other;
        bool enough;
    };
    // Equal values are enough for range but not for reload time, which has to be strictly lower. A
    // NaN is never enough, because comparisons with it are false.
    const Case cases[] = {
        {Param::ReloadTime, 2.0f, 2.0f, false}, {Param::ReloadTime, 1.5f, 2.0f, true},
        {Param::Range, 100.0f, 100.0f, true},   {Param::Range, 99.0f, 100.0f, false},
        {Param::ClipSize, int32_t{6}, int32_t{5}, true}, {Param::Damage, std::nanf(""), 0.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeaponData::ParamIsEnough(c.type, c.current, c.other), c.enough) << static_cast<int>(c.type);
    // A missing value is a caller's error and throws; it is not taken as "not enough" or as a
    // default.
    EXPECT_THROW(WeaponData::ParamIsEnough(Param::Range, std::nullopt, 1.0f), std::invalid_argument);
    EXPECT_TRUE(WeaponData::ParamIsDefault(Param::Range, 0.0f));
    // The default is the worst value of its kind: 0 where more is better, the largest float where
    // less is better.
    EXPECT_TRUE(WeaponData::ParamIsDefault(Param::ReloadTime, std::numeric_limits<float>::max()));
    EXPECT_FALSE(WeaponData::ParamIsDefault(Param::Level, int32_t{0}));  // no default: nothing equals it
    EXPECT_THROW(WeaponData::ParamIsDefault(Param::Range, std::nullopt), std::invalid_argument);
    EXPECT_TRUE(WeaponData::ParamLessIsBetter(Param::ReloadTime));
    EXPECT_FALSE(WeaponData::ParamLessIsBetter(Param::Range));
}

TEST_F(WeaponStatsTest, MaximizingLeavesEverySilencerPartAloneAndRaisesEachMove) {
    // A part counts as a silencer when its name contains the word, so BigSilencerMk2 is left alone
    // as well as Silencer.
    WeaponData* w = Weapon("W", Parts({Part("Scope", {"{}", "{}"}), Part("Silencer", {"{}"}),
                                       Part("BigSilencerMk2", {"{}"}), Part("Clip", {"{}"})}));
    // Clip is already at its maximum, so maximizing does not move it and raises no event for it.
    w->Upgrades().Set("Clip", 1);
    std::vector<std::string> moved;
    auto c = w->Upgrades().Changed.Subscribe([&](const std::string& part, int, int) { moved.push_back(part); });
    w->MaximizeUpgrades();
    EXPECT_EQ(moved, std::vector<std::string>{"Scope"});
    EXPECT_EQ(w->Upgrades().Get("Scope"), 2);
    EXPECT_EQ(w->Upgrades().Get("Silencer"), 0);
    EXPECT_EQ(w->Upgrades().Get("BigSilencerMk2"), 0);
    EXPECT_FALSE(w->IsAllMaxedOut());
    // Scope 2 and Clip 1 make 3 of the 5 upgrades listed, which is 0.6; the silencers left at 0
    // still count in the total.
    EXPECT_EQ(w->TotalUpgrades(), 3);
    EXPECT_FLOAT_EQ(w->UpdateToAllPercent(), 0.6f);
}

TEST_F(WeaponStatsTest, DeliveryTimesAndTheLastSpecialLevelTheMaximumCanMeet) {
    WeaponData* w = Ordered("W", true);
    EXPECT_FALSE(w->HasAnyUpgradeWithDeliveryTime());
    // The delivery time sits on the second upgrade, so all upgrades of a part have to be searched,
    // not just the next one.
    WeaponData* slow = Weapon("Slow", Parts({Part("Scope", {"{}", R"({"_storeInfo": {"_deliveryTime": {"_minutes": 5}}})"})}));
    EXPECT_TRUE(slow->HasAnyUpgradeWithDeliveryTime());

    EXPECT_EQ(w->LastUsableSpecOps(), nullptr);  // no special levels at all
    PutLevel("Easy", "SpecialLevelData", R"({"_sceneName": "S", "_weaponRequirements": {"_range": 150}})");
    PutLevel("Fair", "SpecialLevelData", R"({"_sceneName": "S", "_weaponRequirements": {"_range": 180}})");
    PutLevel("Hard", "SpecialLevelData", R"({"_sceneName": "S", "_weaponRequirements": {"_range": 500}})");
    LevelData* easy = Engine::Resources::Load<LevelData>("Easy");
    LevelData* fair = Engine::Resources::Load<LevelData>("Fair");
    LevelData* hard = Engine::Resources::Load<LevelData>("Hard");
    context->specialLevels = {easy, fair, hard};
    // Easy and Fair are both met, Fair exactly at 180, and the later one in the list is chosen.
    EXPECT_EQ(w->LastUsableSpecOps(), fair);  // the maximum range is 180
    context->specialLevels = {hard};
    EXPECT_EQ(w->LastUsableSpecOps(), hard);  // none met: the first one
}

}  // namespace
