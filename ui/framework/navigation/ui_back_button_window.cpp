/*
 * Hides the user container while the window is active, and repeats that on each ScreenChanged of
 * the navigator, between the subscription in OnEnable and the disconnect in OnDisable.
 */
#include "ui/framework/navigation/ui_back_button_window.hpp"

#include "engine/scene/game_object.hpp"
#include "framework/menu/button_binding.hpp"
#include "framework/menu/menu_hub.hpp"

namespace Kestrova::UI::Menus {

void UIBackButtonWindow::Awake() {
    UIWindow::Awake();
    _clicked = HVFramework::Menu::BindButton(_button, [this] { Back(); });
}

void UIBackButtonWindow::Back() {
    HVFramework::Menu::MenuHub::PlayBackButtonClip();
    if (_menu) _menu->BackAction();
}

void UIBackButtonWindow::OnEnable() {
    UIWindow::OnEnable();
    if (_menu) _screenChanged = _menu->ScreenChanged.Subscribe([this](UIScreen*) { UpdateUI(); });
    UpdateUI();
}

void UIBackButtonWindow::UpdateUI() {
    if (_menu && _userContainer && gameObject()->activeInHierarchy()) _userContainer->SetActive(false);
}

void UIBackButtonWindow::OnDisable() {
    _screenChanged.Disconnect();
    // If only this component is disabled while its object stays active, the container remains
    // hidden; it returns when the object itself goes inactive.
    if (_userContainer && !gameObject()->activeInHierarchy()) _userContainer->SetActive(true);
}

}  // namespace Kestrova::UI::Menus
