#pragma once
// The narrow face of the store that the game state calls: registering sellable things, the purchase
// notice and the pending deliveries. RecordingStore stands in for the store until it exists, and lets
// tests see what was registered and raise purchases.
#include <vector>

#include "engine/core/event.hpp"
#include "game/state/store_types/buyable.hpp"

namespace Store {

// A delivery the store still owes; the store owns the thing it names.
class Order {
public:
    explicit Order(IBuyable* item) : _item(item) {}
    IBuyable* Item() const { return _item; }

private:
    IBuyable* _item;
};

class IStore {
public:
    virtual ~IStore() = default;
    // Appends to the sellable things; no duplicate check.
    virtual void Register(IBuyable& buyable) = 0;
    virtual std::vector<Order> PendingOrders() const = 0;
    // (thing, quantity, currency paid), after every completed purchase.
    Engine::Event<IBuyable*, int, Currency> ItemBought;
};

class RecordingStore : public IStore {
public:
    void Register(IBuyable& buyable) override { registered.push_back(&buyable); }
    std::vector<Order> PendingOrders() const override { return pending; }
    // Completes a purchase as the store would: grants it, then raises ItemBought.
    void Buy(IBuyable& item, int quantity, Currency currency) {
        item.BuyApply(quantity);
        ItemBought.Invoke(&item, quantity, currency);
    }

    std::vector<IBuyable*> registered;
    std::vector<Order> pending;
};

}  // namespace Store
