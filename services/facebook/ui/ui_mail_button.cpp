/*
 * Keeps the mail button's mark in step with the gifts manager's request total and opens the mail
 * screen on a tap. Awake settles which button is used before OnEnable binds it, and OnDisable
 * releases both connections.
 */
#include "services/facebook/ui/ui_mail_button.hpp"

#include "engine/core/log.hpp"
#include "framework/menu/button_binding.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/ui/social_screens.hpp"
#include "services/facebook/ui/ui_friend_button.hpp"

namespace Kestrova::UI::Menus {

void UIMailButton::Awake() {
    if (!mailButton) mailButton = gameObject()->GetComponent<Engine::UI::Button>();
}

void UIMailButton::OnEnable() {
    if (auto* gifts = SocialScreens::Gifts()) _requestsUpdated = gifts->RequestsUpdated.Subscribe([this] { UpdateMark(); });
    _clicked = HVFramework::Menu::BindButton(mailButton, [this] { OnMailClick(); });
    UpdateMark();
}

void UIMailButton::OnDisable() {
    _requestsUpdated = {};
    _clicked = {};
}

void UIMailButton::UpdateMark() {
    auto* gifts = SocialScreens::Gifts();
    // Without a gifts manager the mark is hidden, just as with a total of 0.
    if (mark) mark->SetActive(gifts && gifts->TotalRequestCount() > 0);
}

void UIMailButton::OnMailClick() {
    if (!ShowScreenThrough(control.get(), mailScreen.get())) Engine::Debug::LogError("UIMailButton miss control or mail screen", this);
}

}  // namespace Kestrova::UI::Menus
