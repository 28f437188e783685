#pragma once
// The two small popups of the menus: the loading popup shown while something loads, and the popup that
// asks whether to leave the game (the back key opens it on the hub).
//
// UIQuitGamePopup authored: "_quitButton" (bound to OnQuitClick), "_closeButton" (bound to Dismiss).
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus {

class UILoadingPopup : public HVFramework::Menu::UIPopupWindow {
public:
    // Takes the flag and has no effect: nothing below the popup takes input while it covers the screen.
    void SetLockInput(bool) {}
};

class UIQuitGamePopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_quitButton", &UIQuitGamePopup::_quitButton).Field("_closeButton", &UIQuitGamePopup::_closeButton);
        t.Method("OnQuitClick", &UIQuitGamePopup::OnQuitClick);
    }

    // Plays the back-button sound, then quits the application with a fade-out.
    void OnQuitClick();

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _quitButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Menus
