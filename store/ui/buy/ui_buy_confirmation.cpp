/*
 * Runs the confirmation window from opening to answer. Show stores the purchase and the caller's
 * callback, Refresh draws them, and each way of closing sets the confirmed flag before it
 * dismisses the window. The callback is called from OnDisable alone, so the buttons, the automatic
 * closing and a deactivation from outside share one exit. The store and panel subscriptions made
 * in Awake last until OnDestroy and therefore also fire while the window is closed.
 */
#include "store/ui/buy/ui_buy_confirmation.hpp"

#include <utility>

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/ui/buy/ui_sync_value_face.hpp"

namespace Kestrova::UI::Menus::Buy {

namespace {

// A price as a plain decimal number without grouping; empty when there is none.
template <class T>
std::string Plain(const std::optional<T>& price) {
    // std::to_string gives the digits without separators: 12500 becomes "12500".
    return price ? std::to_string(*price) : std::string();
}

}  // namespace

void UIBuyConfirmation::Awake() {
    UIPopupWindow::Awake();
    if (_confirmButton) _connections.push_back(_confirmButton->onClick.Subscribe([this] { ConfirmPurchase(); }));
    if (_cancelButton) _connections.push_back(_cancelButton->onClick.Subscribe([this] { CancelPurchase(); }));
    // The search starts at the parent and includes inactive objects, so a panel that is currently
    // hidden is found too.
    if (!_buyPanel && transform()->parent()) _buyPanel = transform()->parent()->gameObject()->GetComponentInParent<UIBuyPanel>(true);
    if (_buyPanel) {
        _connections.push_back(_buyPanel->Updated.Subscribe([this] {
            if (_buyPanel && _buyPanel->AllowedOptions() == UIBuyPanel::None) CloseNotConfirmed();
        }));
    }
    Store::IStore* store = App::IsVaild() ? App::Store() : nullptr;
    if (!store) return;
    // The panel these compare with is the one served now (SetUIBuyPanel may have replaced it).
    _connections.push_back(store->ItemBought.Subscribe([this](Store::IBuyable* item, int, Store::Currency) {
        if (item && _buyPanel && item == _buyPanel->Item()) CloseNotConfirmed();
    }));
    _connections.push_back(store->OrderUpdated.Subscribe([this](const std::shared_ptr<Store::Order>& order, bool delivered) {
        // An order update that is not a delivery leaves the window open, as does one for another
        // item.
        if (delivered && order && _buyPanel && _buyPanel->Item() && order->Item() == _buyPanel->Item()) CloseNotConfirmed();
    }));
}

void UIBuyConfirmation::OnDestroy() {
    _connections.clear();
    UIPopupWindow::OnDestroy();
}

void UIBuyConfirmation::Show(Store::IBuyable* item, int32_t quantity, int32_t options, Answer answer) {
    UIPopupWindow::Show();
    if (_title) _title->set_text(Engine::Localization::Get((options & UIBuyPanel::Instant) ? _instantDeliveryTitleText : _purchaseTitleText));
    const auto* weapon = dynamic_cast<const WeaponDatas::WeaponData*>(item);
    // This warning is for a weapon whose tier is not usable yet while tier blocking is off in none
    // of the checks: BlockBuyWeaponTiers must answer true. It goes to the panel's title, so the
    // caller has to set the panel before calling Show.
    if (weapon && App::BlockBuyWeaponTiers() && !weapon->IsTierUsabe() && _buyPanel && App::IsVaild() && App::User()) {
        const RegionData* region = App::User()->Regions().RegionForTier(weapon->MinTier());
        const std::string weaponTitle = Engine::Localization::Get(weapon->Title());
        _buyPanel->OverrideTitle(region && region->IsValid()
                                     ? Engine::Localization::Format("BuyingLockedWeaponWarning", {weaponTitle, region->Title()})
                                     : Engine::Localization::Format("BuyingLockedWeaponWarningWithoutCity", {weaponTitle}));
    }
    // The purchase is stored before Refresh, which reads these fields. Resetting the flag makes
    // any close other than ConfirmPurchase answer false, even if the previous purchase was
    // confirmed.
    _result = std::move(answer);
    _buyable = item;
    _options = options;
    _quantity = quantity;
    _confirmed = false;
    Refresh();
    Store::IStore* store = App::IsVaild() ? App::Store() : nullptr;
    User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    // The explanation is skipped when an order for the item is already pending, when delivery
    // takes no time, or when the profile has bought such an upgrade before.
    if (_dialogPopup && item && store && !store->GetPendingOrderForItem(item) && item->DeliveryTime().count() != 0 && profile &&
        !profile->HasBoughtAnyUpgradeWithDeliveryTime())
        StartCoroutine(ExplainDeliveryTime());
}

Engine::IEnumerator UIBuyConfirmation::ExplainDeliveryTime() {
    // The coroutine keeps its own reference and tests it each frame, so the wait ends when the
    // dialog closes or goes away.
    Engine::Ref<Kestrova::UI::Menus::UIDialogPopup> dialog = _dialogPopup;
    dialog->SetInfo(_dialogDeliveryTime, true, nullptr);
    dialog->Show();
    while (dialog && dialog->gameObject()->activeSelf()) co_await Engine::NextFrame{};
}

void UIBuyConfirmation::Refresh() {
    if (_itemTitle && _buyable) {
        if (const auto* data = dynamic_cast<const LongItemData*>(_buyable)) _itemTitle->set_text(Engine::Localization::Get(data->Title()));
    }
    if (_softCurrencyCostLabel) _softCurrencyCostLabel->set_text(_buyable ? Plain(_buyable->SoftCurrencyCost()) : std::string());
    if (_hardCurrencyCostLabel) _hardCurrencyCostLabel->set_text(_buyable ? Plain(_buyable->HardCurrencyCost()) : std::string());
    // The sections are compared for equality, not by bit, so a combination of options would show
    // none of them.
    Engine::SetActiveIfPresent(_instantobject.get(), _options == UIBuyPanel::Instant);
    Engine::SetActiveIfPresent(_hardCurrencyObject.get(), _options == UIBuyPanel::Hard);
    Engine::SetActiveIfPresent(_softCurrencyObject.get(), _options == UIBuyPanel::Soft);
    Engine::GameObject* shown = _options == UIBuyPanel::Instant ? _instantobject.get()
                                : _options == UIBuyPanel::Hard  ? _hardCurrencyObject.get()
                                : _options == UIBuyPanel::Soft  ? _softCurrencyObject.get()
                                                                : nullptr;
    // Without a section for the chosen option the whole window is searched for mirrors instead.
    if (!shown) shown = gameObject();
    for (Engine::Behaviour* behaviour : shown->GetComponentsInChildren<Engine::Behaviour>(true))
        if (auto* mirror = dynamic_cast<ISyncValue*>(behaviour)) mirror->Excute();
}

void UIBuyConfirmation::ConfirmPurchase() {
    // The flag must be set before Dismiss, because OnDisable reads it when the window goes
    // inactive.
    _confirmed = true;
    Dismiss();
}

void UIBuyConfirmation::CancelPurchase() {
    if (App::IsVaild())
        if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayBackButtonClip();
    _confirmed = false;
    Dismiss();
}

// A confirmed purchase can lead back here through ItemBought. That is harmless to the answer,
// since OnDisable has already taken the callback out of `_result`.
void UIBuyConfirmation::CloseNotConfirmed() {
    _confirmed = false;
    Dismiss();
}

void UIBuyConfirmation::OnDisable() {
    UIPopupWindow::OnDisable();
    if (!_result) return;
    // The callback is removed before it is called, so a second deactivation cannot answer again,
    // and a callback that reopens this window keeps the new answer it stores.
    Answer answer = std::exchange(_result, nullptr);
    answer(_confirmed);
}

}  // namespace Kestrova::UI::Menus::Buy
