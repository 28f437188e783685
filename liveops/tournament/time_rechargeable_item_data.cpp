#include "liveops/tournament/time_rechargeable_item_data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_utils.hpp"

using HVFramework::Core::AppDateTime;
using System::DateTime;
using System::TimeSpan;

int64_t TimeRechargeableItemData::LongMaxQuantity() const {
    const int64_t raw = RawLongMaxQuantity();
    const TemporaryItemData* subscription = _subscriptionToBoost.get();
    if (!subscription || !subscription->IsSubsciber()) return raw;
    const double boosted = static_cast<double>(raw) + static_cast<double>(raw) * static_cast<double>(_subscirptionBoost);
    // An authored boost far out of range (or not a number) must not make the conversion undefined.
    if (!(boosted >= 0.0)) return 0;
    if (boosted >= 9.0e18) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::trunc(boosted));
}

DateTime TimeRechargeableItemData::NextRechargeDate() const {
    return isMaxedOut() ? AppDateTime::UtcNow() : _nextRechargeDate;
}

DateTime TimeRechargeableItemData::FullRechargeDate() const {
    const int64_t amount = Amount();
    const int64_t max = MaxQuantity();
    const DateTime next = NextRechargeDate();
    if (amount >= max - 1) return next;
    const int64_t periods = max - 1 - amount;
    const TimeSpan period = TimePerItem();
    // Saturates at the calendar's ends rather than overflowing.
    const long double ticks = static_cast<long double>(period.Ticks()) * static_cast<long double>(periods);
    const long double limit = static_cast<long double>(std::numeric_limits<int64_t>::max());
    return next.AddTicks(ticks >= limit ? std::numeric_limits<int64_t>::max()
                                        : ticks <= -limit ? std::numeric_limits<int64_t>::min() : static_cast<int64_t>(ticks));
}

void TimeRechargeableItemData::OnAmountChanged(int32_t oldAmount, int32_t newAmount) {
    if (newAmount < oldAmount && oldAmount == MaxQuantity()) _nextRechargeDate = AppDateTime::UtcNow() + TimePerItem();
    GenericItemData::OnAmountChanged(oldAmount, newAmount);
}

void TimeRechargeableItemData::CheckRecharge() {
    if (!AppDateTime::IsVaild() || isMaxedOut()) return;
    const DateTime now = AppDateTime::UtcNow();
    const TimeSpan period = TimePerItem();
    const int32_t current = Amount();
    const int32_t max = MaxQuantity();
    if (current >= max) return;
    // A clock set back cannot leave a timer longer than one period.
    if (_nextRechargeDate > now + period) _nextRechargeDate = now + period;

    const TimeSpan sinceNotice = now - _lastNotificationDate;
    if (sinceNotice >= TimeSpan::FromSeconds(1) || sinceNotice <= TimeSpan::FromSeconds(-1)) {
        _lastNotificationDate = now;
        OnRechargeTimeChanged(_nextRechargeDate - now);
    }
    if (now < _nextRechargeDate) return;

    // Every period that has passed since the planned unit brings one, up to the maximum; computed at
    // once so that a long absence (or a period authored as zero) costs no loop.
    const int64_t missing = static_cast<int64_t>(max) - current;
    int64_t units = missing;
    if (period > TimeSpan::Zero()) {
        const int64_t elapsed = (now - _nextRechargeDate).Ticks();
        units = std::min<int64_t>(missing, elapsed / period.Ticks() + 1);
    }
    const long double advance = static_cast<long double>(period.Ticks()) * static_cast<long double>(units);
    const long double limit = static_cast<long double>(std::numeric_limits<int64_t>::max());
    _nextRechargeDate = _nextRechargeDate.AddTicks(advance >= limit ? std::numeric_limits<int64_t>::max()
                                                   : advance <= -limit ? std::numeric_limits<int64_t>::min()
                                                                       : static_cast<int64_t>(advance));
    const int32_t count = static_cast<int32_t>(current + units);
    if (count != current) {
        // Listeners hear this change twice (here and through the count's own notice), the 64-bit one once.
        OnAmountChanged(current, count);
        SetAmount(count);
    }
}

void TimeRechargeableItemData::SaveTo(SaveObject& saveObject, SaveDocument&) {
    const DateTime next = NextRechargeDate();
    if (next > DateTime()) saveObject.Set(SaveTag::NextRecharge, HVFramework::Core::SaveUtils::SaveDateTime(next.ToUniversalTime()));
}

void TimeRechargeableItemData::LoadFrom(const SaveObject& saveObject, SaveDocument&) {
    if (!saveObject.Has(SaveTag::NextRecharge)) return;
    const DateTime now = AppDateTime::UtcNow();
    const DateTime read = HVFramework::Core::SaveUtils::LoadDateTime(saveObject.Get(SaveTag::NextRecharge), DateTime::MinValue());
    _nextRechargeDate = read == DateTime::MinValue() ? now : read;
}
