#pragma once
// Kestrova::UI::Menus::UIScreen: one named screen of the menus, the list of windows shown together. Its
// object's name is the screen's name; the screens sit below the navigator's child "Screens".
//
// Authored: "_windows" (in order), "_canPushStack" (default true: leaving this screen for another pushes
// it on the navigator's stack, so going back returns to it).
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/menu/ui_window.hpp"

namespace Kestrova::UI::Menus {

class UIScreen : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_windows", &UIScreen::_windows).Field("_canPushStack", &UIScreen::_canPushStack);
    }

    const std::vector<Engine::Ref<HVFramework::Menu::UIWindow>>& Windows() const { return _windows; }
    bool CanPushStack() const { return _canPushStack; }

private:
    std::vector<Engine::Ref<HVFramework::Menu::UIWindow>> _windows;
    bool _canPushStack = true;
};

}  // namespace Kestrova::UI::Menus
