#pragma once
// Kestrova::UI::Menus::UIFriendButton: the menu button that opens the friends screen through the menus'
// navigator; without either reference it does nothing.
//
// Authored: "_friendWindow" (the friends screen's screen component), "_menu" (the navigator),
// "_button" (the component's own button when unset).
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"

namespace Kestrova::UI::Menus {

class UIFriendButton : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_friendWindow", &UIFriendButton::_friendWindow)
            .Field("_menu", &UIFriendButton::_menu)
            .Field("_button", &UIFriendButton::_button);
        t.Method("OnFriendButtonClicked", &UIFriendButton::OnFriendButtonClicked);
    }

    void Awake() override;
    void OnFriendButtonClicked();

private:
    Engine::Ref<Engine::Component> _friendWindow;
    Engine::Ref<Engine::Component> _menu;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Connection _clicked;
};

// Shows the screen through the navigator component; false (nothing shown) when either is missing.
bool ShowScreenThrough(Engine::Component* navigator, Engine::Component* screen);

}  // namespace Kestrova::UI::Menus
