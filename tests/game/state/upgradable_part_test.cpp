/*
 * Covers weapon upgrades from the arithmetic up to the shop. A ScaleBias pair changes one number,
 * an Upgrade applies its pairs to a weapon's Params, UpgradesLevels holds the current and highest
 * level of each part, and UpgradablePart joins these to prices, titles and buying. The current
 * level in the table picks the next upgrade in the part's list, and prices and delivery are read
 * from that upgrade. The first tests need no engine, while the part tests load weapons through a
 * shared fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "game/state/weapons/upgrades_levels.hpp"
#include "tests/game/state/weapon_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace WeaponDatas;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using Upgrade = UpgradablePart::Upgrade;

namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();

// Builds a pair in one expression, as its two values go in through setters.
Upgrade::ScaleBias Pair(float scale, float bias) {
    Upgrade::ScaleBias p;
    p.SetScale(scale);
    p.SetBias(bias);
    return p;
}

// The result is value + scale * value + bias, so the scale is a change relative to the value and
// not a plain factor. Scale 0.5 on 3 gives 3 + 1.5 = 4.5, cut to 4, and scale -2 on 3 gives 3 - 6
// = -3. Truncation is toward zero.
TEST(ScaleBiasTest, ComputesBiasPlusScaledValueAndTruncatesIntegersWithoutOverflow) {
    struct Case {
        float scale, bias;
        int32_t in, out;
    };
    const Case cases[] = {
        {0.5f, 0, 3, 4},                                         // 4.5 truncated
        {0, -0.6f, 1, 0},                                        // 0.4 truncated
        {-2, 0, 3, -3},                                          //
        {0, 0, 7, 7},                                            // a default pair changes nothing
        {-1, 9, 123, 9},                                         // scale -1 replaces the value by the bias
        {1e30f, 0, 5, std::numeric_limits<int32_t>::max()},      // saturates instead of overflowing
        {-1e30f, 0, 5, std::numeric_limits<int32_t>::min()},     //
        {0, std::nanf(""), 5, 0},                                // NaN gives 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " bias " << c.bias << " on " << c.in);
        EXPECT_EQ(Pair(c.scale, c.bias).Compute(c.in), c.out);
    }
    // The float form keeps its fraction: 100 + 10 + 5 = 115, and scale -1 leaves just the bias of
    // 2.5.
    EXPECT_FLOAT_EQ(Pair(0.1f, 5).Compute(100.0f), 115.0f);
    EXPECT_FLOAT_EQ(Pair(-1, 2.5f).Compute(100.0f), 2.5f);
}

// The upgrade's level is added to the weapon's, 2 + 1 = 3, while the other numbers go through
// their pairs: clip size 5 + 2.5 = 7.5 is cut to 7, and reload time 2 - 1 = 1. A statistic whose
// pair was left at its default, such as the damage multiplier, stays as it was.
TEST(UpgradeTest, AppliesEveryStatisticInPlaceAndSwapsOnlyItsOwnPartTemplate) {
    Params p;
    p._level = 2;
    p._range = 100;
    p._damage = 200;
    p._clipSize = 5;
    p._zoomLevels = 3;
    p._reloadTime = 2;
    // Two entries are named Scope, to show that only the first match gets the new template.
    p._partPrefabs = std::vector<PartPrefab>{{"Scope", "S1"}, {"Muzzle", "M1"}, {"Scope", "S-second"}};
    Upgrade u;
    u._level = 1;
    u._range = Pair(0.1f, 5);
    u._damage = Pair(0, 20);
    u._clipSize = Pair(0.5f, 0);
    u._zoomLevels = Pair(0, 1);
    u._reloadTime = Pair(-0.5f, 0);
    u._silenced = true;
    u._prefabName = "S2";
    u.Compute(p, "Scope");
    EXPECT_EQ(p._level, 3);
    EXPECT_FLOAT_EQ(p._range, 115);
    EXPECT_FLOAT_EQ(p._damage, 220);
    EXPECT_EQ(p._clipSize, 7);
    EXPECT_EQ(p._zoomLevels, 4);
    EXPECT_FLOAT_EQ(p._reloadTime, 1);
    EXPECT_TRUE(p._slienced);
    EXPECT_FLOAT_EQ(p._damageMultiplier, 1);
    EXPECT_EQ((*p._partPrefabs)[0].PrefabName(), "S2");
    EXPECT_EQ((*p._partPrefabs)[1].PrefabName(), "M1");
    EXPECT_EQ((*p._partPrefabs)[2].PrefabName(), "S-second");

    // The last upgrade applied decides the flag; an empty template name keeps the current one.
    Upgrade plain;
    plain.Compute(p, "Scope");
    EXPECT_FALSE(p._slienced);
    EXPECT_EQ((*p._partPrefabs)[0].PrefabName(), "S2");
    plain.Compute(p, "Laser");  // no entry of that name: nothing to swap
}

// A reload time of 0 means not set, and a pair then starts from the largest float instead of 0.
// Scale -0.5 halves it. Scale 0.5 asks for 1.5 times the largest float, which becomes infinity,
// since the float form does not saturate as the integer form does.
TEST(UpgradeTest, AReloadPairOnAnUnsetReloadTimeWorksOnTheLargestFloat) {
    Params p;  // reload time 0: not set
    Upgrade u;
    u._reloadTime = Pair(-0.5f, 0);
    u.Compute(p, "Clip");
    EXPECT_FLOAT_EQ(p._reloadTime, kMaxFloat * 0.5f);
    Params q;
    u._reloadTime = Pair(0.5f, 0);
    u.Compute(q, "Clip");
    EXPECT_TRUE(std::isinf(q._reloadTime));
}

// Changed fires only when the stored level differs after clamping. Setting Scope to 7 stores 3 and
// fires once, setting 3 again is silent, and setting Clip to -4 clamps to the 0 it already has.
TEST(UpgradesLevelsTest, WritesClampAndRaiseChangedOnlyForEffectiveChanges) {
    UpgradesLevels table({{"Scope", 3}, {"Clip", 1}});
    std::vector<std::string> changes;
    auto c = table.Changed.Subscribe([&](const std::string& part, int o, int n) {
        changes.push_back(part + " " + std::to_string(o) + "->" + std::to_string(n));
    });
    table.Set("Scope", 7);
    table.Set("Scope", 3);
    table.Set("Clip", -4);
    table.Set("Clip", 1);
    EXPECT_EQ(changes, (std::vector<std::string>{"Scope 0->3", "Clip 0->1"}));
    EXPECT_TRUE(table.IsAllMaxedOut());
    EXPECT_EQ(table.Total(), 4);
    // Total level over total maximum: (3 + 1) / (3 + 1) = 1.
    EXPECT_FLOAT_EQ(table.UpdateToAllPercent(), 1.0f);

    table.Set("Scope", 2);
    // Starts at a value that neither of the next two calls produces, which proves that both write
    // it. Scope is at 2 of 3, so two more levels overshoot by 1 and one more by 0.
    int exceeded = -1;
    EXPECT_FALSE(table.CanUpgrade("Scope", 2, exceeded));
    EXPECT_EQ(exceeded, 1);
    EXPECT_TRUE(table.CanUpgrade("Scope", 1, exceeded));
    EXPECT_EQ(exceeded, 0);
    EXPECT_FALSE(table.CanUpgrade("Scope", std::numeric_limits<int>::max(), exceeded));  // no overflow
    EXPECT_EQ(exceeded, std::numeric_limits<int>::max() - 1);
    // Takes the target level itself, where CanUpgrade takes the number of levels to add.
    EXPECT_TRUE(table.CanUpgradeTo("Scope", 3));
    EXPECT_FALSE(table.CanUpgradeTo("Scope", 4));
    EXPECT_FALSE(table.IsMaxedOut("Scope"));

    // A copy keeps the levels but none of the listeners.
    auto copy = table.CloneTable();
    // Removes the entries recorded so far, among them the drop of Scope to 2, so anything found
    // afterwards could come only from the copy.
    changes.clear();
    copy->Set("Scope", 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(table.Get("Scope"), 2);
    EXPECT_EQ(copy->Get("Clip"), 1);
}

// An empty table divides 0 by 0, so the percentage is NaN, and a caller that shows it has to
// handle that case. The same table counts as fully maxed, since no part is below its limit. Naming
// a part twice throws instead of picking one of the two limits.
TEST(UpgradesLevelsTest, PercentOfUpgradesAndItsEmptyTableEdge) {
    UpgradesLevels half({{"A", 2}, {"B", 2}});
    half.Set("A", 1);
    half.Set("B", 1);
    EXPECT_FLOAT_EQ(half.UpdateToAllPercent(), 0.5f);
    UpgradesLevels empty;
    EXPECT_TRUE(std::isnan(empty.UpdateToAllPercent()));
    EXPECT_TRUE(empty.IsAllMaxedOut());
    EXPECT_THROW(UpgradesLevels({{"A", 1}, {"A", 2}}), std::invalid_argument);
}

TEST(UpgradesLevelsTest, RecordRoundTripsAndLoadsClampedKnownPartsWithoutEvents) {
    SaveDocument document;
    UpgradesLevels table({{"Scope", 3}, {"Muzzle", 2}, {"Clip", 1}});
    table.Set("Scope", 2);
    table.Set("Clip", 1);
    auto saved = std::dynamic_pointer_cast<SaveObject>(table.Save(document));
    ASSERT_TRUE(saved);
    // Parts still at level 0 are written too, in the order in which the table was built.
    EXPECT_EQ(WeaponTest::Describe(saved), "{Scope: 2, Muzzle: 0, Clip: 1}");

    UpgradesLevels restored({{"Scope", 3}, {"Muzzle", 2}, {"Clip", 1}});
    int events = 0;
    auto c = restored.Changed.Subscribe([&](const std::string&, int, int) { ++events; });
    restored.Load(saved, document);
    EXPECT_EQ(restored.Get("Scope"), 2);
    EXPECT_EQ(restored.Get("Clip"), 1);

    struct Case {
        double stored;
        int level;
    };
    // Stored numbers are cut to whole levels and then held between 0 and the part's maximum: 1.9
    // loads as 1 and 1e300 as 3. The unknown Laser entry is ignored.
    for (const Case& k : {Case{7, 3}, Case{-2, 0}, Case{1.9, 1}, Case{1e300, 3}}) {
        auto record = std::make_shared<SaveObject>();
        record->Set("Scope", k.stored);
        record->Set("Laser", 1.0);  // a part the weapon does not have
        restored.Load(record, document);
        EXPECT_EQ(restored.Get("Scope"), k.level) << k.stored;
    }
    // A null record changes nothing, so Scope keeps the 3 left by the last case above.
    restored.Load(nullptr, document);
    EXPECT_EQ(restored.Get("Scope"), 3);
    // The count covers each load in this test. Loading restores levels silently, so listeners must
    // read the table afterwards if they need the loaded values.
    EXPECT_EQ(events, 0);
}

// A bad entry does not stop the load: Clip, stored after it, still reaches 2, while Scope keeps
// the 1 it had before.
TEST(UpgradesLevelsTest, ASavedLevelThatIsNotANumberIsOneErrorAndThatPartKeepsItsLevel) {
    SaveDocument document;
    UpgradesLevels table({{"Scope", 3}, {"Clip", 2}});
    table.Set("Scope", 1);
    auto record = std::make_shared<SaveObject>();
    record->Set("Scope", std::string("three"));
    record->Set("Clip", 2.0);
    TestSupport::ExpectError("rifle: saved UpgradeLevels.Scope is not a level");
    // This overload takes a name in place of the document, and the error message begins with it.
    table.Load(record, "rifle");
    EXPECT_EQ(table.Get("Scope"), 1);
    EXPECT_EQ(table.Get("Clip"), 2);
}

class UpgradablePartTest : public WeaponTest::WeaponFixture {
protected:
    // Scope gets three upgrades with different store data, so a price tells which of them is the
    // next. Clip has a single upgrade with no store data.
    WeaponData* ThreeScopes() {
        return Weapon("Rifle", R"("_title": "RIFLE", )" +
                                   Parts({Part("Scope", {R"({"_storeInfo": {"_softCurrencyCost": 100, "_iapId": "kestrova.hard.small", "_abTestIds": [{"_iapId": "kestrova.hard.medium", "_pricingGroup": 2}]}})",
                                                         R"({"_storeInfo": {"_softCurrencyCost": 200, "_deliveryTime": {"_hours": 1}, "_skipDeliveryCost": 5, "_hardCurrencyCost": 9}})",
                                                         R"({"_storeInfo": {"_softCurrencyCost": 300}})"}),
                                          Part("Clip", {"{}"})}));
    }
};

// The part has no price of its own: at level 0 the first upgrade answers, at level 1 the second.
// At level 3 of 3 no upgrade is left, so the prices become absent and the delivery time becomes
// zero.
TEST_F(UpgradablePartTest, TheNextUpgradeSetsPricesDeliveryAndTitleUntilThePartIsMaxed) {
    // {0} takes the weapon's localized title and {1} a number two above the current level, so
    // level 0 reads "Rifle scope 2" and level 3 reads "Rifle scope 5".
    Engine::Localization::Set("T_Scope", "{0} scope {1}");
    Engine::Localization::Set("RIFLE", "Rifle");
    WeaponData* rifle = ThreeScopes();
    ASSERT_NE(rifle, nullptr);
    rifle->SetAmount(1);  // owned before the levels are set: acquiring resets them
    UpgradablePart* scope = rifle->GetPartUpgrade("Scope");
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->GetWeaponData(), rifle);
    EXPECT_EQ(scope->Name(), "Rifle Scope");
    EXPECT_EQ(scope->UniqueId(), "Rifle_Scope");
    EXPECT_EQ(scope->SoftCurrencyCost(), 100);
    ASSERT_TRUE(scope->IapId()) << "the shipped catalogue sells the product";
    EXPECT_EQ(scope->IapId()->id, "kestrova.hard.small");
    // Holds only the entries from _abTestIds. The upgrade's main product id is answered by IapId
    // and is not repeated here.
    ASSERT_EQ(scope->AllIapIds().size(), 1u);
    EXPECT_EQ(scope->AllIapIds()[0].IapId(), "kestrova.hard.medium");
    EXPECT_EQ(scope->AllIapIds()[0].PricingGroup(), 2);
    EXPECT_EQ(scope->Title(), "Rifle scope 2");

    rifle->Upgrades().Set("Scope", 1);
    EXPECT_EQ(scope->SoftCurrencyCost(), 200);
    EXPECT_EQ(scope->DeliveryTime(), std::chrono::hours(1));
    EXPECT_EQ(scope->SkipDeliveryCost(), 5);
    EXPECT_EQ(scope->HardCurrencyCost(), 9);  // sold for hard currency because it takes time to deliver
    // The second upgrade names no product, and nothing carries over from the first.
    EXPECT_EQ(scope->IapId(), std::nullopt);
    EXPECT_TRUE(scope->AllIapIds().empty());

    rifle->Upgrades().Set("Scope", 3);
    EXPECT_EQ(scope->NextUpgrade(), nullptr);
    EXPECT_EQ(scope->SoftCurrencyCost(), std::nullopt);
    EXPECT_EQ(scope->HardCurrencyCost(), std::nullopt);
    EXPECT_EQ(scope->SkipDeliveryCost(), std::nullopt);
    EXPECT_EQ(scope->DeliveryTime(), std::chrono::milliseconds::zero());
    EXPECT_EQ(scope->Title(), "Rifle scope 5");
    EXPECT_FALSE(scope->CanBuyApply(1));
}

// Buying needs an owned weapon and room for the whole amount: from level 2 of 3 one more is
// allowed and two are not. Every part listens to the weapon's shared level table, so Clip reports
// a change made through Scope.
TEST_F(UpgradablePartTest, BuyingRaisesTheLevelOnceAndEveryPartOfTheWeaponRelaysTheChange) {
    WeaponData* rifle = ThreeScopes();
    UpgradablePart* scope = rifle->GetPartUpgrade("Scope");
    UpgradablePart* clip = rifle->GetPartUpgrade("Clip");
    EXPECT_FALSE(scope->CanBuyApply(1));  // the weapon is not owned
    rifle->SetAmount(1);
    // Set before the listeners are added, so the jump to 2 is not among the recorded changes.
    rifle->Upgrades().Set("Scope", 2);
    EXPECT_TRUE(scope->CanBuyApply(1));
    EXPECT_FALSE(scope->CanBuyApply(2));

    std::vector<std::string> changes;
    int clipRelays = 0;
    auto c1 = rifle->Upgrades().Changed.Subscribe([&](const std::string& part, int o, int n) {
        changes.push_back(part + " " + std::to_string(o) + "->" + std::to_string(n));
    });
    auto c2 = clip->BuyApplyChanged.Subscribe([&] { ++clipRelays; });
    // Asking for 2 still ends at the maximum of 3 with a single change event, and the call with 0
    // after it raises none.
    scope->BuyApply(2);
    scope->BuyApply(0);
    EXPECT_EQ(changes, std::vector<std::string>{"Scope 2->3"});
    EXPECT_EQ(clipRelays, 1);
    EXPECT_EQ(scope->GetUpgradeLevel(), 3);

    scope->ResetPart();
    EXPECT_EQ(scope->GetUpgradeLevel(), 0);
}

TEST_F(UpgradablePartTest, AnUnboundPartDoesNothingAndAnEmptyIdSuffixIsRefused) {
    WeaponData* rifle = ThreeScopes();
    // A copy is unbound, so the rifle's own part keeps working and its level can show that buying
    // on the loose part changed nothing.
    auto loose = rifle->GetPartUpgrade("Scope")->Clone();
    loose->Unbind();
    // -1 tells an unbound part from one that is bound and still at level 0.
    EXPECT_EQ(loose->GetUpgradeLevel(), -1);
    EXPECT_EQ(loose->NextUpgrade(), nullptr);
    EXPECT_FALSE(loose->CanBuyApply(1));
    loose->BuyApply(1);
    EXPECT_EQ(rifle->Upgrades().Get("Scope"), 0);
    loose->_uniqueId.clear();
    // The cast discards the result on purpose, as only the exception matters here.
    EXPECT_THROW((void)loose->UniqueId(), std::invalid_argument);

    // ComputeUpgrades stops at the end of the list.
    Params p;
    p._range = 1;
    // Taken by reference so that the new range pairs land in the part's own list, which
    // ComputeUpgrades reads.
    auto& upgrades = loose->MutableUpgrades();
    for (auto& u : upgrades) u._range = Pair(0, 1);
    // Asks for 5 levels where the list has 3. Each adds 1 to the range, so 1 becomes 4 and the two
    // extra levels are ignored.
    loose->ComputeUpgrades(p, 5);
    EXPECT_FLOAT_EQ(p._range, 4);
}

// A silencer with a hard price needs none of the other conditions, and a price of 0 is raised to
// 1. Other parts need a hard price and a reason to be sold for it: a delivery time, a weapon
// spanning several tiers, or upgrade buying switched on at a high enough player tier. With it
// switched on, a tier 2 weapon is offered at player tier 2, but a tier 1 weapon at player tier 1
// is not.
TEST_F(UpgradablePartTest, HardPriceOfAnUpgradeFollowsSilencerTierDeliveryAndMultiplierRules) {
    struct Case {
        const char* what;
        const char* part;
        const char* tier;
        const char* storeInfo;
        int playerTier;
        bool hardUpgrades;
        float multiplier;
        std::optional<int32_t> price;
    };
    // The multiplier is applied before truncation, so 45 * 1.5 = 67.5 gives 67. A tiny one still
    // leaves a price of 1, since 40 * 0.001 would otherwise be cut to 0.
    const Case cases[] = {
        {"silencer at 0 costs 1", "Silencer", "1", R"({"_hardCurrencyCost": 0})", 1, false, 1, 1},
        {"silencer without a price", "Silencer", "1", "{}", 1, true, 1, std::nullopt},
        {"single tier, no delivery, buying off", "Scope", "1", R"({"_hardCurrencyCost": 40})", 5, false, 1, std::nullopt},
        {"single tier at tier 1", "Scope", "1", R"({"_hardCurrencyCost": 40})", 1, true, 1, std::nullopt},
        {"outgrown tiers", "Scope", "2", R"({"_hardCurrencyCost": 40})", 2, true, 1, 40},
        {"below the top tier", "Scope", "3", R"({"_hardCurrencyCost": 40})", 2, true, 1, std::nullopt},
        {"several tiers", "Scope", "1-3", R"({"_hardCurrencyCost": 45})", 1, false, 1.5f, 67},
        {"delivery time", "Scope", "1", R"({"_hardCurrencyCost": 40, "_deliveryTime": {"_seconds": 1}})", 1, false, 1, 40},
        {"multiplier floor", "Scope", "1-2", R"({"_hardCurrencyCost": 40})", 1, false, 0.001f, 1},
        {"offered without a hard price", "Scope", "1-2", R"({"_softCurrencyCost": 40})", 1, false, 1, std::nullopt},
    };
    // Numbers the weapons so that each case loads its own asset, from W0 to W9, and not one made
    // for an earlier case.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three shop settings are written for each case, so none carries over from the row
        // before.
        context->currentProgressTier = c.playerTier;
        context->buyUpgradesWithHardCurrencyEnabled = c.hardUpgrades;
        context->weaponUpgradeCostMultiplier = c.multiplier;
        WeaponData* w = Weapon("W" + std::to_string(n++), std::string(R"("_tier": ")") + c.tier + R"(", )" +
                                                              Parts({Part(c.part, {std::string(R"({"_storeInfo": )") + c.storeInfo + "}"})}));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetPartUpgrade(c.part)->HardCurrencyCost(), c.price);
    }
}

}  // namespace
