#pragma once
// Person::PersonTarget: a mission target's awareness of the player. The shooter keeps mission targets
// first and counts their head kills; the fleeing and seeking behaviours raise a running caution on it.
#include "engine/scene/behaviour.hpp"
#include "game/player/hud/hud_warnings.hpp"

namespace Person {

class PersonTarget : public Engine::Behaviour {
public:
    // One alarm of the given kind.
    void IncreaseAwareness(HUDWarnings::WarningType warningType);
    // The running caution of a target that starts to flee.
    void StartFlee();

    HUDWarnings::WarningType LastAlarm() const { return _lastAlarm; }

private:
    HUDWarnings::WarningType _lastAlarm = HUDWarnings::WarningType::None;
};

}  // namespace Person
