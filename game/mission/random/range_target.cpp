/*
 * Takes a range target from its hits to being switched off, and slides it sideways if asked. The
 * hit handlers lead to Disable, where `_disabled` makes the elimination count once and a timer
 * leads to OnEndedHitFeedback. Update does nothing until SetMoving has fixed the two ends.
 */
#include "game/mission/random/range_target.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"

namespace RandomMission {

void RangeTarget::Start() {
    _animator = GetComponent<Engine::Animator>();
    if (LevelController* controller = LevelController::Instance()) controller->RegisterTarget(gameObject());
}

// Both ends copy y and z from the current position, so the target must already stand in place. A
// target at x = 1 given max = -2 keeps 1 as its upper end.
void RangeTarget::SetMoving(float min, float max, float speed) {
    _movingSpeed = speed;
    _startPosition = transform()->position();
    _maxPosition = _startPosition;
    _maxPosition.x = std::max(_startPosition.x, max);
    _minPosition = _startPosition;
    _minPosition.x = std::min(_startPosition.x, min);
    _currentVelocity = Engine::Vector3::zero();
    _moving = true;
}

void RangeTarget::Update() {
    if (!_moving) return;
    Engine::Transform* t = transform();
    const Engine::Vector3 goal = _movingRight ? _maxPosition : _minPosition;
    // The smoothing time is the inverse of `_movingSpeedAccel`: a value of 2 gives 0.5 seconds.
    t->set_position(Engine::Vector3::SmoothDamp(t->position(), goal, _currentVelocity, 1.0f / _movingSpeedAccel, _movingSpeed,
                                                Engine::Time::deltaTime()));
    const float x = t->position().x;
    // Smoothing slows down near its goal, so the target turns 0.05 early: with an upper end of 4
    // it turns once past 3.95.
    if (_movingRight && x > _maxPosition.x - 0.05f)
        _movingRight = false;
    else if (!_movingRight && x < _minPosition.x + 0.05f)
        _movingRight = true;
}

void RangeTarget::OnHeadHit() {
    // A felled target hit again in the head while it falls is no second headshot.
    if (_disabled) return;
    if (LevelController* controller = LevelController::Instance()) controller->ComputeHeadshot();
    Disable();
}

void RangeTarget::OnBodyHitHight() { Disable(); }

void RangeTarget::OnBodyHitLow() {
    if (_disabled) return;
    if (!_lowHit) {
        _lowHit = true;
        return;
    }
    Disable();
}

void RangeTarget::Disable() {
    if (_disabled) return;
    if (Engine::Animator* animator = _animator.get()) animator->SetTrigger("Hit");
    // Set before the controller is told, so a hit arriving during that call changes nothing.
    _disabled = true;
    if (LevelController* controller = LevelController::Instance()) controller->OnTargetEliminated(gameObject(), false);
    Invoke([this] { OnEndedHitFeedback(); }, _hitFeedbackTime, "OnEndedHitFeedback");
}

void RangeTarget::OnEndedHitFeedback() { gameObject()->SetActive(false); }

}  // namespace RandomMission
