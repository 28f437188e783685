#pragma once
// Person::ZombieAnimationEvent: receives the animation events of a zombie's attack and walk clips.
// `Attack` raises the shared `AttackEvent` with the animated object's placement when it has listeners
// and a `Person.ZombieKill` sits on the object or a parent; `Move` raises `MoveEvent`. Both events are
// shared by every zombie and cleared at every engine reset.
#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"

namespace Person {

class ZombieAnimationEvent : public Engine::Behaviour {
public:
    static inline Engine::Event<Engine::Transform*> AttackEvent;
    static inline Engine::Event<> MoveEvent;

    void Attack();
    void Move();

    static void Reflect(auto& t) {
        t.Method("Attack", &ZombieAnimationEvent::Attack).Method("Move", &ZombieAnimationEvent::Move);
    }
};

}  // namespace Person
