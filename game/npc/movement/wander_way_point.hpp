#pragma once
// Person::WanderWayPoint: walks the person between random spots near the level's linked waypoints, along
// navigation-mesh paths, pausing for random intervals. The walking speeds, pause rolls, pause lengths and
// neighbour choices come from the procedural mission's seeded generator while one runs (else from the
// engine's); the spot near each waypoint always comes from the engine's generator.
//
// Choice: a re-plan that finds no path leaves the person standing (its walking velocity becomes zero)
// rather than walking on in its last direction.
#include "engine/navigation/nav_mesh.hpp"
#include <nlohmann/json.hpp>

#include "framework/util/range.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/npc/movement/movement.hpp"

namespace Person {

class WanderWayPoint : public Movement {
public:
    void Enable() override;
    void Disable() override;
    void DamageHit() override;
    Engine::IEnumerator DelayEnable(float seconds) override;

    bool Running() const { return _running; }
    bool Waiting() const { return _waiting; }
    RandomMission::LinkedWaypoint* CurrentWaypoint() const { return _currentWaypoint.get(); }
    Engine::Vector3 TargetVelocity() const { return _targetVelocity; }
    float CurrentWalkSpeed() const { return _currentWalkSpeed; }

    void FixedUpdate() override;

    static void Reflect(auto& t) {
        Movement::Reflect(t);
        t.Field("_walkSpeed", &WanderWayPoint::_walkSpeed)
            .Field("_walkAcceleration", &WanderWayPoint::_walkAcceleration)
            .Field("_waypointThreshold", &WanderWayPoint::_waypointThreshold)
            .Field("_rotationSpeed", &WanderWayPoint::_rotationSpeed)
            .Field("_injurySpeedMultiplier", &WanderWayPoint::_injurySpeedMultiplier)
            .Field("_startWaiting", &WanderWayPoint::_startWaiting)
            .Field("_waitChance", &WanderWayPoint::_waitChance)
            .Field("_waitInterval", &WanderWayPoint::_waitInterval)
            .Field("_maxWaypointDistance", &WanderWayPoint::_maxWaypointDistance)
            .Field("_lockedSpeedThreshold", &WanderWayPoint::_lockedSpeedThreshold)
            .Field("_recalculateTime", &WanderWayPoint::_recalculateTime)
            .Field("_waypointsInViewOnly", &WanderWayPoint::_waypointsInViewOnly)
            .Field("_usePlayerSpotWaypointVisibility", &WanderWayPoint::_usePlayerSpotWaypointVisibility);
    }

private:
    // From the procedural mission's generator while one runs, else from the engine's.
    static float RandomRange(float min, float max);
    RandomMission::LinkedWaypoint* NextWaypoint();
    void StartRunning();
    Engine::IEnumerator Waiting();
    void CheckAndRecalculatePath();
    // A path from the body to a fresh spot near the current waypoint; answers whether one was found.
    bool PathToSpot();

    HVFramework::Util::Utils::Range _walkSpeed{1.0f, 2.0f};
    float _walkAcceleration = 2.0f;   // per second
    float _waypointThreshold = 0.5f;  // metres
    float _rotationSpeed = 5.0f;      // per second
    float _injurySpeedMultiplier = 0.6f;
    bool _startWaiting = false;
    float _waitChance = 0.0f;
    HVFramework::Util::Utils::Range _waitInterval{1.0f, 4.0f};
    float _maxWaypointDistance = 10.0f;  // metres
    float _lockedSpeedThreshold = 0.5f;
    float _recalculateTime = 0.5f;  // seconds
    bool _waypointsInViewOnly = false;
    bool _usePlayerSpotWaypointVisibility = false;

    float _timer = 0.0f;
    bool _running = false;
    Engine::Vector3 _destination;
    Engine::Ref<RandomMission::LinkedWaypoint> _currentWaypoint;
    Engine::Vector3 _currentWaypointPosition;
    int _currentPoint = -1;
    Engine::NavMeshPath _path;
    Engine::Vector3 _targetPosition;
    float _currentInjuryMultiplier = 1.0f;
    Engine::Ref<Engine::Animator> _animator;
    bool _recalculatePath = false;
    bool _waiting = false;
    Engine::Vector3 _targetVelocity;
    float _currentWalkSpeed = 0.0f;
};

}  // namespace Person
