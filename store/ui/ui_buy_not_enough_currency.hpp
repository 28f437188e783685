#pragma once
// Kestrova::UI::Menus::UIBuyNotEnoughCurrency: the popup a purchase opens when the player cannot pay in
// soft or hard currency. It says how much is missing, offers the first pack of its list that covers the
// shortage, a rewarded video for a small amount, asking friends, or the packages screen, and, while open,
// watches the balance of its currency: once the balance reaches the amount needed it closes and runs the
// continuation it was given (the buy panel's retry of the purchase), at most once per showing. The close
// button closes it with the back sound and runs nothing.
//
// Authored: "_title" (text), "_softCurrencyTitleText", "_hardCurrencyTitleText" (keys),
// "_needAmountLabel", "_softCurrencyIcon", "_hardCurrencyIcon", "_closeButton" (wired to OnCancel),
// "_control" (the navigator, an IMenuNavigator), "_packs" (the packages window), "_rmbShop", "_goldShop"
// (its soft and hard pages), "_watchSoftVideo", "_watchHardVideo" (video button objects: a Button on
// them is wired to OnVideoReward, a CanvasGroup on them is faded while no video can show),
// "_friendMenuScreen", "_uiFriendMenu" (an IFriendsMenu), "_coinListWindow", "_diamondListWindow" (lists
// whose children from the third on are store cards), "_giftPopup" (an IRewardPopup), "_packageButton"
// (wired to OnPackage), "_askFriendsButton" (wired to AskForEnergy), and the fields of UIPopupWindow.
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
#include "store/ui/packages/ui_packages.hpp"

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
            .Field("_closeButton", &UIBuyNotEnoughCurrency::_closeButton)
            .Field("_control", &UIBuyNotEnoughCurrency::_control)
            .Field("_packs", &UIBuyNotEnoughCurrency::_packs)
            .Field("_rmbShop", &UIBuyNotEnoughCurrency::_rmbShop)
            .Field("_goldShop", &UIBuyNotEnoughCurrency::_goldShop)
            .Field("_watchSoftVideo", &UIBuyNotEnoughCurrency::_watchSoftVideo)
            .Field("_watchHardVideo", &UIBuyNotEnoughCurrency::_watchHardVideo)
            .Field("_friendMenuScreen", &UIBuyNotEnoughCurrency::_friendMenuScreen)
            .Field("_uiFriendMenu", &UIBuyNotEnoughCurrency::_uiFriendMenu)
            .Field("_coinListWindow", &UIBuyNotEnoughCurrency::_coinListWindow)
            .Field("_diamondListWindow", &UIBuyNotEnoughCurrency::_diamondListWindow)
            .Field("_giftPopup", &UIBuyNotEnoughCurrency::_giftPopup)
            .Field("_packageButton", &UIBuyNotEnoughCurrency::_packageButton)
            .Field("_askFriendsButton", &UIBuyNotEnoughCurrency::_askFriendsButton);
        t.Method("OnCancel", &UIBuyNotEnoughCurrency::OnCancel)
            .Method("OnVideoReward", &UIBuyNotEnoughCurrency::OnVideoReward)
            .Method("OnPackage", &UIBuyNotEnoughCurrency::OnPackage)
            .Method("AskForEnergy", &UIBuyNotEnoughCurrency::AskForEnergy);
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
    // A rewarded video at "NotEnoughCurrency": 500 soft or 1 hard with the gift popup; refreshes either way.
    void OnVideoReward();
    // Asks the friends for the currency: closes and shows the friends screen.
    void AskForEnergy();
    // Opens the packages window on the currency's tab, hands its page the shortage, and closes.
    void OnPackage();

    static constexpr int32_t VideoSoftCurrency = 500;
    static constexpr int32_t VideoHardCurrency = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Text> _title;
    std::string _softCurrencyTitleText, _hardCurrencyTitleText;
    Engine::Ref<Engine::UI::Text> _needAmountLabel;
    Engine::Ref<Engine::GameObject> _softCurrencyIcon, _hardCurrencyIcon;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::Component> _control;
    Engine::Ref<UIPackages> _packs;
    Engine::Ref<UIPackageItemsWindow> _rmbShop, _goldShop;
    Engine::Ref<Engine::GameObject> _watchSoftVideo, _watchHardVideo;
    Engine::Ref<Engine::Component> _friendMenuScreen, _uiFriendMenu;
    Engine::Ref<Engine::GameObject> _coinListWindow, _diamondListWindow;
    Engine::Ref<Engine::Component> _giftPopup;
    Engine::Ref<Engine::UI::Button> _packageButton, _askFriendsButton;

private:
    void FilterCards(Engine::GameObject* list, int64_t shortage);
    void RefreshVideoButtons();
    void Refresh();
    void OnBalance(Store::Currency currency, int64_t balance);

    Store::Currency _currency = Store::Currency::Soft;
    int64_t _amountNeeded = 0;
    std::function<void()> _goCurrency;
    std::vector<Engine::Connection> _balanceWatch;
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Menus
