#pragma once
// Kestrova::UI::Menus::UINoAdsPopup: sells the no-ads item through its buy panel and logs whether the
// player accepted ("NoAds_Accept" with "AdsShowed" and "Result", the purchase's BuyResult name) or
// declined ("NoAds_Decline" with "AdsShowed"). Either way the popup closes: a failed purchase too.
//
// Authored: "_buyPanel" (bound to "_noAdsItem", real money only, whenever the popup is enabled), "_buyThanks", "_buyThanksText" (not read),
// "_noAdsItem", "_acceptButton" and "_declineButton" (optional, wired to OnAccept and OnDecline), and the fields of
// UIPopupWindow.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/state/store_types/buy_result.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "store/ui/ui_buy_thanks.hpp"

namespace Kestrova::UI::Menus {

class UINoAdsPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_buyPanel", &UINoAdsPopup::_buyPanel)
            .Field("_buyThanks", &UINoAdsPopup::_buyThanks)
            .Field("_buyThanksText", &UINoAdsPopup::_buyThanksText)
            .Field("_noAdsItem", &UINoAdsPopup::_noAdsItem)
            .Field("_acceptButton", &UINoAdsPopup::_acceptButton)
            .Field("_declineButton", &UINoAdsPopup::_declineButton);
        t.Method("OnAccept", &UINoAdsPopup::OnAccept).Method("OnDecline", &UINoAdsPopup::OnDecline);
    }

    // Real money for the panel's item; the answer goes to OnBuyCallback.
    void OnAccept();
    // Closes, then logs the acceptance with the result.
    void OnBuyCallback(Store::BuyResult result);
    // Closes, then logs the refusal.
    void OnDecline();
    void LogAccept(Store::BuyResult result);
    void LogDecline();
    // Neither the popup nor the thank-you popup is active.
    bool IsDismissed() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Engine::Ref<Buy::UIBuyPanel> _buyPanel;
    Engine::Ref<UIBuyThanks> _buyThanks;
    std::string _buyThanksText;
    Engine::Ref<Store::StoreItemPackData> _noAdsItem;
    Engine::Ref<Engine::UI::Button> _acceptButton, _declineButton;

private:
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Menus
