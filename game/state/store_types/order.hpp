#pragma once
// One pending delivery: a soft-currency purchase of an item with a delivery time. It is ready by time
// alone (the bought time plus the item's current delivery time, less what rewarded videos took off),
// reports its progress at most once per more than a second, and prices the skip of the rest of its wait
// in hard currency. The store owns the orders; an order borrows its item from the store's registry.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/save/save_value.hpp"
#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"
#include "game/state/store_types/buyable.hpp"

namespace HVFramework::Core {
class SaveDocument;
}

namespace Store {

class Order {
public:
    enum class SaveTag : int32_t { Item = 0, BoughtTime = 1, Quantity = 2, IsReady = 3, ReducedTime = 4 };
    // Finds the registered item of a saved unique id; absent for none.
    using ItemLookup = std::function<IBuyable*(const std::string& uniqueId)>;

    // For loading: no item yet.
    explicit Order(System::DateTime boughtTime) : _boughtTime(boughtTime), _lastNotificationTime(boughtTime) {}
    Order(IBuyable* item, System::DateTime boughtTime, int32_t quantity)
        : _item(item), _boughtTime(boughtTime), _quantity(quantity), _lastNotificationTime(boughtTime) {}

    IBuyable* Item() const { return _item; }
    System::DateTime BoughtTime() const { return _boughtTime; }
    System::TimeSpan ReducedTime() const { return _reducedTime; }
    int32_t Quantity() const { return _quantity; }
    bool IsReady() const { return _isReady; }
    // Some positive span was taken off the wait.
    bool AlreadyReduced() const {
        return _reducedTime != System::TimeSpan::MinValue() && _reducedTime.TotalSeconds() > 0;
    }
    // Bought time + the item's delivery time now - the reduction.
    System::DateTime ReadyTime() const;

    // Sets the ready flag once the ready time has come; answers true when more than one second (strictly)
    // passed, either way, since the last report, which it then moves to `now`.
    bool Update(System::DateTime now);
    bool WillBeReadyAt(System::DateTime now) const { return now >= ReadyTime(); }
    // ReadyTime - now: negative once the ready time has passed.
    System::TimeSpan GetRemainingTime(System::DateTime now) const { return ReadyTime() - now; }
    // The hard-currency price of skipping the rest: the item's skip cost times the share of its delivery
    // time still left, rounded up; absent once the order is due or when the item has no skip cost.
    std::optional<int32_t> GetInstantDeliveryCost(System::DateTime now) const;
    // Adds to the reduction (it accumulates).
    void SetReducedTimeSpan(System::TimeSpan span) { _reducedTime += span; }

    // {"BoughtTime", "Item", "Quantity", "IsReady", "ReducedTime"}, in this order.
    HVFramework::Core::SaveValuePtr Save() const;
    // Reads a record of that form; anything but an object changes nothing. The item is looked up by its
    // saved unique id (none when absent or unknown); a missing bought time keeps the constructor's.
    void Load(const HVFramework::Core::SaveValuePtr& value, const ItemLookup& lookup);

private:
    IBuyable* _item = nullptr;
    System::DateTime _boughtTime;
    System::TimeSpan _reducedTime = System::TimeSpan::Zero();
    int32_t _quantity = 0;
    bool _isReady = false;
    System::DateTime _lastNotificationTime;
};

constexpr auto EnumNames(Order::SaveTag) {
    using enum Order::SaveTag;
    using P = std::pair<Order::SaveTag, std::string_view>;
    return std::array{P{Item, "Item"}, P{BoughtTime, "BoughtTime"}, P{Quantity, "Quantity"}, P{IsReady, "IsReady"},
                      P{ReducedTime, "ReducedTime"}};
}

}  // namespace Store
