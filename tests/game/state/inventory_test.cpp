/*
 * Checks how an inventory built from an authored record fills, reports, saves and reloads the
 * counts of its items. Each test writes JSON assets to an in-memory source, loads them by name and
 * builds an Inventory from the record that a holder asset carries. The item objects are the shared
 * state: the inventory changes the same ItemData that a load by name returns, so a test can set a
 * count on the item and see the effect through the inventory, or the reverse. An asset that needs
 * other contents is written before anything loads its name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/items/item_data_pack.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using User::Inventory;

namespace GameStateTests {

// Profile data stand-in: an asset holding one authored inventory record.
class InventoryHolder : public Engine::ScriptableObject {
public:
    Inventory::InventoryData data;
    // The name given here is the JSON key of the record, and it turns up in load errors as
    // fields.data.
    static void Reflect(auto& t) { t.Field("data", &InventoryHolder::data); }
};

namespace {

class InventoryTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterItemTypes();
        // This name has to equal the type string that Data() writes into the profile asset.
        Engine::RegisterType<InventoryHolder>("Tests.InventoryHolder");
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        // Asset names and unique ids differ, so a lookup that confused the two would show up in
        // the tests.
        Put("Coins", "CurrencyItemData", R"({"_uniqueId": "soft"})");
        Put("Gems", "CurrencyItemData", R"({"_uniqueId": "hard"})");
        Put("Rifle", "WeaponDatas.WeaponData", R"({"_uniqueId": "rifle"})");
        Put("Stash", "GenericItemData", R"({"_uniqueId": "stash"})");
    }
    // The fields text is pasted in as it is, so it must be a complete JSON object.
    void Put(const std::string& name, const std::string& type, const std::string& fields) {
        source->Set("resources/" + name + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
    }
    ItemData* Item(const std::string& name) { return Engine::Resources::Load<ItemData>(name); }
    // Copies the record out of the loaded holder, so each Inventory takes its own. If the holder
    // does not load, the caller gets an empty record instead of a null dereference.
    Inventory::InventoryData Data(const std::string& json) {
        Put("Profile", "Tests.InventoryHolder", R"({"data": )" + json + "}");
        auto* holder = Engine::Resources::Load<InventoryHolder>("Profile");
        return holder ? holder->data : Inventory::InventoryData{};
    }
    // The order of _items decides both the index order and the key order of a save. Coins has two
    // initial entries, Rifle asks for five, and Gems and Stash have none.
    static constexpr const char* kAll = R"({"_items": ["@Coins", "@Gems", "@Rifle", "@Stash"],
        "_initialItems": [{"_item": "@Coins", "_amount": 1000}, {"_item": "@Rifle", "_amount": 5},
                          {"_item": "@Coins", "_amount": 3}]})";
    std::shared_ptr<Engine::MemorySource> source;
    SaveDocument document;
};

TEST_F(InventoryTest, CreationSetsInitialCountsThroughTheClampWithoutInventoryEvents) {
    Inventory inventory(Data(kAll));
    int events = 0;
    auto c = inventory.ItemAmountChanged.Subscribe([&](ItemData*, int32_t, int32_t) { ++events; });
    ASSERT_EQ(inventory.Count(), 4);
    EXPECT_EQ(inventory[0]->name(), "Coins");
    EXPECT_EQ(Item("Coins")->Amount(), 1000);  // the first entry for an item wins
    // Authored as 5, but a weapon's count stops at 1.
    EXPECT_EQ(Item("Rifle")->Amount(), 1);
    EXPECT_EQ(Item("Gems")->Amount(), 0);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(inventory.FindUniqueId("rifle"), Item("Rifle"));
    // Ids are matched with their case: "Rifle" is the asset's name, not its id.
    EXPECT_EQ(inventory.FindUniqueId("Rifle"), nullptr);

    ItemDataPack pack(inventory, "hard", 7);
    EXPECT_EQ(pack.Item(), Item("Gems"));
    EXPECT_TRUE(pack.Is(Item("Gems")));
    // An id that the inventory cannot resolve leaves the pack without an item, yet the pack keeps
    // its amount.
    ItemDataPack none(inventory, "nothing", 9);
    EXPECT_EQ(none.Item(), nullptr);
    EXPECT_EQ(none.Amount(), 9);
}

TEST_F(InventoryTest, ChangesAreRelayedAfterTheItemsOwnEventsAndTheRelayDiesWithTheInventory) {
    ItemData* rifle = Item("Rifle");
    std::vector<std::string> seen;
    auto a = rifle->LongAmountChanged.Subscribe([&](int64_t, int64_t) { seen.push_back("long"); });
    auto b = rifle->AmountChanged.Subscribe([&](int32_t, int32_t) { seen.push_back("int"); });
    {
        Inventory inventory(Data(kAll));
        // The item's own subscriptions were live while the constructor set the initial count, so
        // anything they recorded is dropped before the change under test.
        seen.clear();
        // Declared after the inventory, so this connection is destroyed before it when the block
        // ends.
        auto c = inventory.ItemAmountChanged.Subscribe([&](ItemData* item, int32_t o, int32_t n) {
            seen.push_back("inventory " + item->name() + " " + std::to_string(o) + ">" + std::to_string(n));
        });
        rifle->SetAmount(0);
        EXPECT_EQ(seen, (std::vector<std::string>{"long", "int", "inventory Rifle 1>0"}));
    }
    // The two subscriptions on the item outlive the block; only the relay should be missing from
    // now on.
    seen.clear();
    rifle->SetAmount(1);  // the inventory is gone: its relay must not run
    EXPECT_EQ(seen, (std::vector<std::string>{"long", "int"}));
}

TEST_F(InventoryTest, TheRecordRoundTripsExactSixtyFourBitCountsAndLoadsSilently) {
    Inventory inventory(Data(kAll));
    Item("Stash")->SetLongAmount(2'147'483'647);
    Item("Gems")->SetLongAmount(55);
    auto record = std::dynamic_pointer_cast<SaveObject>(inventory.Save(document));
    ASSERT_TRUE(record);
    auto items = std::dynamic_pointer_cast<SaveObject>(record->Get("Items"));
    ASSERT_TRUE(items);
    std::vector<std::string> keys;
    // The keys follow _items. Sorted keys would have put "hard" before "soft".
    for (auto& [k, v] : *items) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"soft", "hard", "rifle", "stash"}));

    // The record is turned into text before the counts are zeroed, so the values checked below can
    // only come from the decoded bytes.
    std::string bytes = record->ToBase64String();
    for (auto& ref : inventory.Items()) ref->SetLongAmount(0);
    int events = 0;
    // Subscribed after the zeroing, so the counter sees the load alone. It stays at 0 although all
    // four counts change.
    auto c = inventory.ItemAmountChanged.Subscribe([&](ItemData*, int32_t, int32_t) { ++events; });
    inventory.Load(SaveObject::FromBase64String(bytes), document);
    EXPECT_EQ(Item("Coins")->LongAmount(), 1000);
    EXPECT_EQ(Item("Gems")->LongAmount(), 55);
    EXPECT_EQ(Item("Rifle")->LongAmount(), 1);
    EXPECT_EQ(Item("Stash")->LongAmount(), 2'147'483'647);
    EXPECT_EQ(events, 0);

    // An item of unbounded count keeps an exact count far beyond what a binary64 number holds.
    ItemData big;
    // This is 2^53 + 1. A trip through a double would round it to 9007199254740992, one too few.
    big.SetLongAmount(9'007'199'254'740'993);
    auto bigRecord = std::dynamic_pointer_cast<SaveObject>(big.Save(document));
    ItemData back;
    back.Load(SaveObject::FromBase64String(bigRecord->ToBase64String()), document);
    EXPECT_EQ(back.LongAmount(), 9'007'199'254'740'993);
}

TEST_F(InventoryTest, OlderOrDamagedRecordsLoadWhatTheyCanAndSkipUnknownIds) {
    Inventory inventory(Data(kAll));
    // Builds a saved item entry, leaving out a field whose argument is empty. LongAmount is stored
    // as text and Amount as a number.
    auto entry = [](std::optional<std::string> longAmount, std::optional<int> amount) {
        auto o = std::make_shared<SaveObject>();
        if (longAmount) o->Set("LongAmount", *longAmount);
        if (amount) o->Set("Amount", *amount);
        return o;
    };
    auto items = std::make_shared<SaveObject>();
    items->Set("ghost", entry("77", 77));
    items->Set("hard", entry(std::nullopt, 12));  // written before 64-bit counts existed
    // A string where an entry record belongs is passed over, so the rifle keeps the 1 it got at
    // creation.
    items->Set("rifle", SaveValue::From("not a record"));
    auto record = std::make_shared<SaveObject>();
    record->Set("Items", items);
    inventory.Load(record, document);
    EXPECT_EQ(Item("Gems")->LongAmount(), 12);
    EXPECT_EQ(Item("Rifle")->LongAmount(), 1);
    // Coins has no entry in the record, and loading leaves such an item at its count instead of
    // zeroing it.
    EXPECT_EQ(Item("Coins")->LongAmount(), 1000);

    // A null value, a number and a record without "Items" each change nothing, so Gems stays at
    // the 12 loaded above.
    for (SaveValuePtr bad : {SaveValuePtr{}, SaveValue::From(4), std::static_pointer_cast<SaveValue>(std::make_shared<SaveObject>())}) {
        inventory.Load(bad, document);
        EXPECT_EQ(Item("Gems")->LongAmount(), 12);
    }
    // The next save writes every item whole.
    auto saved = std::dynamic_pointer_cast<SaveObject>(inventory.Save(document));
    auto savedItems = std::dynamic_pointer_cast<SaveObject>(saved->Get("Items"));
    EXPECT_EQ(savedItems->Count(), 4u);
    EXPECT_FALSE(savedItems->Has("ghost"));
}

// An item that took a new id still reads what was saved under its old one (and rewards naming it), an
// entry under the present id wins over one under the old, and the next save writes the present id only.
TEST_F(InventoryTest, AnItemFindsWhatWasSavedUnderItsFormerId) {
    // Replaces the fixture's Gems before anything loads it; "hard" is now a former id.
    Put("Gems", "CurrencyItemData", R"({"_uniqueId": "gems_v2", "_formerUniqueIds": ["hard"]})");
    Inventory inventory(Data(kAll));
    EXPECT_EQ(inventory.FindUniqueId("hard"), Item("Gems"));
    EXPECT_EQ(inventory.FindUniqueId("gems_v2"), Item("Gems"));
    EXPECT_EQ(inventory.FindUniqueId(""), nullptr);
    auto entry = [](const char* amount) {
        auto o = std::make_shared<SaveObject>();
        o->Set("LongAmount", std::string(amount));
        return o;
    };
    struct Case {
        const char* what;
        bool former, present;
        int64_t loaded;
    };
    // With both entries present the result is 60, not 25 and not the sum of 85.
    const Case cases[] = {{"an old save", true, false, 25}, {"both ids", true, true, 60}, {"a new save", false, true, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the 60 left by the second case would satisfy the third even if
        // nothing were loaded.
        Item("Gems")->SetLongAmount(0);
        auto items = std::make_shared<SaveObject>();
        if (c.former) items->Set("hard", entry("25"));
        if (c.present) items->Set("gems_v2", entry("60"));
        auto record = std::make_shared<SaveObject>();
        record->Set("Items", items);
        inventory.Load(record, document);
        EXPECT_EQ(Item("Gems")->LongAmount(), c.loaded);
        auto saved = std::dynamic_pointer_cast<SaveObject>(std::dynamic_pointer_cast<SaveObject>(inventory.Save(document))->Get("Items"));
        EXPECT_TRUE(saved->Has("gems_v2"));
        EXPECT_FALSE(saved->Has("hard"));
    }
}

TEST_F(InventoryTest, TwoItemsWithOneIdAreOneErrorAndTheFirstIsFoundLoadedAndSaved) {
    Put("Coins2", "CurrencyItemData", R"({"_uniqueId": "soft"})");
    // Announced before the constructor runs, because building the inventory is what reports the
    // clash.
    TestSupport::ExpectError(R"(inventory: items Coins and Coins2 share the unique id "soft"; Coins is the one found and loaded)");
    Inventory inventory(Data(R"({"_items": ["@Coins", "@Coins2"]})"));
    EXPECT_EQ(inventory.FindUniqueId("soft"), Item("Coins"));
    // A value of its own shows whether the load touches the second item: it must still be 8 after
    // "soft" brings 40.
    Item("Coins2")->SetLongAmount(8);
    auto items = std::make_shared<SaveObject>();
    auto seed = std::make_shared<SaveObject>();
    auto rec = std::make_shared<SaveObject>();
    rec->Set("LongAmount", std::string("40"));
    items->Set("soft", rec);
    seed->Set("Items", items);
    inventory.Load(seed, document);
    EXPECT_EQ(Item("Coins")->LongAmount(), 40);
    EXPECT_EQ(Item("Coins2")->LongAmount(), 8);
    auto saved = std::dynamic_pointer_cast<SaveObject>(std::dynamic_pointer_cast<SaveObject>(inventory.Save(document))->Get("Items"));
    // The shared id has room for one entry, and it holds the 40 of Coins, not the 8 of Coins2.
    EXPECT_EQ(SaveValue::AsString(std::dynamic_pointer_cast<SaveObject>(saved->Get("soft"))->Get("LongAmount")), "40");
}

TEST_F(InventoryTest, AMalformedAuthoredInventoryIsOneErrorNamingFileAndField) {
    TestSupport::ExpectError(R"(resources/Profile.json: fields.data: _initialItems: item 0: _amount: expected an integer)");
    // Only the amount is wrong, yet the well-formed _items list comes back empty too: one bad
    // field costs the whole record.
    auto data = Data(R"({"_items": ["@Coins"], "_initialItems": [{"_item": "@Coins", "_amount": "lots"}]})");
    EXPECT_TRUE(data.Items().empty());
    EXPECT_TRUE(data.InitialItems().empty());
}

}  // namespace
}  // namespace GameStateTests
