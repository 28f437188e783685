#pragma once
// Kestrova::UI::Menus::UIBuyNotEnoughCurrency: the popup a purchase opens when the player cannot pay in
// soft or hard currency. It says how much is missing and, while open, watches the balance of its
// currency: once the balance reaches the amount needed it closes and runs the continuation it was given
// (the buy panel's retry of the purchase), at most once per showing. The close button closes it with
// the back sound and runs nothing.
//
// Authored: "_title" (text), "_softCurrencyTitleText", "_hardCurrencyTitleText" (keys),
// "_needAmountLabel", "_softCurrencyIcon", "_hardCurrencyIcon", "_closeButton" (wired to OnCancel), and
// the fields of UIPopupWindow.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/state/store_types/buyable.hpp"

namespace Kestrova::UI::Menus {

class UIBuyNotEnoughCurrency : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_title", &UIBuyNotEnoughCurrency::_title)
            .Field("_softCurrencyTitleText", &UIBuyNotEnoughCurrency::_softCurrencyTitleText)
            .Field("_hardCurrencyTitleText", &UIBuyNotEnoughCurrency::_hardCurrencyTitleText)
            .Field("_needAmountLabel", &UIBuyNotEnoughCurrency::_needAmountLabel)
            .Field("_softCurrencyIcon", &UIBuyNotEnoughCurrency::_softCurrencyIcon)
            .Field("_hardCurrencyIcon", &UIBuyNotEnoughCurrency::_hardCurrencyIcon)
            .Field("_closeButton", &UIBuyNotEnoughCurrency::_closeButton);
        t.Method("OnCancel", &UIBuyNotEnoughCurrency::OnCancel);
    }

    using UIPopupWindow::Show;
    // Shows the popup for a shortage of `currency` against `amountNeeded`, keeping the continuation
    // (none allowed), and refreshes.
    void Show(Store::Currency currency, int64_t amountNeeded, std::function<void()> result);
    int64_t AmountNeeded() const { return _amountNeeded; }
    Store::Currency CurrencyNeeded() const { return _currency; }
    // The amount needed less the balance of the currency; 0 for a currency other than soft or hard.
    int64_t NeedMores() const;
    // Back sound, then closes.
    void OnCancel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Text> _title;
    std::string _softCurrencyTitleText, _hardCurrencyTitleText;
    Engine::Ref<Engine::UI::Text> _needAmountLabel;
    Engine::Ref<Engine::GameObject> _softCurrencyIcon, _hardCurrencyIcon;
    Engine::Ref<Engine::UI::Button> _closeButton;

private:
    void Refresh();
    void OnBalance(Store::Currency currency, int64_t balance);

    Store::Currency _currency = Store::Currency::Soft;
    int64_t _amountNeeded = 0;
    std::function<void()> _goCurrency;
    std::vector<Engine::Connection> _balanceWatch;
    Engine::Connection _closeHook;
};

}  // namespace Kestrova::UI::Menus
