#pragma once
// The store's face as every caller below the store sees it: registering sellable things, the purchase
// checks and purchases, the pending deliveries and the purchase notices. The store (store/) implements
// it; RecordingStore stands in for it where no store exists (the hub without one, tests of the game
// state) and lets tests see what was registered and complete purchases.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/store_types/buy_result.hpp"
#include "game/state/store_types/buyable.hpp"
#include "game/state/store_types/order.hpp"

namespace Store {

class IStore {
public:
    using ResultCallback = std::function<void(BuyResult)>;
    virtual ~IStore() = default;
    // Appends to the sellable things; no duplicate check.
    virtual void Register(IBuyable& buyable) = 0;
    // The registered things, in registration order (borrowed: whoever registered them owns them).
    virtual const std::vector<IBuyable*>& Items() const = 0;
    // The undelivered orders, in purchase order.
    virtual const std::vector<std::shared_ptr<Order>>& PendingOrders() const = 0;
    // The first pending order of a thing with the same unique id; absent for none (or no item).
    virtual std::shared_ptr<Order> GetPendingOrderForItem(const IBuyable* item) const = 0;
    virtual BuyResult CanBuy(IBuyable* item, Currency currency, int32_t quantity) = 0;
    // The callback gets the result at once, or for real money when the payment service has answered.
    virtual void Buy(IBuyable* item, ResultCallback result, Currency currency, int32_t quantity) = 0;
    virtual BuyResult CanBuyInstantDelivery(const IBuyable* item, System::DateTime utcNow) = 0;
    virtual BuyResult BuyInstantDelivery(const std::shared_ptr<Order>& order, System::DateTime now) = 0;
    // Hands over the thing's pending order, ready or not; answers whether there was one.
    virtual bool DeliverOrder(const IBuyable* item) = 0;

    // (thing, quantity, currency paid), after every completed purchase.
    Engine::Event<IBuyable*, int, Currency> ItemBought;
    // (order, delivered): false for a progress tick of a pending order, true when it was just delivered.
    Engine::Event<const std::shared_ptr<Order>&, bool> OrderUpdated;
};

// Answers every check with `answer`, completes a purchase at once (grants it, raises ItemBought) when the
// answer is a success, and keeps the orders a test puts in `pending`.
class RecordingStore : public IStore {
public:
    void Register(IBuyable& buyable) override { registered.push_back(&buyable); }
    const std::vector<IBuyable*>& Items() const override { return registered; }
    const std::vector<std::shared_ptr<Order>>& PendingOrders() const override { return pending; }
    std::shared_ptr<Order> GetPendingOrderForItem(const IBuyable* item) const override;
    BuyResult CanBuy(IBuyable*, Currency, int32_t) override { return answer; }
    void Buy(IBuyable* item, ResultCallback result, Currency currency, int32_t quantity) override;
    BuyResult CanBuyInstantDelivery(const IBuyable*, System::DateTime) override { return answer; }
    BuyResult BuyInstantDelivery(const std::shared_ptr<Order>&, System::DateTime) override { return answer; }
    bool DeliverOrder(const IBuyable* item) override;
    // Completes a purchase as the store would: grants it, then raises ItemBought.
    void Buy(IBuyable& item, int quantity, Currency currency) {
        item.BuyApply(quantity);
        ItemBought.Invoke(&item, quantity, currency);
    }

    BuyResult answer = BuyResult::Succeeded;
    std::vector<IBuyable*> registered;
    std::vector<std::shared_ptr<Order>> pending;
};

}  // namespace Store
