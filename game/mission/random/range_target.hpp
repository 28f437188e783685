#pragma once
// RandomMission::RangeTarget: a target of the shooting range. It registers as a mission target when it
// starts; a head or upper-body hit fells it, a lower-body hit needs a second one (the hit zones' action
// lists call OnHeadHit, OnBodyHitHight and OnBodyHitLow). A felled target plays "Hit", counts as
// eliminated and is switched off `_hitFeedbackTime` seconds of game time later. A sliding target moves
// between its two ends with the engine's critically damped smoothing, first toward its lower end, and
// keeps sliding while it falls.
#include "engine/animation/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"

namespace RandomMission {

class RangeTarget final : public Engine::Behaviour {
public:
    float _hitFeedbackTime = 0.5f;  // seconds of game time
    float _movingSpeedAccel = 1.0f;

    static void Reflect(auto& t) {
        t.Field("_hitFeedbackTime", &RangeTarget::_hitFeedbackTime)
            .Field("_movingSpeedAccel", &RangeTarget::_movingSpeedAccel)
            .Method("OnHeadHit", &RangeTarget::OnHeadHit)
            .Method("OnBodyHitHight", &RangeTarget::OnBodyHitHight)
            .Method("OnBodyHitLow", &RangeTarget::OnBodyHitLow)
            .Method("Disable", &RangeTarget::Disable)
            .Method("OnEndedHitFeedback", &RangeTarget::OnEndedHitFeedback);
    }

    bool IsDisabled() const { return _disabled; }
    bool Moving() const { return _moving; }
    void SetMoving(bool moving) { _moving = moving; }
    bool MovingRight() const { return _movingRight; }
    Engine::Vector3 MinPosition() const { return _minPosition; }
    Engine::Vector3 MaxPosition() const { return _maxPosition; }

    // Slides between the x positions `min` and `max` (each widened to include the current x) at up to
    // `speed` units per second.
    void SetMoving(float min, float max, float speed);
    void OnHeadHit();
    void OnBodyHitHight();
    void OnBodyHitLow();
    void Disable();
    void OnEndedHitFeedback();

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    bool _lowHit = false;
    bool _disabled = false;
    bool _moving = false;
    float _movingSpeed = 0.0f;
    Engine::Vector3 _currentVelocity;
    Engine::Vector3 _startPosition, _maxPosition, _minPosition;
    bool _movingRight = false;
};

}  // namespace RandomMission
