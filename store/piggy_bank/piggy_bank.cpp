/*
 * Keeps the stored amount within the stage limit, reports changes to subscribers, and saves and
 * restores it.
 */
#include "store/piggy_bank/piggy_bank.hpp"

#include <algorithm>

#include "framework/save/save_object.hpp"

namespace Store::PiggyBank {

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
int PiggyBank::Clamped(int amount) const { return std::clamp(amount, 0, std::max(0, _maxAmount())); }

void PiggyBank::SetCurrentAmount(int amount) {
    if (amount == _currentAmount) return;
    const int old = _currentAmount;
    _currentAmount = Clamped(amount);
    CurrentAmountChanged.Invoke(old, _currentAmount);
}

HVFramework::Core::SaveValuePtr PiggyBank::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    record->Set(SaveTag::CurrentAmount, _currentAmount);
    return record;
}

void PiggyBank::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(saveValue);
    if (!record) return;
    // The limit is asked for here, so the owner must restore its stage before loading the bank.
    if (auto amount = record->Get(SaveTag::CurrentAmount)) _currentAmount = Clamped(HVFramework::Core::SaveValue::AsInt(amount));
}

}  // namespace Store::PiggyBank
