#pragma once
// The piggy bank's content: the stored hard currency, kept within 0 .. the current stage's maximum
// (which the indicator supplies, since the stage is the indicator's).
//
// Events: CurrentAmountChanged(old, new) on every change.
#include <cstdint>
#include <functional>

#include "engine/core/event.hpp"
#include "framework/save/i_saveable.hpp"

namespace Store::PiggyBank {

class PiggyBank final : public HVFramework::Core::ISaveable {
public:
    enum class SaveTag : int32_t { CurrentAmount = 0 };
    using MaxAmountSource = std::function<int()>;

    explicit PiggyBank(MaxAmountSource maxAmount) : _maxAmount(std::move(maxAmount)) {}

    int CurrentAmount() const { return _currentAmount; }
    // An equal value does nothing; otherwise clamps to 0 .. the stage maximum, stores, raises the change.
    void SetCurrentAmount(int amount);

    // {"CurrentAmount": number}.
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    // Clamped to the stage maximum; raises nothing.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    Engine::Event<int, int> CurrentAmountChanged;

private:
    int Clamped(int amount) const;

    MaxAmountSource _maxAmount;
    int _currentAmount = 0;
};

constexpr auto EnumNames(PiggyBank::SaveTag) {
    return std::array{std::pair{PiggyBank::SaveTag::CurrentAmount, std::string_view("CurrentAmount")}};
}

}  // namespace Store::PiggyBank
