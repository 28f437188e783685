#pragma once
// Kestrova::UI::Menus::Buy::UIBuyConfirmation: asks the player to confirm a soft, hard or instant-delivery
// purchase before the buy panel calls the store. It shows the thing's title and the section of the chosen
// way of paying (mirroring the panel's labels into it), explains delivery times before the first upgrade
// with one was ever bought, and answers exactly once, whenever it is deactivated, with confirmed or not.
// It closes by itself, not confirmed, when the purchase becomes pointless: the served panel allows
// nothing, the thing was bought, or its pending order was delivered.
//
// Authored: "_title", "_purchaseTitleText", "_instantDeliveryTitleText" (keys), "_itemTitle",
// "_softCurrencyObject", "_softCurrencyCostLabel", "_hardCurrencyObject", "_hardCurrencyCostLabel",
// "_instantobject", "_dialogPopup", "_dialogDeliveryTime" (key), "_buyPanel" (else the nearest panel among
// the parents), "_confirmButton" and "_cancelButton" (wired to the two actions), and the fields of
// UIPopupWindow.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/state/store_types/buyable.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"

namespace Kestrova::UI::Menus::Buy {

class UIBuyConfirmation : public HVFramework::Menu::UIPopupWindow {
public:
    using Answer = std::function<void(bool confirmed)>;

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_title", &UIBuyConfirmation::_title)
            .Field("_purchaseTitleText", &UIBuyConfirmation::_purchaseTitleText)
            .Field("_instantDeliveryTitleText", &UIBuyConfirmation::_instantDeliveryTitleText)
            .Field("_itemTitle", &UIBuyConfirmation::_itemTitle)
            .Field("_softCurrencyObject", &UIBuyConfirmation::_softCurrencyObject)
            .Field("_softCurrencyCostLabel", &UIBuyConfirmation::_softCurrencyCostLabel)
            .Field("_hardCurrencyObject", &UIBuyConfirmation::_hardCurrencyObject)
            .Field("_hardCurrencyCostLabel", &UIBuyConfirmation::_hardCurrencyCostLabel)
            .Field("_instantobject", &UIBuyConfirmation::_instantobject)
            .Field("_dialogPopup", &UIBuyConfirmation::_dialogPopup)
            .Field("_dialogDeliveryTime", &UIBuyConfirmation::_dialogDeliveryTime)
            .Field("_buyPanel", &UIBuyConfirmation::_buyPanel)
            .Field("_confirmButton", &UIBuyConfirmation::_confirmButton)
            .Field("_cancelButton", &UIBuyConfirmation::_cancelButton);
        t.Method("ConfirmPurchase", &UIBuyConfirmation::ConfirmPurchase).Method("CancelPurchase", &UIBuyConfirmation::CancelPurchase);
    }

    // Opens for a purchase of `options` (one of Soft, Hard, Instant); a new Show while open replaces the
    // waiting answer without calling it.
    using HVFramework::Menu::UIWindow::Show;
    void Show(Store::IBuyable* item, int32_t quantity, int32_t options, Answer answer);
    void ConfirmPurchase();
    void CancelPurchase();
    // Serves another panel; the subscriptions made at creation stay with the first one.
    void SetUIBuyPanel(UIBuyPanel* panel) { _buyPanel = panel; }
    UIBuyPanel* BuyPanel() const { return _buyPanel.get(); }
    Store::IBuyable* Item() const { return _buyable; }
    int32_t Options() const { return _options; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Text> _title;
    std::string _purchaseTitleText, _instantDeliveryTitleText;
    Engine::Ref<Engine::UI::Text> _itemTitle;
    Engine::Ref<Engine::GameObject> _softCurrencyObject;
    Engine::Ref<Engine::UI::Text> _softCurrencyCostLabel;
    Engine::Ref<Engine::GameObject> _hardCurrencyObject;
    Engine::Ref<Engine::UI::Text> _hardCurrencyCostLabel;
    Engine::Ref<Engine::GameObject> _instantobject;
    Engine::Ref<Kestrova::UI::Menus::UIDialogPopup> _dialogPopup;
    std::string _dialogDeliveryTime;
    Engine::Ref<UIBuyPanel> _buyPanel;
    // The buttons that confirm and cancel (optional; a window may call the two actions itself).
    Engine::Ref<Engine::UI::Button> _confirmButton, _cancelButton;

private:
    void Refresh();
    void CloseNotConfirmed();
    Engine::IEnumerator ExplainDeliveryTime();

    Answer _result;
    bool _confirmed = false;
    Store::IBuyable* _buyable = nullptr;
    int32_t _options = UIBuyPanel::None;
    int32_t _quantity = 1;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Kestrova::UI::Menus::Buy
