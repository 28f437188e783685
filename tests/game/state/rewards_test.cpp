/*
 * Checks the arithmetic, loading, saving and granting of rewards. Info values are scaled and added
 * as plain values, RewardsData reads them from JSON resources, and the Reward list goes through
 * save values and back. The fixture registers the types, adds an in-memory source and builds an
 * inventory of two items, which the reward classes use to turn saved ids into items.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/rewards/reward.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using Info = RewardsData::Info;

namespace {

class RewardsTest : public TestSupport::EngineTest {
protected:
    // Order matters: the types must be registered and the source added before Item can load
    // anything, and the inventory is built last from the loaded items.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterItemTypes();
        RegisterRewardTypes();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        // Resource names are upper case and unique ids lower case, so a mix-up shows: JSON
        // references such as @B use the name, while saves and lookups by id use "b".
        Put("A", "GenericItemData", R"({"_uniqueId": "a"})");
        Put("B", "GenericItemData", R"({"_uniqueId": "b", "_maxQuantity": 10})");
        User::Inventory::InventoryData data;
        data._items = {Item("A"), Item("B")};
        inventory = std::make_unique<User::Inventory>(std::move(data));
    }
    void Put(const std::string& name, const std::string& type, const std::string& fields) {
        source->Set("resources/" + name + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
    }
    // The tests rely on repeated loads of a name giving the same object. They compare pointers and
    // read amounts that were changed through an earlier pointer.
    ItemData* Item(const std::string& name) { return Engine::Resources::Load<ItemData>(name); }
    std::shared_ptr<Engine::MemorySource> source;
    std::unique_ptr<User::Inventory> inventory;
    SaveDocument document;
};

TEST_F(RewardsTest, ScalingRoundsEachCurrencyItsOwnWayAndDropsPacksAndTournamentCurrency) {
    struct Case {
        Info in;
        double factor;
        int64_t soft, abSoft;
        int32_t hard, energy, xp;
    };
    auto make = [](int64_t soft, int64_t ab, int32_t hard, int32_t energy, int32_t xp) {
        Info i(soft, ab, hard, energy, xp);
        // A nonzero value in every case makes the later check for 0 prove that scaling drops this
        // currency.
        i.SetPVPCurrency(9);
        return i;
    };
    // Ties show the rounding. Hard currency goes to the even neighbour: 2.5 gives 2, 3.5 gives 4,
    // -1.5 gives -2. Energy of 1.5 gives 1. XP rounds down, so 3.5 gives 3 and -2.5 gives -3. The
    // second soft amount drops from 2,500,500 to 2,500,000 when halved, yet stays 999,999 at
    // factor 1. Results beyond the type's range stop at its maximum.
    const Case cases[] = {
        {make(1'234'567, 0, 5, 3, 7), 0.5, 617'284, 0, 2, 1, 3},
        {make(0, 2'500'500 * 2, 7, 0, 0), 0.5, 0, 2'500'000, 4, 0, 0},
        {make(999'999, 999'999, 1, 9, 9), 1.0, 999'999, 999'999, 1, 9, 9},
        {make(10, 0, 3, -3, 5), -0.5, -5, 0, -2, 1, -3},
        {make(std::numeric_limits<int64_t>::max(), 0, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 1), 4.0,
         std::numeric_limits<int64_t>::max(), 0, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.in.SoftCurrency()) + " x " + std::to_string(c.factor));
        Info r = c.in * c.factor;
        EXPECT_EQ(r.SoftCurrency(), c.soft);
        EXPECT_EQ(r.RawABSoftCurrency(), c.abSoft);
        EXPECT_EQ(r.HardCurrency(), c.hard);
        EXPECT_EQ(r.Energy(), c.energy);
        EXPECT_EQ(r.XP(), c.xp);
        EXPECT_EQ(r.PVPCurrency(), 0);
        EXPECT_FALSE(r.Items().has_value());
        EXPECT_EQ(c.in.PVPCurrency(), 9);
    }
    // With four arguments the second is hard currency; the five-argument form used above has the
    // other soft amount there.
    Info seven(0, 7, 0, 0);
    EXPECT_EQ((seven * int64_t{2}).HardCurrency(), 14);
    EXPECT_EQ((seven * 0.5f).HardCurrency(), 4);
}

TEST_F(RewardsTest, AddingMergesTheRightPacksIntoCopiesAndLeavesBothOperandsAlone) {
    Info left(10, 0, 0, 0);
    // Two packs of the same item show that a merge goes into the first match only: 2 + 3 gives 5,
    // the pack of 1 stays separate, and the unmatched B pack is appended.
    left.SetItems(std::vector<ItemDataPack>{{Item("A"), 2}, {Item("A"), 1}});
    Info right(5, 1, 2, 3);
    right.SetPVPCurrency(7);
    right.SetItems(std::vector<ItemDataPack>{{Item("A"), 3}, {Item("B"), 1}});
    Info sum = left + right;
    EXPECT_EQ(sum.SoftCurrency(), 15);
    EXPECT_EQ(sum.HardCurrency(), 1);
    EXPECT_EQ(sum.Energy(), 2);
    EXPECT_EQ(sum.XP(), 3);
    EXPECT_EQ(sum.PVPCurrency(), 0);
    ASSERT_TRUE(sum.Items());
    std::vector<std::pair<std::string, int64_t>> packs;
    for (auto& p : *sum.Items()) packs.emplace_back(p.Item()->UniqueId(), p.Amount());
    EXPECT_EQ(packs, (std::vector<std::pair<std::string, int64_t>>{{"a", 5}, {"a", 1}, {"b", 1}}));
    // The merged amount must land in a copy, or the left operand's pack would now read 5.
    EXPECT_EQ((*left.Items())[0].Amount(), 2);
    EXPECT_EQ((*right.Items())[0].Amount(), 3);

    // A sum has a pack list even when neither operand had one, so the result is empty rather than
    // absent.
    Info none = Info() + Info();
    ASSERT_TRUE(none.Items());
    EXPECT_TRUE(none.Items()->empty());

    // Sums stop at the maximum of each field's type instead of wrapping to a negative amount.
    Info big(std::numeric_limits<int64_t>::max(), std::numeric_limits<int32_t>::max(), 0, 0);
    Info overflow = big + big;
    EXPECT_EQ(overflow.SoftCurrency(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(overflow.HardCurrency(), std::numeric_limits<int32_t>::max());
}

TEST_F(RewardsTest, AnAuthoredBundleKeepsAbsentPacksAbsentAndReportsABadField) {
    Put("Prize", "RewardsData", R"({"_reward": {"_softCurrency": 100, "_hardCurrency": 2, "_items": [{"_item": "@B", "_amount": 4}]}})");
    Put("Plain", "RewardsData", R"({"_reward": {"_xp": 30}})");
    auto* prize = Engine::Resources::Load<RewardsData>("Prize");
    auto* plain = Engine::Resources::Load<RewardsData>("Plain");
    ASSERT_TRUE(prize && plain);
    EXPECT_EQ(prize->Reward().SoftCurrency(), 100);
    ASSERT_TRUE(prize->Reward().Items());
    EXPECT_EQ((*prize->Reward().Items())[0].Item(), Item("B"));
    EXPECT_EQ(plain->Reward().XP(), 30);
    EXPECT_FALSE(plain->Reward().Items());

    Put("Bad", "RewardsData", R"({"_reward": {"_softCurrency": 100, "_items": [{"_item": "@Nope"}]}})");
    // The expected error is declared before the load that reports it. Its text gives the path down
    // to the entry that failed.
    TestSupport::ExpectError(R"(resources/Bad.json: fields._reward: _items: item 0: _item: no resource "Nope")");
    auto* bad = Engine::Resources::Load<RewardsData>("Bad");
    ASSERT_NE(bad, nullptr);
    // One unresolved item discards the whole reward, including the valid 100, but the resource
    // itself still loads.
    EXPECT_EQ(bad->Reward().SoftCurrency(), 0);
}

TEST_F(RewardsTest, ARewardListRoundTripsAndKeepsItsEntriesOnAnEmptyOrForeignRecord) {
    Kestrova::Data::Reward reward(*inventory, Item("A"), 5);
    reward.Rewards().emplace_back(Item("B"), 3);
    // An entry without an item has no id to save, so three entries give a saved count of 2.
    reward.Rewards().emplace_back(nullptr, 8);
    auto saved = std::dynamic_pointer_cast<SaveArray>(reward.Save(document));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->Count(), 2);
    auto first = std::dynamic_pointer_cast<SaveObject>(saved->At(0));
    EXPECT_EQ(SaveValue::AsString(first->Get("Id")), "a");
    EXPECT_EQ(SaveValue::AsInt(first->Get("Amount")), 5);

    // The new list starts with the inventory alone, and Load uses it to turn the id "b" back into
    // the same item object.
    Kestrova::Data::Reward back(*inventory);
    back.Load(saved, document);
    ASSERT_EQ(back.Rewards().size(), 2u);
    EXPECT_EQ(back.Rewards()[1].Item(), Item("B"));
    EXPECT_EQ(back.Rewards()[1].Amount(), 3);

    // An empty array and a value that is not an array both leave the two current entries in place.
    back.Load(std::make_shared<SaveArray>(), document);
    back.Load(SaveValue::From("x"), document);
    EXPECT_EQ(back.Rewards().size(), 2u);

    // A non-empty array does replace the list, even if nothing in it can be used: the unknown id
    // and the bare number are both dropped, which leaves no entries.
    auto foreign = std::make_shared<SaveArray>();
    auto ghost = std::make_shared<SaveObject>();
    ghost->Set("Id", std::string("ghost"));
    ghost->Set("Amount", 5);
    foreign->Add(std::static_pointer_cast<SaveValue>(ghost));
    foreign->Add(7);
    back.Load(foreign, document);
    EXPECT_TRUE(back.Rewards().empty());
}

TEST_F(RewardsTest, ApplyingAGrantAddsToTheFullCountThroughTheItemsClamp) {
    ItemData unbounded;  // a count past the 32-bit view must not be cut down to it
    // This is 2 to the power 32, whose low 32 bits are zero, so a grant through a 32-bit count
    // would lose it and end near 5.
    unbounded.SetLongAmount(4'294'967'296);
    Kestrova::Data::Reward::RewardItem grant(&unbounded, 5);
    grant.Apply();
    EXPECT_EQ(unbounded.LongAmount(), 4'294'967'301);
    // Item b has a maximum quantity of 10, so a grant of 50 ends at 10.
    Kestrova::Data::Reward::RewardItem capped(Item("B"), 50);
    capped.Apply();
    EXPECT_EQ(Item("B")->LongAmount(), 10);
    // Applying a grant without an item must do nothing rather than dereference null.
    Kestrova::Data::Reward::RewardItem(nullptr, 3).Apply();

    RewardItemData byId(*inventory, "b", 2);
    EXPECT_EQ(byId.GetItemData(), Item("B"));
    // An unknown id finds no item, but the id text is kept.
    RewardItemData missing(*inventory, "zzz", 2);
    EXPECT_EQ(missing.GetItemData(), nullptr);
    EXPECT_EQ(missing.ItemDataId(), "zzz");
    // Built from a null item, the amount of 4 is dropped to 0 and the id is empty.
    RewardItemData empty(nullptr, 4);
    EXPECT_EQ(empty.Amount(), 0);
    EXPECT_EQ(empty.ItemDataId(), "");
}

}  // namespace
