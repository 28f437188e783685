#pragma once
// Kestrova::UI::Menus::UISocialWindow: the social page's window. OpenOptionsWindow shows the options
// screen through the menus' navigator and plays the options sound; without its navigator or its
// options screen it does nothing.
//
// Authored fields: "_menus" (the navigator, reached through HVFramework::Menu::IMenuNavigator),
// "_optionsScreen" (the options screen's screen component).
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/component.hpp"

namespace Kestrova::UI::Menus {

class UISocialWindow : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_menus", &UISocialWindow::_menus).Field("_optionsScreen", &UISocialWindow::_optionsScreen);
    }

    void OpenOptionsWindow();

private:
    Engine::Ref<Engine::Component> _menus;
    Engine::Ref<Engine::Component> _optionsScreen;
};

// Also registers the game-services sign-in, the cross-promotion icon and the social network's session.
void RegisterSocialTypes();

}  // namespace Kestrova::UI::Menus
