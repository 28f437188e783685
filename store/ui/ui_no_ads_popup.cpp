/*
 * Offers one real-money item and reports the player's choice to analytics. Enabling the popup
 * binds the item to the panel, accepting starts the purchase, and the purchase's answer closes the
 * popup and logs the result. Declining involves no purchase, so it closes and logs directly.
 */
#include "store/ui/ui_no_ads_popup.hpp"

#include "framework/analytics/analystic_manager.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/app/app.hpp"

namespace Kestrova::UI::Menus {

namespace {

// Falls back to 0 when the app or its ad facade is absent, so a logged "AdsShowed" of 0 can also
// mean that no count was available.
int32_t AdsShowed() {
    if (!App::IsVaild()) return 0;
    const Hub::IAdsControl* ads = App::Ads();
    return ads ? ads->InterstitialShowedTimes() : 0;
}

void Log(const std::string& name, const HVFramework::Services::Analystics::AnalysticParameters& parameters) {
    using HVFramework::Services::Analystics::AnalysticManager;
    if (auto* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance()) manager->LogEvent(name, parameters, false);
}

}  // namespace

void UINoAdsPopup::Awake() {
    UIPopupWindow::Awake();
    if (_acceptButton) _buttonHooks.push_back(_acceptButton->onClick.Subscribe([this] { OnAccept(); }));
    if (_declineButton) _buttonHooks.push_back(_declineButton->onClick.Subscribe([this] { OnDecline(); }));
}

void UINoAdsPopup::OnEnable() {
    UIPopupWindow::OnEnable();
    if (_buyPanel && _noAdsItem) _buyPanel->Set(_noAdsItem.get(), nullptr, 1, Buy::UIBuyPanel::Iap);
}

void UINoAdsPopup::OnDestroy() {
    _buttonHooks.clear();
    UIPopupWindow::OnDestroy();
}

void UINoAdsPopup::OnAccept() {
    if (!_buyPanel) return;
    // If the popup is gone when the purchase answers, the callback does nothing and no acceptance
    // is logged.
    Engine::Ref<UINoAdsPopup> self(this);
    _buyPanel->BuyIAP([self](Store::BuyResult result) {
        if (self) self->OnBuyCallback(result);
    });
}

void UINoAdsPopup::OnBuyCallback(Store::BuyResult result) {
    Dismiss();
    LogAccept(result);
}

void UINoAdsPopup::OnDecline() {
    Dismiss();
    LogDecline();
}

void UINoAdsPopup::LogAccept(Store::BuyResult result) {
    Log("NoAds_Accept", {{"AdsShowed", AdsShowed()}, {"Result", System::EnumToString(result)}});
}

void UINoAdsPopup::LogDecline() { Log("NoAds_Decline", {{"AdsShowed", AdsShowed()}}); }

// The thank-you popup counts as part of the same showing, so this stays false until both are
// inactive; an unassigned one counts as inactive.
bool UINoAdsPopup::IsDismissed() const {
    return !gameObject()->activeSelf() && !(_buyThanks && _buyThanks->gameObject()->activeSelf());
}

}  // namespace Kestrova::UI::Menus
