/*
 * Checks store packs from the plain item pack up to energy refills and the timed daily, weekly and
 * monthly kinds. Tests write a pack as JSON, load it as an asset, then compare item amounts,
 * change notices, prices or dates before and after a purchase. Loaded items and levels are shared
 * assets that keep their state between cases, so a test sets the amounts and completion flags it
 * depends on before checking. The timed tests replace the game saver with a counter and run on a
 * clock the fixture controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "tests/game/state/profile_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ProfileTests {
namespace {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using Store::StoreItemPackData;
using System::DateTime;
using System::DateTimeKind;

class StorePacksTest : public ProfileFixture {
protected:
    // The type string picks the class that is created from the content, while T is just the type
    // the caller views it as. Monthly packs, for instance, are loaded here through their timed
    // base.
    template <class T = StoreItemPackData>
    T* Pack(const std::string& name, const std::string& type, const std::string& fields) {
        Put(name, type, fields);
        return Engine::Resources::Load<T>(name);
    }
    // Counts BuyApplyChanged of the pack for the test's life.
    int& Raises(StoreItemPackData& pack) {
        // Each counter has its own heap allocation, so the pointer held by the callback and the
        // reference returned stay valid when the vector grows.
        counters.push_back(std::make_unique<int>(0));
        int* count = counters.back().get();
        connections.push_back(pack.BuyApplyChanged.Subscribe([count] { ++*count; }));
        return *count;
    }
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(StorePacksTest, OpeningAddsEveryEntryPerQuantityAndRaisesItsOwnChangeOnce) {
    MakeProfile();
    auto* pack = Pack("Coins500", "Store.StoreItemPackData", R"({"_items": [{"_item": "@Coins", "_amount": 500}]})");
    ASSERT_NE(pack, nullptr);
    ItemData* coins = Item("Coins");
    coins->SetLongAmount(100);
    // Subscribed after the starting amount is set, so that change isn't counted.
    int& raises = Raises(*pack);

    // 100 + 3 × 500 = 1600. The openings are applied one at a time, which gives three coin changes
    // and, with the pack's own notice, four raises.
    pack->BuyApply(3);
    EXPECT_EQ(coins->LongAmount(), 1600);
    EXPECT_EQ(raises, 4) << "one per item change of the enabled asset, then its own";

    raises = 0;
    // Zero and negative quantities open nothing and take nothing away, but each call still raises
    // once, hence 2 in total.
    pack->BuyApply(0);
    pack->BuyApply(-2);
    EXPECT_EQ(coins->LongAmount(), 1600);
    EXPECT_EQ(raises, 2) << "its own raise only, also without an opening";
}

TEST_F(StorePacksTest, TheCheckCoversOnePacksWorthAndPartialOpeningFillsUpToTheMaximum) {
    MakeProfile();
    struct Case {
        const char* name;
        bool partial;
        int64_t energyBefore;  // of at most 5
        int amount;
        int quantity;
        bool canBuy;
    };
    // Energy holds at most 5. At 4, an amount of 3 would reach 7: allowed with partial opening
    // because one unit fits, refused without it. In the last row 0 + 5 just fits one opening, and
    // the answer is true although five openings would need 25, so the quantity asked doesn't enter
    // this check.
    const std::vector<Case> cases = {
        {"one below the maximum, partial allowed", true, 4, 3, 1, true},
        {"one below the maximum, whole amount needed", false, 4, 3, 1, false},
        {"full, even partial needs one unit", true, 5, 3, 1, false},
        {"room for exactly one opening, asked five", false, 0, 5, 5, true},
    };
    int version = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json fields = {{"_allowParialApply", c.partial},
                                 {"_items", {{{"_item", "@Coins"}, {"_amount", 1}}, {{"_item", "@Energy"}, {"_amount", c.amount}}}}};
        // A new name per case makes the load return a pack with this case's fields and not one
        // loaded earlier.
        auto* pack = Pack(std::string("EnergyPack") + std::to_string(++version), "Store.StoreItemPackData", fields.dump());
        ItemData* energy = Item("Energy");
        energy->SetLongAmount(c.energyBefore);
        EXPECT_EQ(pack->CanBuyApply(c.quantity), c.canBuy);
        // Reached by the first row alone: 4 + 3 = 7 is cut to 5.
        if (c.partial && c.canBuy) {
            pack->BuyApply(1);
            EXPECT_EQ(energy->LongAmount(), 5) << "the excess is cut off at the maximum";
        }
    }
    auto* empty = Pack("EmptyPack", "Store.StoreItemPackData", R"({})");
    // With no entries there is nothing that could lack room, so an empty pack can be bought.
    EXPECT_TRUE(empty->CanBuyApply(1));
}

TEST_F(StorePacksTest, TypeLookupsMatchExactTypesOrKindsAndAllIapIdsIsNotImplemented) {
    MakeProfile();
    auto* pack = Pack("TypedPack", "Store.StoreItemPackData",
                      R"({"_items": [{"_item": "@Energy", "_amount": 1}, {"_item": "@Coins", "_amount": 2}]})");
    // This lookup compares the exact type, while GetFirstItemOfType below also accepts derived
    // kinds. That is why ItemData fails here and yet finds the energy entry there.
    EXPECT_TRUE(pack->ContainsItemOfType(typeid(CurrencyItemData)));
    EXPECT_FALSE(pack->ContainsItemOfType(typeid(ItemData))) << "a base of the held types does not match";
    EXPECT_FALSE(pack->ContainsItemOfType(typeid(WeaponDatas::WeaponData)));
    const StoreItemPackData::PackItem* firstItem = pack->GetFirstItemOfType<ItemData>();
    ASSERT_NE(firstItem, nullptr);
    EXPECT_EQ(firstItem->Item(), Item("Energy")) << "the first entry whose item is of the kind or derived";
    const StoreItemPackData::PackItem* currency = pack->GetFirstItemOfType<CurrencyItemData>();
    ASSERT_NE(currency, nullptr);
    // The amount 2 identifies the coin entry: the energy entry comes first but isn't of the
    // currency kind, so it is passed over.
    EXPECT_EQ(currency->Amount(), 2);
    EXPECT_EQ(pack->GetFirstItemOfType<WeaponDatas::WeaponData>(), nullptr);
    EXPECT_THROW(pack->AllIapIds(), std::logic_error);
}

TEST_F(StorePacksTest, BrokenEntriesAreReportedWithTheAssetNameAndSkipped) {
    MakeProfile();
    // Both expectations precede the load, because the broken entries are reported while the asset
    // is being loaded.
    TestSupport::ExpectError("Null pack item on Object :BrokenPack");
    TestSupport::ExpectError("Null  item on pack item :BrokenPack");
    auto* pack = Pack("BrokenPack", "Store.StoreItemPackData",
                      R"({"_items": [null, {"_amount": 4}, {"_item": "@Coins", "_amount": 5}]})");
    ASSERT_NE(pack, nullptr);
    ItemData* coins = Item("Coins");
    coins->SetLongAmount(0);
    // Skipped entries don't block the purchase; the remaining coin entry decides.
    EXPECT_TRUE(pack->CanBuyApply(1));
    int& raises = Raises(*pack);
    pack->BuyApply(1);
    EXPECT_EQ(coins->LongAmount(), 5);
    EXPECT_EQ(raises, 2);
    // The item is changed directly, not through the pack, and the pack still raises, which shows
    // that it listens to its items.
    coins->SetLongAmount(7);
    EXPECT_EQ(raises, 3) << "the sound entry is still followed";
}

class EnergyPackTest : public StorePacksTest {
protected:
    // A first region of eleven normal and two special levels.
    User::Profile& LongCampaignProfile() {
        nlohmann::json region = {{"_uniqueId", "region-long"}, {"_normalLevelsData", nlohmann::json::array()},
                                 {"_specialLevelsData", nlohmann::json::array()}, {"_repetitionLevelsData", {"@ARep"}}};
        for (int i = 0; i < 11; ++i) {
            const std::string name = std::string("N") + std::to_string(i);
            Put(name, "NormalLevelData", nlohmann::json{{"_uniqueId", name}}.dump());
            region["_normalLevelsData"].push_back("@" + name);
        }
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::string("S") + std::to_string(i);
            Put(name, "SpecialLevelData", nlohmann::json{{"_uniqueId", name}}.dump());
            region["_specialLevelsData"].push_back("@" + name);
        }
        // Levels are put first, and the region then refers to them by name with a leading "@".
        Put("RegionLong", "RegionData", region.dump());
        return MakeProfile(R"({"_regionData": ["@RegionLong"]})");
    }
    // Completes the first `count` levels of the list and clears the rest (the assets outlive a profile).
    static void Complete(const std::string& prefix, int count) {
        // The whole list is cleared before the first ones are marked. Going from 10 completed back
        // to 9 would otherwise leave N9 completed, and the top normal level would not be numbered
        // 9.
        for (int i = 0; i < (prefix == "N" ? 11 : 3); ++i) Engine::Resources::Load<LevelData>(prefix + std::to_string(i))->SetIsCompleted(false);
        for (int i = 0; i < count; ++i) Engine::Resources::Load<LevelData>(prefix + std::to_string(i))->SetIsCompleted(true);
    }
};

TEST_F(EnergyPackTest, FreeRefillsHoldBelowTheFixedLevelNumbersAndRefillCount) {
    struct Case {
        const char* name;
        int normalCompleted;  // the top normal level is numbered this
        int specialCompleted;
        int refills;
        std::optional<int32_t> cost;
    };
    // A refill is free while the top normal level is below 10, the top special level below 2 and
    // the refill count below 10000. The first row sits just under all three limits and the others
    // cross one each; the last shows that even 0 refills don't make up for a special level that is
    // too high.
    const std::vector<Case> cases = {
        {"top normal 9, top special 1, 9999 refills", 9, 1, 9999, 0},
        {"top normal 10", 10, 1, 9999, 12},
        {"10000 refills", 9, 1, 10000, 12},
        {"top special 2", 9, 2, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User::Profile& profile = LongCampaignProfile();
        Complete("N", c.normalCompleted);
        Complete("S", c.specialCompleted);
        profile.NumberOfEnergyRefills = c.refills;
        auto* refill = Pack<Store::StoreEnergyPackData>(
            "FreeRefill", "Store.StoreEnergyPackData", R"({"_storeInfo": {"_hardCurrencyCost": 12}, "_allowFreeRefills": true})");
        // Free is a cost of 0, not an empty optional.
        EXPECT_EQ(refill->HardCurrencyCostFor(&profile), c.cost);
        auto* paid = Pack<Store::StoreEnergyPackData>("PaidRefill", "Store.StoreEnergyPackData",
                                                      R"({"_storeInfo": {"_hardCurrencyCost": 12}})");
        EXPECT_EQ(paid->HardCurrencyCostFor(&profile), 12) << "without free refills the record's price";
        // Without a profile there is no progress to judge, so the full price applies even to a
        // pack that allows free refills.
        EXPECT_EQ(refill->HardCurrencyCostFor(nullptr), 12);
    }
}

class TimedPackTest : public StorePacksTest {
protected:
    void SetUp() override {
        StorePacksTest::SetUp();
        // The saver is set on the class and not on one pack, so saves of any timed pack in the
        // test land in the same counter.
        Store::TimedStoreItemPackData::SetGameSaver([this] { ++saves; });
    }
    int saves = 0;
};

TEST_F(TimedPackTest, ABuyUsesUpThePeriodAndScheduleNextRestoresItAndSavesOnce) {
    MakeProfile();
    auto* daily = Pack<Store::TimedStoreItemPackData>("DailyCoins", "Store.DailyStoreItemPackData",
                                                      R"({"_items": [{"_item": "@Coins", "_amount": 10}]})");
    EXPECT_EQ(daily->AmountLeft(), 1) << "a pack never bought has its period's amount";
    EXPECT_TRUE(daily->CanBuyApply(1));
    // Unlike the plain pack's check, this one does weigh the quantity: one is left, so two are
    // refused.
    EXPECT_FALSE(daily->CanBuyApply(2));
    daily->BuyApply(1);
    EXPECT_EQ(daily->AmountLeft(), 0);
    EXPECT_FALSE(daily->CanBuyApply(1));
    // Buying lowers the amount without saving; the save comes with ScheduleNext.
    EXPECT_EQ(saves, 0);
    daily->ScheduleNext();
    EXPECT_EQ(daily->AmountLeft(), 1);
    EXPECT_TRUE(daily->CanBuyApply(1));
    EXPECT_EQ(saves, 1);
}

TEST_F(TimedPackTest, EachKindSchedulesALocalMidnightHeldInUtc) {
    struct Case {
        const char* name;
        const char* type;
        DateTime utcNow;
        int offsetHours;
        DateTime next;  // UTC
    };
    // The next date is the coming local midnight minus the offset. At +02:00, 21:59 UTC is 23:59
    // local, so midnight is a minute away, at 22:00 UTC. At -05:00, 05:00 UTC is already local
    // midnight, and the result is a full day later, never the current moment. Weekly packs aim for
    // Monday: five days on from the Wednesday, one from the Sunday, seven from a Monday.
    const std::vector<Case> cases = {
        {"daily at local 23:59, +02:00", "Store.DailyStoreItemPackData", DateTime(2020, 1, 1, 21, 59, 0, DateTimeKind::Utc), 2,
         DateTime(2020, 1, 1, 22, 0, 0, DateTimeKind::Utc)},
        {"daily at local 00:00, -05:00", "Store.DailyStoreItemPackData", DateTime(2020, 1, 1, 5, 0, 0, DateTimeKind::Utc), -5,
         DateTime(2020, 1, 2, 5, 0, 0, DateTimeKind::Utc)},
        {"monthly on 31 January", "Store.MonthlyStoreItemPackData", DateTime(2020, 1, 31, 18, 30, 15, DateTimeKind::Utc), 0,
         DateTime(2020, 2, 1, 0, 0, 0, DateTimeKind::Utc)},
        {"monthly in December", "Store.MonthlyStoreItemPackData", DateTime(2020, 12, 10, 8, 0, 0, DateTimeKind::Utc), 0,
         DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
        // 2020-01-01 was a Wednesday.
        {"weekly on a Wednesday", "Store.WeeklyStoreItemPackData", DateTime(2020, 1, 1, 12, 0, 0, DateTimeKind::Utc), 0,
         DateTime(2020, 1, 6, 0, 0, 0, DateTimeKind::Utc)},
        {"weekly on a Sunday", "Store.WeeklyStoreItemPackData", DateTime(2020, 1, 5, 23, 0, 0, DateTimeKind::Utc), 0,
         DateTime(2020, 1, 6, 0, 0, 0, DateTimeKind::Utc)},
        {"weekly on a Monday, a week ahead", "Store.WeeklyStoreItemPackData", DateTime(2020, 1, 6, 0, 0, 0, DateTimeKind::Utc), 0,
         DateTime(2020, 1, 13, 0, 0, 0, DateTimeKind::Utc)},
    };
    MakeProfile();
    int version = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the time and the offset must be in place before ScheduleNext, which works out the
        // local day from them.
        SetNow(c.utcNow);
        clock.clock().SetLocalOffsetTicks(System::TimeSpan::FromHours(c.offsetHours).Ticks());
        auto* pack = Pack<Store::TimedStoreItemPackData>(std::string("Timed") + std::to_string(++version), c.type, "{}");
        pack->ScheduleNext();
        EXPECT_EQ(pack->NextAvailableDate(), c.next);
        EXPECT_EQ(pack->NextAvailableDate().Millisecond(), 0);
        EXPECT_EQ(pack->NextAvailableDate().Kind(), DateTimeKind::Utc);
    }
}

TEST_F(TimedPackTest, TheRecordHoldsTheAmountLeftThenTheDateAndAnAbsentAmountReadsZero) {
    MakeProfile();
    auto* weekly = Item<Store::TimedStoreItemPackData>("Weekly");
    weekly->SetNextAvailableDate(At(18, 0));
    auto record = std::dynamic_pointer_cast<SaveObject>(weekly->Save(document));
    ASSERT_NE(record, nullptr);
    // Collected in the record's own order, so the comparison fixes the order of the entries as
    // well as their names.
    std::vector<std::string> keys;
    for (const auto& entry : *record) keys.push_back(std::string(entry.first));
    EXPECT_EQ(keys, (std::vector<std::string>{"AmountLeft", "NextAvailableDate"}));
    EXPECT_EQ(SaveValue::AsInt(record->Get("AmountLeft")), 1);

    // A record that has a date but no amount sets the amount to 0, replacing the 1 the pack held
    // before. Load doesn't fall back to the amount of an unbought pack.
    auto onlyDate = std::make_shared<SaveObject>();
    onlyDate->Set("NextAvailableDate", HVFramework::Core::SaveUtils::SaveDateTime(At(19, 0)));
    weekly->Load(onlyDate, document);
    EXPECT_EQ(weekly->AmountLeft(), 0);
    EXPECT_EQ(weekly->NextAvailableDate(), At(19, 0));
    // A number in place of the object leaves the values of the previous load standing.
    weekly->Load(SaveValue::From(3), document);
    EXPECT_EQ(weekly->AmountLeft(), 0) << "anything but an object loads nothing";
}

TEST_F(TimedPackTest, APackWithoutASavedEntryKeepsOneLeftThroughTheProfilesLoad) {
    auto& p = MakeProfile();
    auto record = std::make_shared<SaveObject>();
    // The section for packs is present but empty. A pack with no entry at all keeps its initial 1,
    // whereas an entry that lacks the amount reads as 0.
    record->Set("StoreItemPackData", std::make_shared<SaveObject>());
    p.Load(record, document);
    EXPECT_EQ(Item<Store::TimedStoreItemPackData>("Weekly")->AmountLeft(), 1);
}

}  // namespace
}  // namespace ProfileTests
