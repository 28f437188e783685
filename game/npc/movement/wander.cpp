/*
 * Pushes a body in a stored horizontal direction using forces. Enable starts a coroutine that
 * draws the direction after a random wait, and FixedUpdate applies it, overriding it outside the
 * volume or during a hit reaction. Both write `_moveDirection`, so the latest writer decides.
 */
#include "game/npc/movement/wander.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"

namespace Person {

void Wander::Enable() {
    Movement::Enable();
    _enabled = true;
    StartCoroutine(ChangeDirection());
}

Engine::IEnumerator Wander::ChangeDirection() {
    if (!_enabled) co_return;
    co_await Engine::WaitForSeconds{Engine::Random::Range(_changeMinTime, _changeMaxTime)};
    if (Engine::Random::value() < _stopChance)
        _moveDirection = {};
    else
        _moveDirection = Engine::Random::insideUnitCircle().normalized();
}

void Wander::Disable() {
    Movement::Disable();
    _enabled = false;
    _moveDirection = {};
}

void Wander::FixedUpdate() {
    if (!_enabled) return;
    Engine::Rigidbody* body = Body();
    if (!body) return;
    const float step = Engine::Time::deltaTime();
    const Engine::Vector3 position = transform()->position();
    if (_moveSpace && !_moveSpace->Contains(position)) {
        Engine::Vector3 back = Horizontal(_moveSpace->Center() - position).normalized();
        // Stored, not just used for this step, so the body keeps this heading after re-entering
        // the volume.
        _moveDirection = {back.x, back.z};
    }
    // Comes after the volume check, so a hit stops the push outside the volume too.
    if (_onDamageReaction) _moveDirection = {};
    if (_moveDirection.x != 0.0f || _moveDirection.y != 0.0f) {
        Engine::Vector3 wanted = Engine::Vector3(_moveDirection.x, 0.0f, _moveDirection.y) * _moveSpeed;
        // The push is proportional to the missing velocity: from rest, a wanted 1.5 with a factor
        // of 4 gives an acceleration of 6. A zero direction applies no force at all, so the body
        // is not actively braked.
        body->AddForce((wanted - body->velocity()) * _acceleration, Engine::ForceMode::Acceleration);
    }
    Engine::Vector3 flat = Horizontal(body->velocity());
    if (!IsZero(flat)) TurnToward(flat, _rotationSpeed * step);
}

}  // namespace Person
