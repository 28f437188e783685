/*
 * Credits a pack's spins to the current WheelManager when a purchase is applied, and does nothing
 * without a manager or with a count of 0 or less.
 */
#include "liveops/wheel/wheel_spin_pack.hpp"

#include <algorithm>
#include <limits>

#include "liveops/wheel/wheel_manager.hpp"

namespace HVFramework::Services::Wheel {

bool WheelSpinPack::CanBuyApply(int /*quantity*/) const { return _spins > 0 && WheelManager::Current() != nullptr; }

void WheelSpinPack::BuyApply(int quantity) {
    WheelManager* manager = WheelManager::Current();
    if (!manager || quantity <= 0 || _spins <= 0) return;
    // Multiplied in 64 bits: 50 spins times a quantity of 100000000 make 5000000000, which is cut
    // to 2147483647.
    const int64_t spins = std::min<int64_t>(static_cast<int64_t>(_spins) * quantity, std::numeric_limits<int32_t>::max());
    manager->AddPurchasedSpins(static_cast<int32_t>(spins));
    BuyApplyChanged();
}

}  // namespace HVFramework::Services::Wheel
