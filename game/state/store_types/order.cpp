/*
 * Runs the clock, the skip price and the save form of a pending delivery. Readiness, remaining
 * time and price all derive from ReadyTime, which reads the item's delivery time afresh at each
 * call, so a changed item moves orders already placed. Load puts back what Save wrote and finds
 * the item again through the caller's lookup.
 */
#include "game/state/store_types/order.hpp"

#include <algorithm>
#include <cmath>

#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/weapons/saturating_cast.hpp"

namespace Store {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;
using HVFramework::Core::SaveValue;

namespace {
System::TimeSpan DeliveryOf(const IBuyable* item) {
    if (!item) return System::TimeSpan::Zero();
    const int64_t ms = item->DeliveryTime().count();
    // Milliseconds of an authored span cannot reach the tick range's end; saturate anyway.
    if (ms > INT64_MAX / System::TimeSpan::TicksPerMillisecond) return System::TimeSpan::MaxValue();
    // The limits are divided rather than the product tested, because the multiplication below
    // would already have overflowed.
    if (ms < INT64_MIN / System::TimeSpan::TicksPerMillisecond) return System::TimeSpan::MinValue();
    return System::TimeSpan::FromTicks(ms * System::TimeSpan::TicksPerMillisecond);
}
}  // namespace

// Without an item the delivery time is zero, so the order is due at the bought time less the
// reduction.
System::DateTime Order::ReadyTime() const { return _boughtTime + DeliveryOf(_item) - _reducedTime; }

bool Order::Update(System::DateTime now) {
    // Update sets the flag but does not clear it: a ready time that later moves back leaves the
    // order ready.
    if (!_isReady && now >= ReadyTime()) _isReady = true;
    if ((now - _lastNotificationTime).Duration() > System::TimeSpan::FromSeconds(1)) {
        _lastNotificationTime = now;
        return true;
    }
    return false;
}

std::optional<int32_t> Order::GetInstantDeliveryCost(System::DateTime now) const {
    const System::TimeSpan remaining = GetRemainingTime(now);
    // The test is strict: at the exact ready moment the price is 0, not absent.
    if (remaining < System::TimeSpan::Zero()) return std::nullopt;
    if (!_item) return std::nullopt;
    const std::optional<int32_t> skipCost = _item->SkipDeliveryCost();
    if (!skipCost) return std::nullopt;
    const int64_t deliveryTicks = DeliveryOf(_item).Ticks();
    float fraction;
    if (deliveryTicks > 0) {
        fraction = static_cast<float>(static_cast<double>(remaining.Ticks()) / static_cast<double>(deliveryTicks));
    } else {
        // No delivery time to share out: due at once (0 left is 0, so no 0 / 0 is ever formed).
        fraction = remaining.Ticks() > 0 ? 1.0f : 0.0f;
    }
    // A clock standing before the bought time can leave more than the whole delivery time; the
    // clamp then holds the price at the full skip cost.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // With a skip cost of 10 and 21 of 60 minutes left, the share is 0.35 and 3.5 rounds up to 4.
    return WeaponDatas::SaturatingCast<int32_t>(std::ceil(static_cast<float>(*skipCost) * fraction));
}

HVFramework::Core::SaveValuePtr Order::Save() const {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::BoughtTime, SaveUtils::SaveDateTime(_boughtTime));
    record->Set(SaveTag::Item, _item ? _item->UniqueId() : std::string());
    record->Set(SaveTag::Quantity, _quantity);
    record->Set(SaveTag::IsReady, _isReady);
    record->Set(SaveTag::ReducedTime, SaveUtils::SaveTimeSpan(_reducedTime));
    return record;
}

void Order::Load(const HVFramework::Core::SaveValuePtr& value, const ItemLookup& lookup) {
    auto record = std::dynamic_pointer_cast<SaveObject>(value);
    if (!record) return;
    const std::string id = SaveValue::AsString(record->Get(SaveTag::Item));
    // An empty id, which Save writes for an order without an item, skips the lookup, as does an
    // empty lookup function.
    _item = !id.empty() && lookup ? lookup(id) : nullptr;
    if (record->Has(SaveTag::BoughtTime)) {
        _boughtTime = SaveUtils::LoadDateTime(record->Get(SaveTag::BoughtTime), _boughtTime);
        _lastNotificationTime = _boughtTime;
    }
    if (record->Has(SaveTag::ReducedTime)) _reducedTime = SaveUtils::LoadTimeSpan(record->Get(SaveTag::ReducedTime));
    _quantity = SaveValue::AsInt(record->Get(SaveTag::Quantity));
    _isReady = SaveValue::AsBool(record->Get(SaveTag::IsReady));
}

}  // namespace Store
