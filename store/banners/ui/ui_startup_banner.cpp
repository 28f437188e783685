/*
 * Runs the part of a banner's life that the different kinds share: button hooks on Awake,
 * activation and tweens on Show, and a report to the hub's banner control for each answer. Derived
 * banners supply Type() and Parameters().
 */
#include "store/banners/ui/ui_startup_banner.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "store/banners/startup_banner_control.hpp"

namespace Store::Offer::StartupBanner::UI {

void UIStartupBanner::Awake() {
    if (Engine::UI::Button* button = _acceptButton.get()) _buttonHooks.push_back(button->onClick.Subscribe([this] { OnAccept(); }));
    if (Engine::UI::Button* button = _declineButton.get()) _buttonHooks.push_back(button->onClick.Subscribe([this] { OnDecline(); }));
}

// A derived Show must choose its content before calling this one, because Parameters() is read
// here for the report.
void UIStartupBanner::Show() {
    gameObject()->SetActive(true);
    for (Engine::Tween* tween : gameObject()->GetComponents<Engine::Tween>()) {
        tween->Rewind();
        tween->PlayForward();
    }
    if (StartupBannerControl* control = HubStartupBanners()) control->BannerShown(Type(), Parameters());
}

void UIStartupBanner::OnAccept() {
    if (StartupBannerControl* control = HubStartupBanners()) control->AcceptBanner(Type(), Parameters());
}

void UIStartupBanner::OnDecline() {
    if (StartupBannerControl* control = HubStartupBanners()) control->DeclineBanner(Type(), Parameters());
    DismissParent();
}

// Derived banners also call this from OnDisable, which can run while the popup is itself closing;
// the checks stop a second Dismiss.
void UIStartupBanner::DismissParent() {
    UIStartupBannerPopup* popup = _parentPopup.get();
    if (popup && popup->gameObject()->activeInHierarchy() && !popup->Dismissing()) popup->Dismiss();
}

void UIStartupBanner::SetText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (Engine::UI::Text* t = text.get()) t->set_text(value);
}

}  // namespace Store::Offer::StartupBanner::UI
