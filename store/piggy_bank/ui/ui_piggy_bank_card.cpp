/*
 * Shows the hub's bank on a store card and redraws it on each bank event while enabled. OnEnable
 * subscribes, binds the buy panel and then refreshes; OnDisable drops the subscriptions. Refresh
 * reads everything anew from the indicator, so the event arguments are ignored.
 */
#include "store/piggy_bank/ui/ui_piggy_bank_card.hpp"

#include "framework/format/utils_text_forms.hpp"
#include "store/piggy_bank/ui/piggy_view_parts.hpp"

namespace Store::PiggyBank {

PiggyBankIndicator* UIPiggyBankCard::Indicator() {
    // The lookup is repeated on each call until an indicator is found.
    if (!_piggyBankIndicator) _piggyBankIndicator = HubPiggyBank();
    return _piggyBankIndicator.get();
}

void UIPiggyBankCard::OnEnable() {
    // Old hooks go first, so enabling again cannot leave two refreshes per event.
    _bankHooks.clear();
    PiggyBankIndicator* indicator = Indicator();
    if (indicator) {
        _bankHooks.push_back(indicator->BrokenPiggyBank.Subscribe([this] { Refresh(); }));
        _bankHooks.push_back(indicator->StoredAmountChanged.Subscribe([this](int, int) { Refresh(); }));
        _bankHooks.push_back(indicator->AmountExpirationChanged.Subscribe([this](System::DateTime) { Refresh(); }));
        if (_buyPanel)
            if (PiggyBankStoreItemData* tier = indicator->GetCurrentTier())
                _buyPanel->Set(tier, nullptr, 1, Kestrova::UI::Menus::Buy::UIBuyPanel::All);
    }
    Refresh();
}

void UIPiggyBankCard::OnDisable() { _bankHooks.clear(); }

void UIPiggyBankCard::Refresh() {
    PiggyBankIndicator* indicator = Indicator();
    if (!indicator || !indicator->IsPiggyBankCanOpen() || indicator->CurrentAmount() <= 0) {
        // Hiding also ends the event hooks through OnDisable, so the card has to be activated from
        // outside before it looks at the bank again.
        gameObject()->SetActive(false);
        return;
    }
    if (_piggyNum) _piggyNum->set_text(HVFramework::Util::Utils::FormattedString(indicator->CurrentAmount()));
    if (_expireTimeContainer && _expireTimeLabel) {
        _expireTimeContainer->SetActive(indicator->UseTimeout());
        const bool passed = DeadlinePassed(*indicator);
        _expireTimeLabel->set_text(DeadlineText(*indicator));
        // The colour stays white even after the deadline, unlike ShowDeadline; here the hidden
        // clock marks the passed state.
        _expireTimeLabel->set_color(Engine::Color::white());
        if (_clock) _clock->SetActive(!passed);
    }
    LoopTint(_piggyIsFullAnimator.get(), _fullColor, indicator->IsFull(), _fullTint);
}

}  // namespace Store::PiggyBank
