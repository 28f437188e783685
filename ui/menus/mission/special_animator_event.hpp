#pragma once
// Kestrova::UI::Menus::SpecialAnimatorEvent: the relay of a special-operations pin's animation events. Its four
// trigger operations are what the pin's clips call by name; each raises its event.
#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Menus {

class SpecialAnimatorEvent : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Method("SpecialAnimGrayTrriger", &SpecialAnimatorEvent::SpecialAnimGrayTrriger)
            .Method("SpecialAnimEndTrriger", &SpecialAnimatorEvent::SpecialAnimEndTrriger)
            .Method("SpecialAnimShowTrigger", &SpecialAnimatorEvent::SpecialAnimShowTrigger)
            .Method("SpecialAnimNextStartTrigger", &SpecialAnimatorEvent::SpecialAnimNextStartTrigger);
    }

    Engine::Event<> SpecialAnimGray;
    Engine::Event<> SpecialAnimEnd;
    Engine::Event<> SpecialAnimShowButton;
    Engine::Event<> SpecialAninNextStart;

    void SpecialAnimGrayTrriger() { SpecialAnimGray.Invoke(); }
    void SpecialAnimEndTrriger() { SpecialAnimEnd.Invoke(); }
    void SpecialAnimShowTrigger() { SpecialAnimShowButton.Invoke(); }
    void SpecialAnimNextStartTrigger() { SpecialAninNextStart.Invoke(); }
};

}  // namespace Kestrova::UI::Menus
