// The store's saved record: its keys, its orders' keys, and what a load keeps and drops.
#include <gtest/gtest.h>

#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "tests/store/store_fixture.hpp"

namespace StoreTests {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using Store::BuyResult;
using Store::Currency;
using System::TimeSpan;

namespace {
// Checks the store's saved record in both directions: what Save writes after a purchase, what Load
// makes of records built by hand, and a purchase that lives through an engine restart. Hand-made
// records go into a second store, where a test registers its items before Load because entries
// with an unknown item id are dropped. Keys gives an object's names in the order it iterates them,
// so a comparison also fails when names change places.
std::vector<std::string> Keys(const SaveObject& object) {
    std::vector<std::string> keys;
    for (const auto& entry : object) keys.push_back(std::string(entry.first));
    return keys;
}
}  // namespace

class StoreRecordTest : public StoreTest {
protected:
    // A second store beside the hub's, empty, for loading records into.
    Store::Store& FreshStore() {
        Engine::GameObject* go = Engine::GameObject::Create("Loaded store");
        return *go->AddComponent<Store::Store>();
    }
    SaveDocument document;
};

TEST_F(StoreRecordTest, TheRecordWritesItsListsAndEachOrderUnderTheirNamesInOrder) {
    TestItem& item = Item("delayed");
    item.soft = 10;
    item.delivery = std::chrono::minutes(60);
    std::optional<BuyResult> last;
    store->Buy(&item, Into(last), Currency::Soft, 3);
    // Gives ReducedTime a value other than zero to write; 30 of the 60 minutes remain, so IsReady
    // is still false.
    store->PendingOrders().front()->SetReducedTimeSpan(TimeSpan::FromMinutes(30));

    auto record = std::dynamic_pointer_cast<SaveObject>(store->Save(document));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Keys(*record),
              (std::vector<std::string>{"PendingOrders", "IapNonConsumableLog", "PurchaseHistory", "GrantedTransactions"}));
    auto orders = std::dynamic_pointer_cast<SaveArray>(record->Get("PendingOrders"));
    ASSERT_NE(orders, nullptr);
    ASSERT_EQ(orders->Count(), 1);
    auto order = std::dynamic_pointer_cast<SaveObject>(orders->At(0));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(Keys(*order), (std::vector<std::string>{"BoughtTime", "Item", "Quantity", "IsReady", "ReducedTime"}));
    EXPECT_EQ(SaveValue::AsString(order->Get("Item")), "delayed");
    EXPECT_EQ(SaveValue::AsInt(order->Get("Quantity")), 3);
    EXPECT_FALSE(SaveValue::AsBool(order->Get("IsReady")));
    // Equal to the tick because the fake clock has not been advanced since the purchase.
    EXPECT_EQ(HVFramework::Core::SaveUtils::LoadDateTime(order->Get("BoughtTime")), Now());
    EXPECT_EQ(HVFramework::Core::SaveUtils::LoadTimeSpan(order->Get("ReducedTime")), TimeSpan::FromMinutes(30));
}

TEST_F(StoreRecordTest, ALoadKeepsKnownItemsOrdersAndTextsAndDropsWhatTheGameNoLongerSells) {
    TestItem& kept = Item("kept");
    kept.delivery = std::chrono::minutes(60);
    TestItem& logged = Item("logged");
    auto record = std::make_shared<SaveObject>();
    auto orders = std::make_shared<SaveArray>();
    auto order = std::make_shared<SaveObject>();
    // Bought 61 minutes ago with a delivery of 60, so the wait ended a minute before the load. The
    // order carries no IsReady, so the load has to work it out.
    order->Set("BoughtTime", HVFramework::Core::SaveUtils::SaveDateTime(Now() - TimeSpan::FromMinutes(61)));
    order->Set("Item", "kept");
    order->Set("Quantity", 2);
    orders->Add(order);
    // Two entries that must be dropped without stopping the load: an order whose item is not
    // registered, and a text where an object belongs.
    auto gone = std::make_shared<SaveObject>();
    gone->Set("Item", "removed_from_the_game");
    gone->Set("Quantity", 1);
    orders->Add(gone);
    orders->Add(std::string("not an order"));
    record->Set("PendingOrders", orders);
    auto log = std::make_shared<SaveArray>();
    log->Add("logged");
    log->Add("unknown");
    record->Set("IapNonConsumableLog", log);
    auto history = std::make_shared<SaveArray>();
    history->Add("first");
    // An empty text is not kept, so the history holds one entry after the load and again after
    // saving.
    history->Add("");
    record->Set("PurchaseHistory", history);
    auto granted = std::make_shared<SaveArray>();
    granted->Add("T7");
    record->Set("GrantedTransactions", granted);

    Store::Store& loaded = FreshStore();
    loaded.Register(kept);
    loaded.Register(logged);
    loaded.Load(record, document);
    ASSERT_EQ(loaded.PendingOrders().size(), 1u) << "orders of unknown items, and no orders, are dropped";
    const auto& restored = loaded.PendingOrders().front();
    // Compared by address: the order points at the registered item itself, not at a copy, so the
    // item has to outlive the store's use of it.
    EXPECT_EQ(restored->Item(), &kept);
    EXPECT_EQ(restored->Quantity(), 2);
    EXPECT_TRUE(restored->IsReady()) << "brought up to date at the load";
    EXPECT_EQ(loaded.IapNonConsumableLog(), (std::vector<Store::IBuyable*>{&logged}));
    EXPECT_EQ(loaded.PurchaseHistory(), (std::set<std::string>{"first"}));
    EXPECT_TRUE(loaded.IsGranted("T7"));

    // Written back as it came (the unknown log entry had no item to keep).
    auto again = std::dynamic_pointer_cast<SaveObject>(loaded.Save(document));
    auto againLog = std::dynamic_pointer_cast<SaveArray>(again->Get("IapNonConsumableLog"));
    ASSERT_EQ(againLog->Count(), 1);
    EXPECT_EQ(SaveValue::AsString(againLog->At(0)), "logged");
    EXPECT_EQ(std::dynamic_pointer_cast<SaveArray>(again->Get("PurchaseHistory"))->Count(), 1);
}

TEST_F(StoreRecordTest, AnOrderSavedWithoutItsBoughtTimeCountsFromTheLoad) {
    TestItem& item = Item("delayed");
    item.delivery = std::chrono::minutes(60);
    auto record = std::make_shared<SaveObject>();
    auto orders = std::make_shared<SaveArray>();
    auto order = std::make_shared<SaveObject>();
    // With BoughtTime missing, the load's own time is used and the full 60 minutes start anew.
    // With Quantity missing, the order is kept with 0, not 1.
    order->Set("Item", "delayed");
    orders->Add(order);
    record->Set("PendingOrders", orders);
    Store::Store& loaded = FreshStore();
    loaded.Register(item);
    loaded.Load(record, document);
    ASSERT_EQ(loaded.PendingOrders().size(), 1u);
    EXPECT_EQ(loaded.PendingOrders().front()->BoughtTime(), Now());
    EXPECT_EQ(loaded.PendingOrders().front()->Quantity(), 0);
}

TEST_F(StoreRecordTest, ValuesOfTheWrongKindLoadNothing) {
    Store::Store& loaded = FreshStore();
    loaded.Load(SaveValue::From(std::string("not a record")), document);
    auto record = std::make_shared<SaveObject>();
    record->Set("PendingOrders", 3);
    // A bare text is not read as a list of one, so T1 does not count as granted.
    record->Set("GrantedTransactions", "T1");
    loaded.Load(record, document);
    EXPECT_TRUE(loaded.PendingOrders().empty());
    EXPECT_TRUE(loaded.GrantedTransactions().empty());
}

TEST_F(StoreRecordTest, APendingUpgradeOrderSurvivesARestartOfTheGame) {
    WeaponDatas::WeaponData* storm = ShippedWeapon("weapon_storm");
    ASSERT_NE(storm, nullptr);
    storm->SetAmount(1);
    storm->Upgrades().Set("Clip", 1);  // the next clip takes two hours to deliver
    WeaponDatas::UpgradablePart* clip = storm->GetPartUpgrade("Clip");
    ASSERT_NE(clip, nullptr);
    // Covers the clip's 18000 and leaves the 2000 checked after the restart.
    Profile().SetSoftCurrency(20000);
    std::optional<BuyResult> last;
    store->Buy(clip, Into(last), Currency::Soft, 1);
    ASSERT_EQ(last, BuyResult::SucceededDeliveryPending);
    // Taken as values, since clip and the other pointers belong to the run that the restart ends.
    const std::string id = clip->UniqueId();
    const System::DateTime bought = Now();
    // Sets the purchase apart from the load: a lost BoughtTime would be replaced by the load's
    // time, and without these ten minutes the two would be equal and the check below would pass
    // anyway.
    Advance(TimeSpan::FromMinutes(10));

    // The same folder is used again, so the new run reads what the first one saved; the test
    // itself asks for no save. The fixture's store pointer belongs to the first run, hence the new
    // lookup through App.
    RestartEngineOn(dataDir());
    ASSERT_NE(App::Instance(), nullptr);
    Store::IStore* restarted = App::Store();
    ASSERT_NE(restarted, nullptr);
    ASSERT_EQ(restarted->PendingOrders().size(), 1u);
    const auto& order = restarted->PendingOrders().front();
    ASSERT_NE(order->Item(), nullptr);
    // Compared by id, because the new run has its own item objects.
    EXPECT_EQ(order->Item()->UniqueId(), id);
    EXPECT_EQ(order->BoughtTime(), bought);
    EXPECT_EQ(order->Quantity(), 1);
    EXPECT_EQ(App::User()->SoftCurrency(), 20000 - 18000) << "the payment was saved with the order";
    EXPECT_TRUE(App::User()->HasBoughtAnyUpgradeWithDeliveryTime());
}

}  // namespace StoreTests
