/*
 * Checks how item data keeps a 64-bit count behind a 32-bit view. Writes clamp into the item
 * kind's range, additions saturate instead of overflowing, events report real changes, and the
 * count survives a save and load. The fixture registers the item types and an in-memory content
 * source. Tests that need a limit or a title write a small JSON record there through Asset and
 * load it back, while a plain ItemData on the stack stands for an item without a limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/items/item_kinds.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;

namespace {

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

class LongItemDataTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The JSON records name their type by string, so the types are registered before a test
        // loads its first asset.
        RegisterItemTypes();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }
    // Stores the record under "resources/Gems.json" and loads it as "Gems". The fields text is
    // spliced in unescaped, so it must be a complete JSON object, "{}" at the least.
    template <class T>
    T* Asset(const std::string& name, const std::string& type, const std::string& fields) {
        source->Set("resources/" + name + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
        return Engine::Resources::Load<T>(name);
    }
    std::shared_ptr<Engine::MemorySource> source;
    SaveDocument document;
};

TEST_F(LongItemDataTest, WritesClampIntoTheKindsRangeAndTheThirtyTwoBitViewWraps) {
    auto* coins = Asset<CurrencyItemData>("Coins", "CurrencyItemData", R"({"_uniqueId": "soft"})");
    auto* gems = Asset<GenericItemData>("Gems", "GenericItemData", R"({"_uniqueId": "g", "_maxQuantity": 3})");
    auto* power = Asset<GenericItemData>("Power", "GenericItemData", R"({"_uniqueId": "p"})");
    auto* rifle = Asset<WeaponDatas::WeaponData>("Rifle", "WeaponDatas.WeaponData", R"({"_uniqueId": "w"})");
    ItemData plain;
    ASSERT_TRUE(coins && gems && power && rifle);
    // The stored column is the full count after clamping; the amount column is its low 32 bits
    // read as a signed number.
    struct Case {
        ItemData* item;
        int64_t write;
        int64_t stored;
        int32_t amount;
    };
    // 4'294'967'296 is 2^32, whose low 32 bits are all zero, so Amount reads 0 while the count is
    // kept whole. 2^31 sets just the sign bit and reads as the smallest int32, and the 64-bit
    // maximum reads as -1. Power authors no _maxQuantity and stops at the int32 maximum.
    const Case cases[] = {
        {&plain, -5, 0, 0},
        {coins, -5, 0, 0},
        {coins, 100'000'000, 99'999'999, 99'999'999},
        {coins, kMax64, 99'999'999, 99'999'999},
        {gems, 7, 3, 3},
        {power, kMax64, 2'147'483'647, 2'147'483'647},
        {rifle, 5, 1, 1},
        {&plain, 4'294'967'296, 4'294'967'296, 0},
        {&plain, 2'147'483'648, 2'147'483'648, std::numeric_limits<int32_t>::min()},
        {&plain, kMax64, kMax64, -1},
        {&plain, std::numeric_limits<int64_t>::min(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.write) + " to " + c.item->name());
        c.item->SetLongAmount(c.write);
        EXPECT_EQ(c.item->LongAmount(), c.stored);
        EXPECT_EQ(c.item->Amount(), c.amount);
    }
    // A negative 32-bit write widens with its sign and stores 0.
    coins->SetAmount(-1);
    EXPECT_EQ(coins->LongAmount(), 0);

    // The plain item's -1 equals the low 32 bits of the 64-bit maximum its writes can reach, so
    // MaxQuantity cannot serve as an upper bound for it.
    const std::pair<ItemData*, int32_t> maxima[] = {{&plain, -1}, {coins, 99'999'999}, {gems, 3}, {rifle, 1}};
    for (auto [item, max] : maxima) EXPECT_EQ(item->MaxQuantity(), max) << item->name();
}

TEST_F(LongItemDataTest, AdditionsAndCanAddNeverOverflowAtTheMaximum) {
    ItemData plain;
    // Leaves room for exactly 2 more.
    plain.SetLongAmount(kMax64 - 2);
    int64_t exceeded = 0;
    EXPECT_FALSE(plain.CanAdd(kMax64, exceeded));
    // The excess is count + added - maximum, here (max - 2) + max - max. Adding first would
    // overflow a signed 64-bit integer, which is undefined behaviour.
    EXPECT_EQ(exceeded, kMax64 - 2);
    EXPECT_TRUE(plain.CanAdd(2, exceeded));
    // A successful check writes 0, replacing the excess left by the call before.
    EXPECT_EQ(exceeded, 0);
    plain.AddLongAmount(kMax64);
    EXPECT_EQ(plain.LongAmount(), kMax64);
    EXPECT_TRUE(plain.isMaxedOut());
    // The maximum plus the minimum is -1, which clamps to 0.
    plain.AddLongAmount(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(plain.LongAmount(), 0);
    EXPECT_FALSE(plain.Owend());

    auto* gems = Asset<GenericItemData>("Gems", "GenericItemData", R"({"_maxQuantity": 3})");
    gems->SetLongAmount(3);
    EXPECT_TRUE(gems->isMaxedOut());
    EXPECT_FALSE(gems->CanAdd(1, exceeded));
    EXPECT_EQ(exceeded, 1);
    // Adding nothing fits even when the item is full.
    EXPECT_TRUE(gems->CanAdd(0));
}

TEST_F(LongItemDataTest, OneChangeRaisesTheLongEventThenTheShortOneAndAnUnchangedWriteNothing) {
    ItemData item;
    std::vector<std::string> seen;
    // Reading the count inside the handler proves that the new value is already stored when the
    // event is raised.
    auto a = item.LongAmountChanged.Subscribe([&](int64_t o, int64_t n) {
        seen.push_back("long " + std::to_string(o) + ">" + std::to_string(n) + " at " + std::to_string(item.LongAmount()));
    });
    auto b = item.AmountChanged.Subscribe([&](int32_t o, int32_t n) { seen.push_back("int " + std::to_string(o) + ">" + std::to_string(n)); });
    item.SetLongAmount(4'294'967'297);
    // The same value again adds no entry to the list.
    item.SetLongAmount(4'294'967'297);
    EXPECT_EQ(seen, (std::vector<std::string>{"long 0>4294967297 at 4294967297", "int 0>1"}));
}

TEST_F(LongItemDataTest, TheRecordKeepsTheExactCountAndReadsOlderShapesWithoutEvents) {
    ItemData item;
    // The sum is 2^32 + 5, so the exact count goes into the record as text while Amount keeps just
    // the 5.
    item.SetLongAmount(4'294'967'296 + 5);
    auto record = std::dynamic_pointer_cast<SaveObject>(item.Save(document));
    ASSERT_TRUE(record);
    std::vector<std::string> keys;
    for (auto& [k, v] : *record) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"LongAmount", "Amount"}));
    EXPECT_EQ(SaveValue::AsString(record->Get("LongAmount")), "4294967301");
    EXPECT_EQ(SaveValue::AsInt(record->Get("Amount")), 5);
    ItemData copy;
    copy.Load(record, document);
    // The count comes from LongAmount; Amount alone would have given 5.
    EXPECT_EQ(copy.LongAmount(), 4'294'967'301);

    auto* coins = Asset<CurrencyItemData>("Coins", "CurrencyItemData", "{}");
    int events = 0;
    auto c = coins->LongAmountChanged.Subscribe([&](int64_t, int64_t) { ++events; });
    auto make = [](std::vector<std::pair<std::string, SaveValuePtr>> entries) {
        auto o = std::make_shared<SaveObject>();
        for (auto& [k, v] : entries) o->Set(k, v);
        return o;
    };
    struct Case {
        SaveValuePtr record;
        int64_t expected;
    };
    // A record without LongAmount falls back to Amount, one with neither gives 0, and loaded
    // counts clamp like written ones: 500000000 becomes 99'999'999 and -40 becomes 0.
    const Case cases[] = {
        {make({{"LongAmount", SaveValue::From("123")}, {"Amount", SaveValue::From(5)}}), 123},
        {make({{"Amount", SaveValue::From(7)}}), 7},
        {make({}), 0},
        {make({{"LongAmount", SaveValue::From("500000000")}}), 99'999'999},
        {make({{"LongAmount", SaveValue::From("-40")}}), 0},
        {make({{"LongAmount", SaveValue::From(9)}}), 0},  // a number where text belongs reads as no text
    };
    for (const Case& k : cases) {
        coins->SetLongAmount(42);
        // Setting 42 raises the event itself, so the counter is cleared after it and before the
        // load.
        events = 0;
        coins->Load(k.record, document);
        EXPECT_EQ(coins->LongAmount(), k.expected) << k.record->ToString();
        EXPECT_EQ(events, 0);
    }
    // A value that is not an object, or no value, leaves the count as it was rather than resetting
    // it.
    coins->SetLongAmount(42);
    coins->Load(SaveValue::From(3), document);
    coins->Load(nullptr, document);
    EXPECT_EQ(coins->LongAmount(), 42);

    TestSupport::ExpectError(R"(item Coins: saved LongAmount is not a decimal count (value "12x"), using Amount)");
    // Text that is present but not a number is logged, and then Amount supplies the 6.
    coins->Load(make({{"LongAmount", SaveValue::From("12x")}, {"Amount", SaveValue::From(6)}}), document);
    EXPECT_EQ(coins->LongAmount(), 6);
}

TEST_F(LongItemDataTest, UnloadingResetsTheCountAndDropsOnlyTheLongSubscribers) {
    auto* coins = Asset<CurrencyItemData>("Coins", "CurrencyItemData", R"({"_title": "COINS", "_uniqueId": "soft"})");
    EXPECT_EQ(coins->Title(), "COINS");
    EXPECT_EQ(coins->UniqueId(), "soft");
    int longs = 0, shorts = 0;
    auto a = coins->LongAmountChanged.Subscribe([&](int64_t, int64_t) { ++longs; });
    auto b = coins->AmountChanged.Subscribe([&](int32_t, int32_t) { ++shorts; });
    coins->SetLongAmount(10);
    coins->OnDisable();
    EXPECT_EQ(coins->LongAmount(), 0);
    coins->SetLongAmount(3);
    // The one long event is the write of 10. The short subscriber saw 10 and 3, so the reset to 0
    // raised no event.
    EXPECT_EQ(longs, 1);
    EXPECT_EQ(shorts, 2);
}

TEST_F(LongItemDataTest, AMalformedAuthoredFieldIsOneErrorAndKeepsItsDefault) {
    TestSupport::ExpectError(R"(resources/Bad.json: fields._maxQuantity: expected an integer (value "many"))");
    auto* bad = Asset<GenericItemData>("Bad", "GenericItemData", R"({"_uniqueId": "b", "_maxQuantity": "many"})");
    ASSERT_NE(bad, nullptr);
    // Only the malformed field falls back to its default; the id beside it is still read.
    EXPECT_EQ(bad->LongMaxQuantity(), 2'147'483'647);
    EXPECT_EQ(bad->UniqueId(), "b");
}

}  // namespace
