/*
 * Does the arithmetic on reward bundles. Multiply computes each amount in double and brings it
 * back to its integer type, through Saturate except for the two soft amounts; Add sums field by
 * field and merges packs by item. Both fill a fresh bundle, so a field they leave out keeps its
 * default.
 */
#include "game/state/rewards/rewards_data.hpp"

#include <cmath>
#include <limits>

#include "engine/core/type_builder.hpp"
#include "framework/format/formatting_extensions.hpp"

namespace {

using HVFramework::Util::BigNumerFormatting::LongFormattingExtension;

// NaN gives 0; beyond the range saturates.
template <class T>
T Saturate(double value) {
    // NaN compares false with both bounds, so it must be caught first; converting it to an integer
    // is undefined.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
    // For int64_t the maximum rounds up to 2^63 as a double, one past the range, so the test needs
    // >= to keep the cast below defined.
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

template <class T>
T SaturatingSum(T a, T b) {
    T sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    return sum;
}

}  // namespace

RewardsData::Info::Info(int64_t softCurrency, int32_t hardCurrency, int32_t energy, int32_t xp)
    : _softCurrency(softCurrency), _hardCurrency(hardCurrency), _energy(energy), _xp(xp), _items(std::in_place) {}

RewardsData::Info::Info(int64_t softCurrency, int64_t ABSoftCurrency, int32_t hardCurrency, int32_t energy, int32_t xp)
    : _softCurrency(softCurrency),
      _hardCurrency(hardCurrency),
      _ABSoftCurrency(ABSoftCurrency),
      _energy(energy),
      _xp(xp),
      _items(std::in_place) {}

RewardsData::Info RewardsData::Info::Multiply(double amount) const {
    Info r;
    r._softCurrency = LongFormattingExtension::RoundToSix(static_cast<double>(_softCurrency) * amount);
    r._ABSoftCurrency = LongFormattingExtension::RoundToSix(static_cast<double>(_ABSoftCurrency) * amount);
    // In the default rounding mode 5 scaled by 0.5 gives 2.5 and so 2, while 7 gives 3.5 and so 4.
    r._hardCurrency = Saturate<int32_t>(std::nearbyint(static_cast<double>(_hardCurrency) * amount));
    r._energy = Saturate<int32_t>(std::floor(static_cast<double>(_energy) * amount));
    r._xp = Saturate<int32_t>(std::floor(static_cast<double>(_xp) * amount));
    return r;
}

RewardsData::Info RewardsData::Info::Add(const Info& other) const {
    Info r;
    r._softCurrency = SaturatingSum(_softCurrency, other._softCurrency);
    r._ABSoftCurrency = SaturatingSum(_ABSoftCurrency, other._ABSoftCurrency);
    r._hardCurrency = SaturatingSum(_hardCurrency, other._hardCurrency);
    r._energy = SaturatingSum(_energy, other._energy);
    r._xp = SaturatingSum(_xp, other._xp);
    r._items.emplace();
    if (_items) *r._items = *_items;
    if (other._items) {
        for (const ItemDataPack& p : *other._items) {
            ItemDataPack* same = nullptr;
            for (ItemDataPack& q : *r._items) {
                if (q.Is(p.Item())) {
                    same = &q;
                    break;
                }
            }
            // Searching the growing result also merges repeats inside the right operand: {A 2}
            // plus {B 1, B 4} gives {A 2, B 5}.
            if (same) same->SetAmount(SaturatingSum(same->Amount(), p.Amount()));
            else r._items->push_back(p);
        }
    }
    return r;
}

void RegisterRewardTypes() { Engine::RegisterType<RewardsData>("RewardsData"); }
