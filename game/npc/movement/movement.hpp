#pragma once
// Person::Movement: the base of a person's movement behaviours. A person may carry several; the one that
// takes over the body first stops the others on the same object (the base Enable). Authored patterns of
// the in-level bus start and stop a behaviour, with an optional delay and a start-only-once switch, and
// "DamageHit" / "DamageHitEnded" mark the body's hit reaction, during which every behaviour holds its
// own motion. Behaviours steer in the physics step; their waits run in game time.
//
// Virtual slots, in order: creation (Awake), HandleNotifyEvent, DelayEnable, Enable, DamageHit, Disable,
// destruction (OnDestroy).
//
// Choice: the object's behaviours are listed when the base Enable first needs them, so a behaviour added
// to the object after this one was created is still stopped by it.
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "game/mission/event_manager.hpp"

namespace Person {

class Movement : public Engine::Behaviour {
public:
    virtual void HandleNotifyEvent(const EventManager::Event& newEvent);
    // Waits `delay` seconds of game time, then Enable.
    virtual Engine::IEnumerator DelayEnable(float delay);
    // Stops every other behaviour of the object.
    virtual void Enable();
    virtual void DamageHit() { _onDamageReaction = true; }
    virtual void DamageHitEnded() { _onDamageReaction = false; }
    // Cancels the delayed start the event handling began, if one is waiting.
    virtual void Disable();

    bool Triggered() const { return _triggered; }
    bool OnDamageReaction() const { return _onDamageReaction; }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_triggerEvents", &Movement::_triggerEvents)
            .Field("_cancleEvents", &Movement::_cancleEvents)
            .Field("_once", &Movement::_once)
            .Field("delay", &Movement::delay)
            .Method("Enable", &Movement::Enable)
            .Method("Disable", &Movement::Disable)
            .Method("DamageHit", &Movement::DamageHit)
            .Method("DamageHitEnded", &Movement::DamageHitEnded);
    }

protected:
    // The object's rigid body (every behaviour needs one), looked up once.
    Engine::Rigidbody* Body();
    // The first animator on or below the object, none when there is none.
    Engine::Animator* FindAnimator() const;
    // The body's rotation eased toward facing along `direction` (horizontal, not zero) by `fraction`.
    void TurnToward(Engine::Vector3 direction, float fraction);
    // lerp(a, b, t) with t clamped to [0, 1].
    static Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t);
    static Engine::Vector3 Horizontal(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
    static bool IsZero(Engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

    std::vector<EventManager::Event> _triggerEvents;
    std::vector<EventManager::Event> _cancleEvents;  // empty when absent
    bool _once = false;
    float delay = 0.0f;  // seconds
    bool _triggered = false;
    bool _onDamageReaction = false;

private:
    Engine::Connection _busConnection;
    Engine::Coroutine _delayedStart;
    Engine::Ref<Engine::Rigidbody> _body;
};

}  // namespace Person
