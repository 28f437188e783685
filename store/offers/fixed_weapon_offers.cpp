/*
 * Picks the next weapon offer from the remote list: the first entry after the last shown one whose
 * weapon is not owned and whose discount still leaves it just out of reach in both currencies. The
 * discount is computed from the player's balances; the configured one supplies only its last
 * digit. The search records the chosen index as current, while the saved index is the last shown
 * one, which it does not change.
 */
#include "store/offers/fixed_weapon_offers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/save/save_object.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"

FixedWeaponOffers::Config FixedWeaponOffers::Config::Current() {
    return HVFramework::Services::RemoteConfig::Get(RemoteKey, Default());
}

namespace {

// ((1 - x) x 100) truncated, with x = (balance + 1) / price in double precision rounded to a single
// float, the rest in single floats. Absent for a price of 0 or below (no finite quotient).
std::optional<int32_t> WholeGap(double balance, double price) {
    if (!(price > 0.0)) return std::nullopt;
    // The added 1 keeps the discounted price above the balance: 499 of 1000 gives x = 0.5 and a
    // gap of 50, and at 50% off the price is 500, one more than the player has.
    const float x = static_cast<float>((balance + 1.0) / price);
    const float a = (1.0f - x) * 100.0f;
    if (!std::isfinite(a)) return std::nullopt;
    // Far below any minimum discount; keeps the conversion inside the integer's range.
    return static_cast<int32_t>(std::clamp(a, -1000.0f, 100.0f));
}

}  // namespace

// For v of 0 or above, steps down to the nearest number ending in r: 47 with r = 5 gives 45, while
// 43 first gives 45, which is too high, and so becomes 35.
int32_t FixedWeaponOffers::KeepLastDigit(int32_t v, int32_t r) {
    int32_t m = (v / 10) * 10 + r;
    if (v % 10 < r) m -= 10;
    return m;
}

std::optional<int32_t> FixedWeaponOffers::LargestUnaffordableDiscount(int64_t soft, int32_t hard, int64_t softPrice,
                                                                     int32_t hardPrice, int32_t discount) {
    const int32_t r = discount % 10;
    const std::optional<int32_t> a = WholeGap(static_cast<double>(soft), static_cast<double>(softPrice));
    const std::optional<int32_t> b = WholeGap(static_cast<double>(hard), static_cast<double>(hardPrice));
    if (!a || !b) return std::nullopt;
    // The smaller one wins, since the weapon must stay unaffordable in both currencies. With gaps
    // of 50 and 75 and a configured 15, the candidates are 45 and 75, so the result is 45.
    return std::min(KeepLastDigit(*a, r), KeepLastDigit(*b, r));
}

std::optional<FixedWeaponOffers::Card> FixedWeaponOffers::GetFixedWeaponOffer(int64_t softAmount, int32_t hardAmount) {
    User::Profile* profile = App::User();
    if (!profile) return std::nullopt;
    const Config config = Config::Current();
    const int32_t count = static_cast<int32_t>(config.Weapons.size());
    // The lower bound of 0 keeps a negative loaded index from reaching before the list.
    for (int32_t i = std::max(_lastShowedFixedOfferIndex + 1, 0); i < count; ++i) {
        const Config::FixedWeaponConfig& entry = config.Weapons[static_cast<size_t>(i)];
        auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId(entry.WeaponId));
        if (!weapon || weapon->Amount() > 0) continue;
        // A currency without a price counts as hugely expensive; its gap comes out near 100, which
        // normally leaves the decision to the other currency.
        const int64_t softPrice = weapon->SoftCurrencyCost().value_or(std::numeric_limits<int64_t>::max());
        const int32_t hardPrice = weapon->HardCurrencyCost().value_or(std::numeric_limits<int32_t>::max());
        const std::optional<int32_t> d =
            LargestUnaffordableDiscount(softAmount, hardAmount, softPrice, hardPrice, entry.Discount);
        if (!d || *d < config.MinDiscount) continue;
        _currentFixedOfferIndex = i;
        return Card(weapon, *d);
    }
    return std::nullopt;
}

HVFramework::Core::SaveValuePtr FixedWeaponOffers::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    record->Set(SaveTag::LastShowedFixedOfferIndex, _lastShowedFixedOfferIndex);
    return record;
}

void FixedWeaponOffers::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(saveValue);
    // A missing record, or one of another kind, leaves the index unchanged.
    if (!record) return;
    // A record without the key resumes after entry 0, as the walker always did.
    _lastShowedFixedOfferIndex = HVFramework::Core::SaveValue::AsInt(record->Get(SaveTag::LastShowedFixedOfferIndex, 0));
}
