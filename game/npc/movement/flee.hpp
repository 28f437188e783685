#pragma once
// Person::Flee: runs the person straight (without the navigation mesh) along the level's runaway chain,
// from the marker nearest it (skipping the markers behind it) to the chain's end, where it has escaped
// and its escape actions run. The run keeps the body from falling (its vertical velocity is zeroed at
// every step). DisableFlee blocks later starts without stopping a flee under way.
//
// Choice: a level without runaway points is looked at before anything changes: one warning names the
// person and nothing starts (the other behaviours keep running).
#include <vector>

#include "engine/core/ref.hpp"
#include "game/mission/action.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/npc/movement/movement.hpp"

namespace Person {

namespace Runaway {
// Over the live markers in list order, the one with the smallest (distance to `position` − radius); the
// first of equal ones; none without markers.
RunawayPoint* ClosestPoint(const std::vector<Engine::Ref<RunawayPoint>>& points, Engine::Vector3 position);
// From `point` forward along its chain while the point lies behind `position` with respect to the
// chain's direction.
RunawayPoint* AheadOf(RunawayPoint* point, Engine::Vector3 position);
// The level's closest marker to the object, or none with the warning naming it.
RunawayPoint* ClosestOrWarn(const Engine::GameObject& object);
}  // namespace Runaway

class Flee : public Movement {
public:
    void Enable() override;
    void Disable() override;
    void DamageHit() override;
    void DisableFlee() { _disabled = true; }

    bool Running() const { return _running; }
    bool FleeDisabled() const { return _disabled; }
    RunawayPoint* Current() const { return _current.get(); }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    float CurrentInjuryMultiplier() const { return _currentInjuryMultipier; }

    void FixedUpdate() override;

    static void Reflect(auto& t) {
        Movement::Reflect(t);
        t.Field("_runSpeed", &Flee::_runSpeed)
            .Field("_runAcceleration", &Flee::_runAcceleration)
            .Field("_waypointThreshold", &Flee::_waypointThreshold)
            .Field("_onEscaped", &Flee::_onEscaped)
            .Field("_rotationSpeed", &Flee::_rotationSpeed)
            .Field("_injurySpeedMultiplier", &Flee::_injurySpeedMultiplier)
            .Field("_waitTime", &Flee::_waitTime)
            .Method("DisableFlee", &Flee::DisableFlee);
    }

private:
    Engine::IEnumerator DelayedEnable(float seconds);
    void StartRunning();

    float _runSpeed = 4.0f;           // metres per second
    float _runAcceleration = 3.0f;    // per second
    float _waypointThreshold = 2.0f;  // metres, horizontal
    Mission::Action _onEscaped;
    float _rotationSpeed = 5.0f;  // per second
    float _injurySpeedMultiplier = 0.6f;
    float _waitTime = 0.0f;  // seconds

    bool _running = false;
    Engine::Ref<RunawayPoint> _current;
    Engine::Vector3 _targetPosition;
    float _currentInjuryMultipier = 1.0f;
    Engine::Ref<Engine::Animator> _animator;
    bool _disabled = false;
};

}  // namespace Person
