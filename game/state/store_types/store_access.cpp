/*
 * Stands in for the store with a preset answer and plain lists, granting purchases and deliveries
 * on the spot.
 */
#include "game/state/store_types/store_access.hpp"

#include <algorithm>

namespace Store {

std::shared_ptr<Order> RecordingStore::GetPendingOrderForItem(const IBuyable* item) const {
    // Matching goes by unique id, so another object with the same id finds the order too.
    if (!item) return nullptr;
    const std::string id = item->UniqueId();
    for (const auto& order : pending)
        if (order && order->Item() && order->Item()->UniqueId() == id) return order;
    return nullptr;
}

void RecordingStore::Buy(IBuyable* item, ResultCallback result, Currency currency, int32_t quantity) {
    if (item && IsSuccess(answer)) Buy(*item, quantity, currency);
    if (result) result(answer);
}

bool RecordingStore::DeliverOrder(const IBuyable* item) {
    std::shared_ptr<Order> order = GetPendingOrderForItem(item);
    if (!order) return false;
    // Taken off the list before the grant, so listeners no longer find it pending; the local
    // pointer keeps the order alive.
    pending.erase(std::find(pending.begin(), pending.end(), order));
    order->Item()->BuyApply(order->Quantity());
    OrderUpdated.Invoke(order, true);
    return true;
}

}  // namespace Store
