/*
 * Builds weapons from small JSON texts, loads them through the resources, and checks the answers
 * they give on tiers, prices, ownership, saving and content requests. Each test writes to the
 * shared weapon context, the fake clock or the weapon itself and reads the same weapon again, so
 * many checks also show that an answer is worked out at the time of the call. Events are counted
 * or collected in local lists, which makes their number and order part of what is checked.
 * Expected errors and warnings are announced before the step that logs them. The last test leaves
 * the authored texts and loads the shipped weapons.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/game/state/weapon_fixture.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"

using namespace WeaponDatas;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using Currency = WeaponData::WeaponCurrencyType;

namespace {

// The base fixture installs a new weapon context before each test and takes it away afterwards, so
// a switch changed in one test does not reach the next.
class WeaponDataTest : public WeaponTest::WeaponFixture {
protected:
    // A weapon with two parts (Scope: 3 upgrades, Clip: 1).
    WeaponData* Rifle(const std::string& name = "Rifle", const std::string& extra = "") {
        // The extra fields follow the part list, and the separator is added just when there are
        // some, which keeps the JSON body valid. An extra that names _baseParams also stops the
        // fixture from adding its own base statistics.
        return Weapon(name, Parts({Part("Scope", {"{}", "{}", "{}"}), Part("Clip", {"{}"})}) + (extra.empty() ? "" : ", " + extra));
    }
    // A level selected in the menus: a normal level of a region, allowing one category.
    LevelData* SelectedLevel(int allowedCategory) {
        // The category number is spliced into the JSON as it stands. This text names no region;
        // the link between the two comes from the region's _normalLevelsData, which is why the
        // region is loaded as well.
        PutLevel("Sel0", "NormalLevelData",
                 R"({"_sceneName": "S", "_allowedWeaponCatagories": )" + std::to_string(allowedCategory) + "}");
        // The region refers to this entry as @SelScenery, so it has to be in the content source
        // before the region is loaded.
        Put("SelScenery", "SceneryData", R"({"_sceneName": "SelScene"})");
        Put("Sel", "RegionData", R"({"_uniqueId": "Sel", "_scenery": "@SelScenery", "_normalLevelsData": ["@Sel0"]})");
        Engine::Resources::Load<RegionData>("Sel");
        return Engine::Resources::Load<LevelData>("Sel0");
    }
    SaveDocument document;
};

// The range comes out in ascending order whatever the text says, so "4-2" and "2-4" both give {2,
// 4}. A half that is no number counts as 0 and is sorted with the rest: "1-x" becomes {0, 1}, and
// "x" alone becomes {0}.
TEST_F(WeaponDataTest, TierTextsGiveSortedRangesAndATextWithoutANumberIsOneDataError) {
    struct Case {
        const char* tier;
        std::vector<int> range;
        bool error;
    };
    const Case cases[] = {
        {"3", {3}, false}, {"4-2", {2, 4}, false}, {"2-4", {2, 4}, false}, {"1-x", {0, 1}, true}, {"x", {0}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        std::string name = "Tier" + std::to_string(n++);
        // The error is logged while the weapon loads, so it has to be expected before Weapon is
        // called. The counter gives each case its own resource name, which also appears in the
        // message: "1-x" is the fourth case and is reported for Tier3.json.
        if (c.error) TestSupport::ExpectError("resources/" + name + ".json: fields._tier: a tier is one decimal number");
        WeaponData* w = Weapon(name, std::string(R"("_tier": ")") + c.tier + "\"");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Tier(), c.tier);  // the authored text is kept
        EXPECT_EQ(w->TierRange(), c.range);
        // A range needs two different ends: {3} is none, while {2, 4} is one, and so is the {0, 1}
        // left over from "1-x".
        EXPECT_EQ(w->HasTierRange(), c.range.size() > 1 && c.range.front() != c.range.back());
    }
    // A weapon that authors no tier at all is in tier 1, and no error is expected for it.
    EXPECT_EQ(Weapon("DefaultTier", "")->TierRange(), std::vector<int>{1});
}

// Having a tier above the player's is not enough to lock a weapon. Each lock also needs its own
// switch in the context, and the two use locks need a selected level too.
TEST_F(WeaponDataTest, TierLocksFollowThePlayersTierTheHubSwitchesAndTheSelectedLevel) {
    WeaponData* w = Weapon("High", R"("_tier": "3", "_catagory": 2)");
    context->currentProgressTier = 2;
    EXPECT_FALSE(w->IsTierUsabe());
    EXPECT_FALSE(w->LockedByTier());  // buying is not blocked by tier by default
    EXPECT_FALSE(w->BlockedUseByTier());  // no level selected
    EXPECT_FALSE(w->BlockedUseByCategory());
    EXPECT_TRUE(w->CandidateForSales());
    context->blockBuyWeaponTiers = true;
    EXPECT_TRUE(w->LockedByTier());
    EXPECT_FALSE(w->CandidateForSales());

    // The level allows category 3 and the weapon has category 2; its tier 3 is also above the
    // player's 2. Once the level is selected both use locks therefore hold, with their switches
    // still at the defaults.
    LevelData* level = SelectedLevel(/*Shotgun*/ 3);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Region(), nullptr);
    context->selectedLevel = level;
    EXPECT_TRUE(w->BlockedUseByTier());
    EXPECT_TRUE(w->BlockedUseByCategory());
    context->blockBuyWeaponTiers = false;
    context->blockUseWeaponTiers = false;
    context->blockUseWeaponByCategory = false;
    EXPECT_FALSE(w->BlockedUseByTier());
    EXPECT_FALSE(w->BlockedUseByCategory());
    // The switch goes back on before the player's tier rises to 3, so the lock that is now open
    // was opened by the tier and not by the switch.
    context->blockUseWeaponTiers = true;
    context->currentProgressTier = 3;
    EXPECT_TRUE(w->IsTierUsabe());
    EXPECT_FALSE(w->BlockedUseByTier());
    context->hubExists = false;  // without the hub no tier is usable
    EXPECT_FALSE(w->IsTierUsabe());
}

// The prices named integral are those before the discount; the other two are what the player pays.
// The weapon's currency type 2 gives it a price in both currencies.
TEST_F(WeaponDataTest, PricesApplyTheMultiplierTheDiscountAndTheirRounding) {
    context->useNewWeaponCost = true;
    WeaponData* w = Weapon("Priced", R"("_currencyType": 2, "_ABTestCostMultiplier": 1.2,
        "_storeInfo": {"_softCurrencyCost": 15000, "_hardCurrencyCost": 120})");
    // The multiplier comes first and the discount second: 15000 x 1.2 = 18000, less a quarter is
    // 13500, and 120 x 1.2 = 144, less a quarter is 108.
    EXPECT_FLOAT_EQ(w->CostMultiplier(), 1.2f);
    w->SetDiscount(0.25f);
    EXPECT_EQ(w->IntegralSoftCurrencyCost(), 18000);
    EXPECT_EQ(w->SoftCurrencyCost(), 13500);
    EXPECT_EQ(w->integralHardCurrencyCost(), 144);
    EXPECT_EQ(w->HardCurrencyCost(), 108);

    struct Case {
        int64_t soft;
        int32_t hard;
        float multiplier, discount;
        int64_t softBefore, softAfter;
        int32_t hardBefore, hardAfter;
    };
    // The thousands rounding belongs to the final soft price: 1,234,567 becomes 1,235,000 even
    // with no discount, while the price before the discount keeps its digits. The hard price is
    // rounded before the discount is taken: 99 x 0.8 = 79.2 becomes 79, and 79 x 0.75 = 59.25. In
    // the third row 999,999 less a tenth is 899,999.1, which ends at 900,000. The last row would
    // give 2 x 10^19 and 8 x 10^9, beyond what int64_t and int32_t can hold.
    const Case cases[] = {
        {1'234'567, 99, 1, 0, 1'234'567, 1'235'000, 99, 99},     // six-digit grain, whole units unchanged
        {1000, 99, 0.8f, 0.25f, 800, 600, 79, 60},              // 59.25 rounds up to 60
        {999'999, 10, 1, 0.1f, 999'999, 900'000, 10, 9},         //
        {5'000'000'000'000'000'000, 2'000'000'000, 4, 0, std::numeric_limits<int64_t>::max(),
         std::numeric_limits<int64_t>::max(), std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max()},                   // products past the range saturate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soft);
        // One weapon serves all rows without being loaded again, so the prices must follow the
        // stored costs, the multiplier and the discount at each read.
        w->MutableStoreInfo()._softCurrencyCost = c.soft;
        w->MutableStoreInfo()._hardCurrencyCost = c.hard;
        w->SetCostMultiplier(c.multiplier);
        w->SetDiscount(c.discount);
        EXPECT_EQ(w->IntegralSoftCurrencyCost(), c.softBefore);
        EXPECT_EQ(w->SoftCurrencyCost(), c.softAfter);
        EXPECT_EQ(w->integralHardCurrencyCost(), c.hardBefore);
        EXPECT_EQ(w->HardCurrencyCost(), c.hardAfter);
    }
    // The last row left a multiplier of 4 on the weapon, yet with the switch off it reads as 1:
    // the stored value is ignored, not cleared.
    context->useNewWeaponCost = false;
    EXPECT_FLOAT_EQ(w->CostMultiplier(), 1.0f);

    // Absent stays absent.
    WeaponData* hardOnly = Weapon("HardOnly", R"("_currencyType": 1, "_storeInfo": {"_hardCurrencyCost": 7})");
    // A price that was not authored is nullopt and not 0, so a caller can tell "not sold for this
    // currency" from "free".
    EXPECT_EQ(hardOnly->SoftCurrencyCost(), std::nullopt);
    EXPECT_EQ(hardOnly->HardCurrencyCost(), 7);
}

// Both prices are authored, but one of them is offered at a time. While the lock holds, the soft
// price is nullopt and the hard one takes its place; once it is lifted, the two swap.
TEST_F(WeaponDataTest, ASoftWeaponAboveThePlayersTierSellsForHardCurrencyOnly) {
    WeaponData* w = Weapon("Soft", R"("_tier": "2", "_currencyType": 0,
        "_storeInfo": {"_softCurrencyCost": 5000, "_hardCurrencyCost": 50})");
    context->currentProgressTier = 1;
    EXPECT_TRUE(w->IsSoftCurrencyPurchaseLocked());
    EXPECT_EQ(w->SoftCurrencyCost(), std::nullopt);
    // This getter skips the lock, so the soft price can still be read while the weapon is not sold
    // for it.
    EXPECT_EQ(w->SoftCurrencyCostEvenIfLocked(), 5000);
    EXPECT_EQ(w->HardCurrencyCost(), 50);
    context->currentProgressTier = 2;
    EXPECT_FALSE(w->IsSoftCurrencyPurchaseLocked());
    EXPECT_EQ(w->SoftCurrencyCost(), 5000);
    EXPECT_EQ(w->HardCurrencyCost(), std::nullopt);
    context->currentProgressTier = 1;
    // With this switch off the soft price returns although the player's tier 1 is still below the
    // weapon's 2.
    context->superiorTierWeaponsOnlyBuyableWithHard = false;
    EXPECT_EQ(w->SoftCurrencyCost(), 5000);
    EXPECT_EQ(w->HardCurrencyCost(), std::nullopt);
}

// Both weapons are on the remote list, but the override replaces just the kind None. The weapon
// already sold for soft currency keeps its kind.
TEST_F(WeaponDataTest, TheRemoteOverrideSellsListedUnsoldWeaponsForHardCurrency) {
    WeaponData* none = Weapon("weapon_x", R"("_currencyType": 3)");
    WeaponData* soft = Weapon("weapon_y", R"("_currencyType": 0)");
    EXPECT_EQ(none->CurrencyType(), Currency::None);  // the built-in list holds one empty text
    EXPECT_EQ(WeaponData::HardConfig().AvailableKeys, std::vector<std::string>{""});
    HVFramework::Services::RemoteConfig::Initialize();
    auto* service = HVFramework::Core::Singleton<HVFramework::Services::RemoteConfig>::Instance();
    ASSERT_NE(service, nullptr);
    // The entry's value is itself JSON held in a text. The weapons loaded earlier show the change
    // without a reload, so their currency kind is looked up at each call.
    service->SetConfigs(HVFramework::Utilities::JsonValue{
        {"WeaponHardCurrencyOverride", R"({"AvailableKeys": ["weapon_x", "weapon_y"]})"}});
    EXPECT_EQ(none->CurrencyType(), Currency::HardWeapon);
    EXPECT_EQ(soft->CurrencyType(), Currency::SoftWeapon);
    EXPECT_FALSE(none->IsSoftCurrency());
}

// Neither writing the expiry date nor writing the same discount a second time raises the event, so
// the count stays at 1 until the discount really changes.
TEST_F(WeaponDataTest, DiscountWritesResetTheExpiryAtZeroAndRaiseOncePerChange) {
    WeaponData* w = Rifle();
    int events = 0;
    auto c = w->BuyApplyChanged.Subscribe([&] { ++events; });
    w->SetDiscount(0.3f);
    w->SetDiscountExpireDate(System::DateTime(2030, 1, 1, 0, 0, 0, System::DateTimeKind::Utc));
    w->SetDiscount(0.3f);
    EXPECT_EQ(events, 1);
    // Going back to 0 is a change, hence the second event, and it also clears the expiry date to
    // the default DateTime.
    w->SetDiscount(0);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(w->DiscountExpireDate(), System::DateTime());
}

TEST_F(WeaponDataTest, AcquisitionResetsEveryPartAndRaisesItsEventOnceAfterTheReset) {
    WeaponData* w = Rifle();
    // Both parts start above level 0; otherwise the reset would move nothing and there would be no
    // part events to put in order.
    w->Upgrades().Set("Scope", 2);
    w->Upgrades().Set("Clip", 1);
    std::vector<std::string> seen;
    // Both listeners write into one list, so it records the order across the two events: the parts
    // in list order, then the weapon. A listener of the weapon's event can thus rely on the levels
    // being reset already.
    auto c1 = w->Upgrades().Changed.Subscribe([&](const std::string& part, int, int) { seen.push_back(part); });
    auto c2 = w->BuyApplyChanged.Subscribe([&] { seen.push_back("weapon"); });
    EXPECT_TRUE(w->CanBuyApply(1));
    w->BuyApply(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Scope", "Clip", "weapon"}));
    EXPECT_EQ(w->Amount(), 1);
    EXPECT_EQ(w->TotalUpgrades(), 0);

    seen.clear();
    // The weapon is already owned, so a second one is refused, and calling BuyApply all the same
    // raises nothing.
    EXPECT_FALSE(w->CanBuyApply(1));
    w->BuyApply(1);
    EXPECT_TRUE(seen.empty());
    // A level above 0 is needed here to tell losing the weapon, which keeps it, from acquiring the
    // weapon, which would reset it.
    w->Upgrades().Set("Scope", 1);
    seen.clear();
    w->SetAmount(0);  // losing the weapon keeps the levels
    EXPECT_EQ(seen, std::vector<std::string>{"weapon"});
    EXPECT_EQ(w->Upgrades().Get("Scope"), 1);
}

// The amount is written twice, as a text under LongAmount and as a number under Amount. Amounts
// and levels are written even at 0, while the two time keys are left out until their time is set.
TEST_F(WeaponDataTest, TheRecordWritesItsKeysOnlyWhenSetAndRoundTrips) {
    TestSupport::ScopedFakeClock clock;
    clock.clock().SetUtcNowTicks(System::DateTime(2026, 5, 4, 3, 2, 1, System::DateTimeKind::Utc).Ticks());
    WeaponData* w = Rifle();
    auto fresh = std::dynamic_pointer_cast<SaveObject>(w->Save(document));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(WeaponTest::Describe(fresh), R"({LongAmount: "0", Amount: 0, UpgradeLevels: {Scope: 0, Clip: 0}})");

    w->SetAmount(1);
    w->Upgrades().Set("Scope", 2);
    w->WasSelelcted();
    // Being selected and being requested stamp different fields. The minute between them makes the
    // two times differ, so a load that mixed them up would fail below.
    clock.clock().AdvanceSeconds(60);
    EXPECT_TRUE(w->Request());
    auto saved = w->Save(document);
    EXPECT_EQ(WeaponTest::Describe(saved),
              R"({LongAmount: "1", Amount: 1, UpgradeLevels: {Scope: 2, Clip: 0}, LastTimeUsed: [...], LastTimeViewed: [...]})");

    // The record is loaded into a weapon with another name: it holds no name of its own, and
    // levels are matched by part name.
    WeaponData* other = Rifle("Rifle2");
    other->Load(saved, document);
    EXPECT_EQ(other->Amount(), 1);
    EXPECT_EQ(other->Upgrades().Get("Scope"), 2);
    EXPECT_EQ(other->LastTimeUsed(), w->LastTimeUsed());
    EXPECT_EQ(other->LastViewedTime(), w->LastViewedTime());
}

TEST_F(WeaponDataTest, LoadingClampsLevelsRaisesNothingAndKeepsNothingOfDamagedFields) {
    WeaponData* w = Rifle();
    int events = 0;
    auto c = w->BuyApplyChanged.Subscribe([&] { ++events; });
    auto record = std::make_shared<SaveObject>();
    // This record has no Amount key; the text under LongAmount is enough to restore the amount.
    record->Set("LongAmount", std::string("1"));
    auto levels = std::make_shared<SaveObject>();
    // Scope has three upgrades, so the saved 9 comes back as 3 instead of pointing past the last
    // one.
    levels->Set("Scope", 9.0);
    record->Set("UpgradeLevels", levels);
    w->Load(record, document);
    EXPECT_EQ(w->Amount(), 1);
    EXPECT_EQ(w->Upgrades().Get("Scope"), 3);
    EXPECT_EQ(events, 0);

    // An older or damaged record: levels of the wrong shape and a date that is no date.
    auto damaged = std::make_shared<SaveObject>();
    damaged->Set("Amount", 1.0);
    damaged->Set("UpgradeLevels", std::string("Scope=1"));
    damaged->Set("LastTimeUsed", std::string("yesterday"));
    TestSupport::ExpectError("weapon Rifle: saved UpgradeLevels is not a record of part levels");
    w->Load(damaged, document);
    // Levels of the wrong shape are passed over as a whole, so the 3 from the first load stays.
    // The unreadable date becomes the default DateTime, which counts as not set, and that is why
    // the record below has no LastTimeUsed.
    EXPECT_EQ(w->Upgrades().Get("Scope"), 3);
    EXPECT_EQ(w->LastTimeUsed(), System::DateTime());
    // The next save writes a whole record again.
    auto again = std::dynamic_pointer_cast<SaveObject>(w->Save(document));
    EXPECT_EQ(WeaponTest::Describe(again), R"({LongAmount: "1", Amount: 1, UpgradeLevels: {Scope: 3, Clip: 0}})");
}

// The first step ends 71 hours after the request and the second at 72 hours and one second, so the
// limit is tested closely from both sides. Before the first request the answer is false.
TEST_F(WeaponDataTest, RecentlyViewedMeansWithinThreeDaysOfTheLastRequest) {
    TestSupport::ScopedFakeClock clock;
    clock.clock().SetUtcNowTicks(System::DateTime(2026, 1, 1, 0, 0, 0, System::DateTimeKind::Utc).Ticks());
    WeaponData* w = Rifle();
    EXPECT_FALSE(w->WasRecentlyViewed());
    w->Request();
    clock.clock().AdvanceSeconds((2 * 24 + 23) * 3600.0);
    EXPECT_TRUE(w->WasRecentlyViewed());
    clock.clock().AdvanceSeconds(3600.0 + 1);
    EXPECT_FALSE(w->WasRecentlyViewed());
}

TEST_F(WeaponDataTest, ContentRequestsGoThroughTheBundleCatalogue) {
    // This catalogue refuses everything and notes who asked. The weapon passes on both refusals,
    // from Request and from IsReady, while IsCached still answers true.
    struct Catalogue : Levels::ShippedContentCatalogue {
        bool RequestWeapon(const WeaponData& w) override {
            requested.push_back(w.UniqueId());
            return false;
        }
        bool IsWeaponReady(const WeaponData&) override { return false; }
        std::vector<std::string> requested;
    };
    auto catalogue = std::make_shared<Catalogue>();
    // The catalogue is global to the weapons; the fixture's TearDown sets it back to null, so it
    // does not outlive this test.
    Levels::SetBundleCatalogue(catalogue);
    WeaponData* w = Rifle();
    EXPECT_FALSE(w->Request());
    EXPECT_FALSE(w->IsReady());
    EXPECT_TRUE(w->IsCached());
    EXPECT_EQ(catalogue->requested, std::vector<std::string>{"Rifle"});
}

TEST_F(WeaponDataTest, DisablingDropsStateAndListenersAndEnablingRecomputesFromAFreshTable) {
    WeaponData* w = Rifle("Rifle", R"("_baseParams": {"_range": 100, "_partPrefabs": [{"_name": "Scope", "_prefabName": "S0"}]})");
    // The first Scope upgrade now adds 10 range, so level 1 reads 110 and level 0 reads 100. A
    // cached value that survived the restart would show up in the last checks.
    w->GetPartUpgrade("Scope")->MutableUpgrades()[0]._range._bias = 10;
    w->SetAmount(1);
    w->Upgrades().Set("Scope", 1);
    w->SetDiscount(0.5f);
    w->SetForceAvailable(true);
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 110);
    int events = 0;
    auto c = w->BuyApplyChanged.Subscribe([&] { ++events; });

    w->OnDisable();
    EXPECT_EQ(w->Amount(), 0);
    EXPECT_EQ(w->Discount(), 0);
    EXPECT_FALSE(w->ForceAvailable());
    EXPECT_EQ(w->GetPartUpgrade("Scope")->GetWeaponData(), nullptr);
    // The discount was reset to 0, so this is a real change and would raise the event if the
    // listener were still attached.
    w->SetDiscount(0.2f);
    EXPECT_EQ(events, 0);

    // Enabling builds a level table with Scope at 0 and links the parts to their weapon again,
    // after OnDisable had cut that link.
    w->OnEnable();
    EXPECT_EQ(w->Upgrades().Get("Scope"), 0);
    EXPECT_FLOAT_EQ(w->UpgradeParams().Range(), 100);
    EXPECT_EQ(w->GetPartUpgrade("Scope")->GetWeaponData(), w);
}

TEST_F(WeaponDataTest, BadPartDataIsOneErrorAndTheWeaponStillWorks) {
    // Missing part prefabs are worth a warning and no more: the weapon loads and its part is
    // linked to it.
    TestSupport::ExpectWarning("weapon NoTemplates: _baseParams._partPrefabs: part prefab is empty");
    WeaponData* bare = Weapon("NoTemplates", R"("_baseParams": {"_range": 10}, )" + Parts({Part("Scope", {"{}"})}));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetPartUpgrade("Scope")->GetWeaponData(), bare);

    // The first entry wins. Its one upgrade sets the maximum level to 1, and the two upgrades of
    // the second entry are not added.
    TestSupport::ExpectError("weapon Twice: _partsUpgrades: the part \"Scope\" is listed twice");
    WeaponData* twice = Weapon("Twice", Parts({Part("Scope", {"{}"}), Part("Scope", {"{}", "{}"})}));
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->Upgrades().Entries().size(), 1u);
    EXPECT_EQ(twice->Upgrades().GetMaxLevel("Scope"), 1);

    // Each bad field is reported on its own and falls back on its own: category 9 becomes None,
    // and currency kind -1 becomes HardWeapon.
    TestSupport::ExpectError("weapon Odd: fields._catagory: not a weapon category (value 9)");
    TestSupport::ExpectError("weapon Odd: fields._currencyType: not a currency kind (value -1)");
    WeaponData* odd = Weapon("Odd", R"("_catagory": 9, "_currencyType": -1)");
    EXPECT_EQ(odd->WeaponCatagory(), Category::None);
    EXPECT_EQ(odd->CurrencyType(), Currency::HardWeapon);

    // A scale that is no number costs the weapon its whole part list, not just that upgrade, but
    // the weapon itself still loads.
    TestSupport::ExpectError("resources/BadPart.json: fields._partsUpgrades");
    WeaponData* bad = Weapon("BadPart", R"("_partsUpgrades": [{"_name": "Scope", "_upgrades": [{"_range": {"_scale": "x"}}]}])");
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(bad->UpgradableParts().empty());
}

TEST_F(WeaponDataTest, TheInventoryRegistersEveryPartBeforeItsWeaponAndRelaysUpgrades) {
    WeaponData* w = Rifle();
    User::Inventory::InventoryData data;
    data._items = {w};
    std::vector<Store::IBuyable*> registered;
    User::Inventory inventory(data, [&](Store::IBuyable& b) { registered.push_back(&b); });
    // Two parts and the weapon make three entries. Parts come in list order and before their
    // weapon.
    ASSERT_EQ(registered.size(), 3u);
    EXPECT_EQ(registered[0], w->GetPartUpgrade("Scope"));
    EXPECT_EQ(registered[1], w->GetPartUpgrade("Clip"));
    EXPECT_EQ(registered[2], static_cast<Store::IBuyable*>(w));

    std::vector<std::string> relayed;
    auto c = inventory.ItemUpgradeChanged.Subscribe([&](ItemData* item, const std::string& part, int o, int n) {
        relayed.push_back(item->name() + " " + part + " " + std::to_string(o) + "->" + std::to_string(n));
    });
    // Gaining the weapon is not relayed as an upgrade; the list below holds just the level change
    // of Clip.
    w->SetAmount(1);
    w->GetPartUpgrade("Clip")->BuyApply(1);
    EXPECT_EQ(relayed, std::vector<std::string>{"Rifle Clip 0->1"});
}

TEST_F(WeaponDataTest, TemplatesAndTheirNamesComeFromTheAuthoredLists) {
    Engine::Resources::RegisterTemplate("ViewA", [](Engine::GameObject&) {});
    Engine::Resources::RegisterTemplate("ViewB", [](Engine::GameObject&) {});
    WeaponData* w = Weapon("Shown", R"("_prefabName": "Missing", "_additionalPrefabStoreName": ["ViewA", "", "ViewB"],
        "_baseParams": {"_partPrefabs": [{"_name": "Scope", "_prefabName": "S0"}, {"_name": "Clip", "_prefabName": "C0"}]}, )" +
                                 Parts({Part("Scope", {R"({"_prefabName": "S1"})", "{}", R"({"_prefabName": "S0"})"})}));
    // The empty name between the two is skipped, so two templates remain, in authored order.
    auto extra = w->AdditionalPrefabStore();
    ASSERT_EQ(extra.size(), 2u);
    EXPECT_EQ(extra[0], Engine::Resources::LoadTemplate("ViewA"));
    EXPECT_EQ(extra[1], Engine::Resources::LoadTemplate("ViewB"));
    // The names from the base statistics come first, then those of the upgrades. An upgrade
    // without a name adds nothing, and duplicates are kept: S0 appears twice.
    EXPECT_EQ(w->AllPartPrefabsNames(), (std::vector<std::string>{"S0", "C0", "S1", "S0"}));
    EXPECT_EQ(w->Prefab(), nullptr);  // not started from the menus: nothing, and nothing logged
    context->beginFromMenu = true;
    // The same call now logs, because the missing template is looked up once the game was started
    // from the menus. The result is nullptr either way.
    TestSupport::ExpectError("Load Missing error");
    EXPECT_EQ(w->Prefab(), nullptr);
}

TEST_F(WeaponDataTest, ShippedWeaponsLoadCleanlyWithDistinctCategoriesAndTheLentRifleStillExists) {
    const char* names[] = {"Items/WeaponHunter", "Items/WeaponStormAR", "Items/WeaponBreacher", "Items/WeaponSidearm"};
    std::vector<Category> categories;
    for (const char* name : names) {
        auto* w = Engine::Resources::Load<WeaponData>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->UpgradableParts().empty()) << name;
        EXPECT_FALSE(w->BaseParams().PartPrefabs().empty()) << name;
        // Reading a part's id can throw, so each shipped part is asked once to show that its data
        // allows an id.
        for (const auto& part : w->UpgradableParts()) EXPECT_NO_THROW((void)part->UniqueId()) << name;
        EXPECT_TRUE(std::find(categories.begin(), categories.end(), w->WeaponCatagory()) == categories.end()) << name;
        categories.push_back(w->WeaponCatagory());
    }
    auto* hunter = Engine::Resources::Load<WeaponData>("Items/WeaponHunter");
    EXPECT_EQ(hunter->UniqueId(), "weapon_hunter");
    // The price of a part belongs to the weapon that lists it: this Silencer costs 25, and the one
    // on the sidearm below costs 1.
    EXPECT_EQ(hunter->GetPartUpgrade("Silencer")->HardCurrencyCost(), 25);
    EXPECT_GT(hunter->MaxParams().Damage(), hunter->UpgradeParams().Damage());
    auto* sidearm = Engine::Resources::Load<WeaponData>("Items/WeaponSidearm");
    EXPECT_EQ(sidearm->GetPartUpgrade("Silencer")->HardCurrencyCost(), 1);
    EXPECT_EQ(sidearm->WeaponCategoryText(), "");  // a special weapon shows no category
}

}  // namespace
