#pragma once
// Kestrova::UI::Menus::UIMailButton: the menu button that opens the mail screen, with its unread mark
// shown while asks or gifts wait. While active it follows `RequestsUpdated` and answers its button.
//
// Authored: "mark", "control" (the navigator), "mailScreen", "mailButton" (the component's own button
// when unset).
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"

namespace Kestrova::UI::Menus {

class UIMailButton : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("mark", &UIMailButton::mark)
            .Field("control", &UIMailButton::control)
            .Field("mailScreen", &UIMailButton::mailScreen)
            .Field("mailButton", &UIMailButton::mailButton);
        t.Method("OnMailClick", &UIMailButton::OnMailClick);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMailClick();
    void UpdateMark();

private:
    Engine::Ref<Engine::GameObject> mark;
    Engine::Ref<Engine::Component> control;
    Engine::Ref<Engine::Component> mailScreen;
    Engine::Ref<Engine::UI::Button> mailButton;
    Engine::Connection _requestsUpdated;
    Engine::Connection _clicked;
};

}  // namespace Kestrova::UI::Menus
