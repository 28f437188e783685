/*
 * Turns the store's lasting state into a save record and back. Items and the items of orders are
 * known in the record by id, so Load resolves them through FindRegistered and needs them
 * registered beforehand. It adds to what the store already holds, which makes a fresh store its
 * proper starting point.
 */
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "store/store.hpp"

namespace Store {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;

namespace {
// A value of another kind gives null just as an absent one does, so Load passes over that part and
// still reads the rest.
std::shared_ptr<SaveArray> ArrayAt(const SaveObject& record, Store::SaveTag tag) {
    return std::dynamic_pointer_cast<SaveArray>(record.Get(tag));
}
// A std::set is walked in sorted order, so equal sets give equal arrays.
std::shared_ptr<SaveArray> Texts(const std::set<std::string>& texts) {
    auto array = std::make_shared<SaveArray>();
    for (const std::string& text : texts) array->Add(text);
    return array;
}
}  // namespace

HVFramework::Core::SaveValuePtr Store::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<SaveObject>();
    auto orders = std::make_shared<SaveArray>();
    for (const auto& order : _pendingOrders) orders->Add(order->Save());
    record->Set(SaveTag::PendingOrders, orders);
    auto log = std::make_shared<SaveArray>();
    for (const IBuyable* item : _iapNonConsumableLog) log->Add(item->UniqueId());
    record->Set(SaveTag::IapNonConsumableLog, log);
    record->Set(SaveTag::PurchaseHistory, Texts(_purchaseHistory));
    record->Set(SaveTag::GrantedTransactions, Texts(_grantedTransactions));
    return record;
}

void Store::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    // Taken once, so that all loaded orders are measured against the same moment.
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    if (auto orders = ArrayAt(*record, SaveTag::PendingOrders)) {
        const Order::ItemLookup lookup = [this](const std::string& id) { return FindRegistered(id); };
        for (const auto& entry : *orders) {
            auto order = std::make_shared<Order>(now);
            order->Load(entry, lookup);
            // An order of an item the game no longer sells has nothing to deliver.
            if (!order->Item()) continue;
            // Brings the order up to the present; the result is dropped, so loading raises no
            // OrderUpdated.
            order->Update(now);
            AppendOrder(std::move(order));
        }
    }
    if (auto log = ArrayAt(*record, SaveTag::IapNonConsumableLog)) {
        // An id that no registered item answers to is dropped here, and is therefore absent from
        // the next save as well.
        for (const auto& entry : *log)
            if (IBuyable* item = FindRegistered(SaveValue::AsString(entry))) _iapNonConsumableLog.push_back(item);
    }
    if (auto history = ArrayAt(*record, SaveTag::PurchaseHistory)) {
        for (const auto& entry : *history)
            if (std::string text = SaveValue::AsString(entry); !text.empty()) _purchaseHistory.insert(text);
    }
    if (auto granted = ArrayAt(*record, SaveTag::GrantedTransactions)) {
        // Empty texts are skipped; a stored empty id would make IsGranted answer true for a
        // transaction that has none.
        for (const auto& entry : *granted)
            if (std::string text = SaveValue::AsString(entry); !text.empty()) _grantedTransactions.insert(text);
    }
}

}  // namespace Store
