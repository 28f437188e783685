/*
 * Runs the popup that sells the break. Awake resolves the bank, the buy button and the percentage
 * once; each OnEnable then hooks the bank, binds the current product and starts a one-second
 * deadline tick, all of which except the binding OnDisable undoes. Bank events redraw everything
 * through Refresh, while the tick touches only the deadline.
 */
#include "store/piggy_bank/ui/ui_piggy_bank_popup.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/localization/localization.hpp"
#include "store/piggy_bank/ui/piggy_view_parts.hpp"

namespace Store::PiggyBank {

namespace {
constexpr const char* kDeadlineTick = "PiggyDeadline";
}  // namespace

void UIPiggyBankPopup::Awake() {
    UIPopupWindow::Awake();
    _piggyBankIndicator = HubPiggyBank();
    _buyPanel = GetComponent<BuyItemIap>();
    // The fraction is floored to a whole percent, so 0.537 gives 53; 100 appears only if the
    // random value is exactly 1.
    _openPercentNum = std::floor(static_cast<double>(Engine::Random::value()) * 100.0);
    if (_closeButton) _closeHook = _closeButton->onClick.Subscribe([this] { OnPressedClose(); });
}

void UIPiggyBankPopup::OnDestroy() {
    _closeHook = {};
    UIPopupWindow::OnDestroy();
}

bool UIPiggyBankPopup::Breakable() const {
    // Tests the break count and the amount only, not whether the feature is enabled or the first
    // missions are done, which IsPiggyBankCanOpen also covers.
    return _piggyBankIndicator && _piggyBankIndicator->CanBreakPiggy() && _piggyBankIndicator->CurrentAmount() > 0;
}

void UIPiggyBankPopup::OnEnable() {
    UIPopupWindow::OnEnable();
    if (!Breakable()) Dismiss();
    // Clearing first keeps a repeated enable from doubling the refreshes.
    _bankHooks.clear();
    PiggyBankIndicator* indicator = _piggyBankIndicator.get();
    if (!indicator) return;
    _bankHooks.push_back(indicator->StoredAmountChanged.Subscribe([this](int, int) { Refresh(); }));
    _bankHooks.push_back(indicator->AmountExpirationChanged.Subscribe([this](System::DateTime) { Refresh(); }));
    if (_buyPanel)
        if (PiggyBankStoreItemData* tier = indicator->GetCurrentTier()) {
            // The purchase answer may arrive after the popup is gone, so the callback holds a
            // reference it can test instead of a bare `this`.
            Engine::Ref<UIPiggyBankPopup> self(this);
            _buyPanel->Set(tier, [self](bool bought) { if (self) self->OnBought(bought); }, 1);
        }
    Refresh();
    RefreshDeadline();
    // The tick avoids Refresh on purpose of effect: a full refresh restarts the title's growth,
    // which would then replay every second.
    InvokeRepeating([this] { RefreshDeadline(); }, 1.0f, 1.0f, kDeadlineTick);
}

void UIPiggyBankPopup::OnLateEnable() {
    if (!Breakable()) Dismiss();
}

void UIPiggyBankPopup::OnDisable() {
    // Cancelled by the name it was started under, so a closed popup does no ticking and reopening
    // starts a single timer.
    CancelInvoke(kDeadlineTick);
    _bankHooks.clear();
    UIPopupWindow::OnDisable();
}

void UIPiggyBankPopup::Refresh() {
    PiggyBankIndicator* indicator = _piggyBankIndicator.get();
    if (!indicator) return;
    if (_amountLabel) {
        std::string amount = std::to_string(indicator->CurrentAmount());
        // The amount reads as a gain: 250 is shown as "+250".
        amount.insert(amount.begin(), '+');
        _amountLabel->set_text(amount);
    }
    if (_openPercentText)
        _openPercentText->set_text(Engine::Localization::Format(_openPiggyPercent, {static_cast<int64_t>(_openPercentNum)}));
    RefreshDeadline();
    RefreshTitle();
    LoopTint(_piggyIsFullAnimator.get(), _fullColor, indicator->IsFull(), _fullTint);
}

void UIPiggyBankPopup::RefreshDeadline() {
    if (_piggyBankIndicator)
        ShowDeadline(*_piggyBankIndicator, _expireTimeContainer.get(), _expireTimeLabel.get(), _expireTimeLabelColor);
}

void UIPiggyBankPopup::RefreshTitle() {
    if (!_piggyTitleLabel || !_piggyBankIndicator) return;
    _piggyTitleLabel->set_text(Engine::Localization::Get(_piggyBankIndicator->IsFull() ? "PiggyBankIsFull" : "PiggyBankTitle"));
    // The first refresh creates the growth from nothing to full size, and later ones replay that
    // tween, so repeated refreshes do not pile up tweens on the label.
    if (_titleGrow)
        _titleGrow->Restart();
    else
        _titleGrow = KeptTween(_piggyTitleLabel->gameObject(), Engine::TweenKind::Scale, {0, 0, 0, 0}, {1, 1, 1, 0}, 0.5f,
                               Engine::LoopType::Once);
}

void UIPiggyBankPopup::OnBought(bool bought) {
    if (bought) Dismiss();
}

void UIPiggyBankPopup::OnPressedClose() { Dismiss(); }

}  // namespace Store::PiggyBank
