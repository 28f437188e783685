#pragma once
// Two menu buttons that reach the rating's links at any time, whatever the prompt's state and settings:
// Kestrova::UI::Menus::UIRatingButton opens the app's store page, UISendMailButton the feedback mail.
// Each answers the clicks of the button on its own object; neither changes a preference.
#include "engine/core/event.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Menus {

class UIRatingButton : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Method("RatingApp", &UIRatingButton::RatingApp); }
    void RatingApp();
    void Awake() override;

private:
    Engine::Connection _click;
};

class UISendMailButton : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Method("SendMail", &UISendMailButton::SendMail); }
    void SendMail();
    void Awake() override;

private:
    Engine::Connection _click;
};

}  // namespace Kestrova::UI::Menus
