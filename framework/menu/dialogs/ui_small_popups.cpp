/*
 * Wires the quit popup's buttons: quitting goes through MenuHub, first the sound and then the
 * fading quit, so it has no effect without an installed hub, while closing is the inherited
 * Dismiss.
 */
#include "framework/menu/dialogs/ui_small_popups.hpp"

#include "framework/menu/button_binding.hpp"
#include "framework/menu/menu_hub.hpp"

namespace Kestrova::UI::Menus {

void UIQuitGamePopup::Awake() {
    UIPopupWindow::Awake();
    _buttonHooks.push_back(HVFramework::Menu::BindButton(_quitButton, [this] { OnQuitClick(); }));
    _buttonHooks.push_back(HVFramework::Menu::BindButton(_closeButton, [this] { Dismiss(); }));
}

void UIQuitGamePopup::OnQuitClick() {
    HVFramework::Menu::MenuHub::PlayBackButtonClip();
    HVFramework::Menu::MenuHub::Quit(true);
}

}  // namespace Kestrova::UI::Menus
