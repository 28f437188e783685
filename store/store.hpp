#pragma once
// Store::Store: the single place where what the player can acquire is checked, paid for and handed over.
// A component of the hub's object (App::Store()); saved under the hub's tag "Store".
//
// It keeps the registry of sellable items (in registration order, looked up by unique id), the pending
// deliveries (a soft-currency purchase of an item with a delivery time becomes an order, collected later
// or paid off with hard currency) and the ids of the real-money transactions it granted. Soft and hard
// currency come from the profile; real money goes through the purchase bridge (store/iap/iap.hpp), which
// asks the store to grant what it completed.
//
// Choices, each so that a purchase can neither pay the player nor be lost:
//  - A quantity below 1 is refused (-5) right after the registration test.
//  - Price x quantity is computed in checked 64-bit arithmetic; a product beyond the balance's range is
//    more than any balance (-3).
//  - Real money for an item without a product answers -7 without calling the bridge.
//  - A real-money transaction is granted once: its id is kept under "GrantedTransactions".
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "game/state/app/hub_managers.hpp"
#include "store/iap/purchase_fulfiller.hpp"

namespace Store {

class Store final : public Engine::Behaviour, public Hub::IStoreManager, public IPurchaseFulfiller {
public:
    enum class SaveTag : int32_t { PendingOrders = 0, IapNonConsumableLog = 1, PurchaseHistory = 2, GrantedTransactions = 3 };

    void Register(IBuyable& buyable) override;
    const std::vector<IBuyable*>& Items() const override { return _items; }
    const std::vector<std::shared_ptr<Order>>& PendingOrders() const override { return _pendingOrders; }
    std::shared_ptr<Order> GetPendingOrderForItem(const IBuyable* item) const override;
    // Throws std::invalid_argument "Item not registered :<name> <unique id>" for an item never registered.
    BuyResult CanBuy(IBuyable* item, Currency currency, int32_t quantity) override;
    void Buy(IBuyable* item, ResultCallback result, Currency currency, int32_t quantity) override;
    BuyResult CanBuyInstantDelivery(const IBuyable* item, System::DateTime utcNow) override;
    BuyResult BuyInstantDelivery(const std::shared_ptr<Order>& order, System::DateTime now) override;
    bool DeliverOrder(const IBuyable* item) override;

    // Ticks every pending order, last first, and raises OrderUpdated(order, false) for each that reports;
    // nothing without orders or while the clock may not be trusted. Run each frame.
    void CheckPendingOrders();
    void Update() override { CheckPendingOrders(); }
    // Whether the application clock may be trusted; the application clock's own answer unless replaced.
    void SetClockValidity(std::function<bool()> valid) { _clockValid = std::move(valid); }

    bool IsGranted(const std::string& transactionId) const override { return _grantedTransactions.contains(transactionId); }
    bool LastGrantSaved() const override { return _lastGrantSaved; }
    bool GrantUnclaimed(const std::string& productId, const std::string& transactionId, int quantity) override;

    // The record's texts and items as loaded, written back unchanged.
    const std::vector<IBuyable*>& IapNonConsumableLog() const { return _iapNonConsumableLog; }
    const std::set<std::string>& PurchaseHistory() const { return _purchaseHistory; }
    const std::set<std::string>& GrantedTransactions() const { return _grantedTransactions; }
    // How many saves the store asked of the hub this run (after purchases and grants).
    int SavesRequested() const { return _savesRequested; }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

private:
    // Price x quantity against the balance; false when the product is beyond any balance.
    static bool Affordable(int64_t balance, int64_t unitPrice, int32_t quantity);
    void BuyWithRealMoney(IBuyable* item, ResultCallback result, int32_t quantity);
    void AppendOrder(std::shared_ptr<Order> order);
    bool RemoveOrder(const std::shared_ptr<Order>& order);
    IBuyable* FindRegistered(const std::string& uniqueId) const;
    bool SaveGame();

    std::vector<IBuyable*> _items;
    // Unique id to the first registered item of that id.
    std::unordered_map<std::string, IBuyable*> _itemsById;
    std::vector<std::shared_ptr<Order>> _pendingOrders;
    // Unique id to that item's pending orders, in purchase order.
    std::unordered_map<std::string, std::vector<std::shared_ptr<Order>>> _ordersById;
    std::vector<IBuyable*> _iapNonConsumableLog;
    std::set<std::string> _purchaseHistory;
    std::set<std::string> _grantedTransactions;
    bool _lastGrantSaved = false;
    int _savesRequested = 0;
    std::function<bool()> _clockValid;
};

constexpr auto EnumNames(Store::SaveTag) {
    using enum Store::SaveTag;
    using P = std::pair<Store::SaveTag, std::string_view>;
    return std::array{P{PendingOrders, "PendingOrders"}, P{IapNonConsumableLog, "IapNonConsumableLog"},
                      P{PurchaseHistory, "PurchaseHistory"}, P{GrantedTransactions, "GrantedTransactions"}};
}

// Registers the store's components ("Store.Store", "IapProcessing", "IAPAnalytics", the ad facade) and
// installs the start-up's maker of the purchase bridge.
void RegisterStoreTypes();

}  // namespace Store
