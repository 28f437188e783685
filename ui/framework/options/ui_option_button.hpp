#pragma once
// Kestrova::UI::Menus::UIOptionButton: the button that opens the options screen from the social page.
// It carries a notice mark until the player has pressed it once (the in-save preference "OptionAct",
// 0 until then, 1 after); the mark is refreshed each time the button is enabled.
//
// The options screen opens through the social page's window, which holds the navigator and the screen.
//
// Authored fields: "_mark" (the notice mark), "_optionBtn" (the button), "_socialWindow" (the social
// page's window).
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "services/social/ui_social_window.hpp"

namespace Kestrova::UI::Menus {

class UIOptionButton : public Engine::Behaviour {
public:
    static constexpr const char* kOptionActKey = "OptionAct";

    static void Reflect(auto& t) {
        t.Field("_mark", &UIOptionButton::_mark)
            .Field("_optionBtn", &UIOptionButton::_optionBtn)
            .Field("_socialWindow", &UIOptionButton::_socialWindow);
    }

    void OnOptionClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::GameObject> _mark;
    Engine::Ref<Engine::UI::Button> _optionBtn;
    Engine::Ref<UISocialWindow> _socialWindow;
    Engine::Connection _click;
};

}  // namespace Kestrova::UI::Menus
