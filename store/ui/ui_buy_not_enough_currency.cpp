#include "store/ui/ui_buy_not_enough_currency.hpp"

#include <utility>

#include "engine/localization/localization.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"

namespace Kestrova::UI::Menus {

namespace {

bool HubUp() { return HVFramework::Core::Singleton<App>::IsVaild(); }

}  // namespace

void UIBuyNotEnoughCurrency::Awake() {
    UIPopupWindow::Awake();
    if (_closeButton) _closeHook = _closeButton->onClick.Subscribe([this] { OnCancel(); });
}

void UIBuyNotEnoughCurrency::OnDestroy() {
    _closeHook = {};
    UIPopupWindow::OnDestroy();
}

void UIBuyNotEnoughCurrency::Show(Store::Currency currency, int64_t amountNeeded, std::function<void()> result) {
    _currency = currency;
    _amountNeeded = amountNeeded;
    _goCurrency = std::move(result);
    UIPopupWindow::Show();
    Refresh();
}

int64_t UIBuyNotEnoughCurrency::NeedMores() const {
    User::Profile* profile = HubUp() ? App::User() : nullptr;
    if (!profile) return 0;
    if (_currency == Store::Currency::Soft) return _amountNeeded - profile->SoftCurrency();
    if (_currency == Store::Currency::Hard) return _amountNeeded - profile->HardCurrency();
    return 0;
}

void UIBuyNotEnoughCurrency::Refresh() {
    const bool soft = _currency == Store::Currency::Soft;
    if (_title) _title->set_text(Engine::Localization::Get(soft ? _softCurrencyTitleText : _hardCurrencyTitleText));
    if (_softCurrencyIcon) _softCurrencyIcon->SetActive(soft);
    if (_hardCurrencyIcon) _hardCurrencyIcon->SetActive(_currency == Store::Currency::Hard);
    if (_needAmountLabel) _needAmountLabel->set_text(HVFramework::Util::Utils::FormattedString(NeedMores()));
}

void UIBuyNotEnoughCurrency::OnCancel() {
    if (HubUp())
        if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayBackButtonClip();
    Dismiss();
}

void UIBuyNotEnoughCurrency::OnEnable() {
    UIPopupWindow::OnEnable();
    _balanceWatch.clear();
    User::Profile* profile = HubUp() ? App::User() : nullptr;
    if (!profile) return;
    _balanceWatch.push_back(profile->SoftCurrencyChanged.Subscribe(
        [this](int64_t, int64_t balance) { OnBalance(Store::Currency::Soft, balance); }));
    _balanceWatch.push_back(profile->HardCurrencyChanged.Subscribe(
        [this](int32_t, int32_t balance) { OnBalance(Store::Currency::Hard, balance); }));
}

void UIBuyNotEnoughCurrency::OnDisable() {
    _balanceWatch.clear();
    UIPopupWindow::OnDisable();
}

void UIBuyNotEnoughCurrency::OnBalance(Store::Currency currency, int64_t balance) {
    if (!gameObject()->activeInHierarchy() || currency != _currency || balance < _amountNeeded) return;
    std::function<void()> go = std::exchange(_goCurrency, nullptr);
    if (currency == Store::Currency::Soft) {
        // Soft: the purchase goes on first, then the popup closes; hard closes first.
        if (go) go();
        Dismiss();
    } else {
        Dismiss();
        if (go) go();
    }
}

}  // namespace Kestrova::UI::Menus
