#pragma once
// Kestrova::UI::Menus::UIBackButtonWindow: the window that carries the on-screen back button. While it is
// visible the authored user container (the player's badge in the top bar) is hidden, and shown again
// once it is not. Its deactivation replaces the base one: it raises neither Dissmissed nor a close
// callback there (an animated dismissal still reports its end).
//
// Authored: "_menu" (the navigator), "_userContainer", "_button" (bound to Back), and the window fields.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_window.hpp"
#include "ui/framework/navigation/ui_control.hpp"

namespace Kestrova::UI::Menus {

class UIBackButtonWindow : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_menu", &UIBackButtonWindow::_menu)
            .Field("_userContainer", &UIBackButtonWindow::_userContainer)
            .Field("_button", &UIBackButtonWindow::_button);
        t.Method("Back", &UIBackButtonWindow::Back);
    }

    // Plays the back-button sound, then the navigator's back action.
    void Back();
    void UpdateUI();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<UIControl> _menu;
    Engine::Ref<Engine::GameObject> _userContainer;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Connection _screenChanged;
    Engine::Connection _clicked;
};

}  // namespace Kestrova::UI::Menus
