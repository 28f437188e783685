/*
 * Connects movement behaviours to the level's event bus and makes them exclusive on their object.
 * Awake subscribes, HandleNotifyEvent matches each event against the start and cancel patterns,
 * and a start goes to Enable directly or through the DelayEnable coroutine. The remaining methods
 * are helpers for steering in derived classes.
 */
#include "game/npc/movement/movement.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Person {

void Movement::Awake() {
    // Without a bus at this moment the behaviour hears no events and starts only by a direct call.
    if (EventManager* bus = EventManager::Instance())
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { HandleNotifyEvent(ev); });
}

void Movement::OnDestroy() { _busConnection.Disconnect(); }

void Movement::HandleNotifyEvent(const EventManager::Event& newEvent) {
    if (!enabled() || !gameObject()->activeSelf() || (_once && _triggered)) return;
    for (const EventManager::Event& pattern : _triggerEvents) {
        if (!pattern.VerifyTo(newEvent)) continue;
        _triggered = true;
        if (delay <= 0.0f)
            Enable();
        else
            _delayedStart = StartCoroutine(DelayEnable(delay));
        break;
    }
    // Checked after the start patterns, so an event that matches both ends in Disable, which also
    // cancels a delayed start begun just above.
    for (const EventManager::Event& pattern : _cancleEvents)
        if (pattern.VerifyTo(newEvent)) {
            Disable();
            break;
        }
}

Engine::IEnumerator Movement::DelayEnable(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    Enable();
}

void Movement::Enable() {
    // Disable is virtual, so each behaviour stops in its own way, even if it was not running.
    for (Movement* other : gameObject()->GetComponents<Movement>())
        if (other != this) other->Disable();
}

void Movement::Disable() {
    if (_delayedStart && !_delayedStart.done()) StopCoroutine(_delayedStart);
    _delayedStart = {};
}

Engine::Rigidbody* Movement::Body() {
    // Looked up again as long as the reference is empty.
    if (!_body) _body = gameObject()->GetComponent<Engine::Rigidbody>();
    return _body.get();
}

Engine::Animator* Movement::FindAnimator() const { return gameObject()->GetComponentInChildren<Engine::Animator>(); }

// The fraction applies to the remaining turn, so the motion eases out: a speed of 5 and a step of
// 0.02 s take 10% of it each time.
void Movement::TurnToward(Engine::Vector3 direction, float fraction) {
    Engine::Transform* t = transform();
    const Engine::Quaternion turned = Engine::Quaternion::Lerp(t->rotation(), Engine::Quaternion::LookRotation(direction),
                                                               std::clamp(fraction, 0.0f, 1.0f));
    // A turn too small for the body to take is not written: the step would put the transform back on
    // the body anyway, and the write would only send the body's colliders and bones through the pose sync.
    if (Engine::Rigidbody* body = Body(); body != nullptr && !body->TakesPose(t->position(), turned)) return;
    t->set_rotation(turned);
}

Engine::Vector3 Movement::Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    // The clamp prevents overshoot: at t = 1.4 the result is b, not a point beyond it.
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace Person
