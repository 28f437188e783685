/*
 * Opens the friends screen on a click, by way of a helper that finds the navigator's interface on
 * a plain component reference.
 */
#include "services/facebook/ui/ui_friend_button.hpp"

#include "framework/menu/button_binding.hpp"
#include "framework/menu/i_menu_navigator.hpp"

namespace Kestrova::UI::Menus {

bool ShowScreenThrough(Engine::Component* navigator, Engine::Component* screen) {
    // The cast gives null both for an unset reference and for a component that is no navigator.
    auto* menus = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(navigator);
    if (!menus || !screen) return false;
    menus->ShowScreenComponent(screen);
    return true;
}

void UIFriendButton::Awake() {
    if (!_button) _button = gameObject()->GetComponent<Engine::UI::Button>();
    _clicked = HVFramework::Menu::BindButton(_button, [this] { OnFriendButtonClicked(); });
}

void UIFriendButton::OnFriendButtonClicked() { ShowScreenThrough(_menu.get(), _friendWindow.get()); }

}  // namespace Kestrova::UI::Menus
