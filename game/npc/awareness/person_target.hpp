#pragma once
// Person::PersonTarget: a mission target's awareness of the player (see TargetAwareness). The shooter
// keeps mission targets first and counts their head kills; `Person.View`, `Person.Hearing` and the
// fleeing and seeking behaviours raise its alarms; its authored bus triggers raise one alarm each.
#include "game/npc/awareness/target_awareness.hpp"

namespace Person {

class PersonTarget : public TargetAwareness {
public:
    static void Reflect(auto& t) { TargetAwareness::Reflect(t); }
};

}  // namespace Person
