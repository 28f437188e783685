/*
 * Walks a body from one linked waypoint to the next, with optional pauses between legs.
 * StartRunning picks the nearest waypoint and either plans a path or starts the Waiting coroutine.
 * At the end of a path FixedUpdate rolls again: it pauses, or moves to the next waypoint and sets
 * `_recalculatePath`, which makes the following physics step plan the new leg. A `_currentPoint`
 * of -1 means there is no corner to steer to.
 */
#include "game/npc/movement/wander_way_point.hpp"

#include <limits>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/movement/follow_path.hpp"

namespace Person {

float WanderWayPoint::RandomRange(float min, float max) { return RandomMission::LinkedWaypoint::Random().Range(min, max); }

RandomMission::LinkedWaypoint* WanderWayPoint::NextWaypoint() {
    RandomMission::LinkedWaypoint* current = _currentWaypoint.get();
    if (!current) return nullptr;
    // Takes precedence over `_waypointsInViewOnly` when both are set.
    if (_usePlayerSpotWaypointVisibility) return current->NextUsingIsVisible();
    if (_waypointsInViewOnly) return current->NextInView();
    return current->Next();
}

void WanderWayPoint::Enable() {
    _animator = FindAnimator();
    if (!_running) StartRunning();
}

Engine::IEnumerator WanderWayPoint::DelayEnable(float seconds) {
    if (Engine::Animator* animator = FindAnimator()) animator->SetBool("LookAround", true);
    if (auto* path = gameObject()->GetComponent<FollowPath>()) path->SetSpeed(0.0f);
    co_await Engine::WaitForSeconds{seconds};
    StartRunning();
}

void WanderWayPoint::StartRunning() {
    Movement::Enable();
    LevelController* controller = LevelController::Instance();
    if (!controller) return;
    const Engine::Vector3 position = transform()->position();
    RandomMission::LinkedWaypoint* nearest = nullptr;
    // Infinity lets the first waypoint win whatever its distance; on a tie the earlier one in the
    // list is kept.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& waypoint : controller->LinkedWaypoints()) {
        if (!waypoint) continue;
        const float distance = Engine::Vector3::Distance(waypoint->transform()->position(), position);
        if (distance < nearestDistance) {
            nearest = waypoint.get();
            nearestDistance = distance;
        }
    }
    _currentWaypoint = nearest;
    // A waypoint too far away stays recorded as the current one, but no walk or pause starts. At
    // exactly the maximum distance the walk still goes ahead.
    if (!nearest || nearestDistance > _maxWaypointDistance) return;
    _path = Engine::NavMeshPath{};
    _timer = 0.0f;
    _currentWalkSpeed = RandomRange(_walkSpeed.Min, _walkSpeed.Max);
    // With a chance of 0.25, a roll of 0.4 walks and 0.1 waits. `_startWaiting` short-circuits the
    // roll, so it also takes one number fewer from the generator, which shifts the later draws of
    // a seeded sequence.
    if (!_startWaiting && RandomRange(0.0f, 1.0f) > _waitChance) {
        if (!PathToSpot()) {
            _running = false;
            return;
        }
        _running = true;
    } else {
        _currentPoint = -1;
        StartCoroutine(Waiting());
    }
}

bool WanderWayPoint::PathToSpot() {
    // Drawn anew on each call, so a re-plan for the same waypoint usually heads for a different
    // spot.
    _currentWaypointPosition = _currentWaypoint->RandomPosition();
    Engine::NavMeshPath found;
    if (!Engine::NavMesh::CalculatePath(transform()->position(), _currentWaypointPosition, Engine::NavMesh::AllAreas,
                                        found) ||
        found.corners.empty())
        return false;
    _path = std::move(found);
    _currentPoint = 0;
    _targetPosition = _path.corners[0];
    return true;
}

Engine::IEnumerator WanderWayPoint::Waiting() {
    const float seconds = RandomRange(_waitInterval.Min, _waitInterval.Max);
    _waiting = true;
    co_await Engine::WaitForSeconds{seconds};
    _waiting = false;
    // A start that begins with a pause has not set this yet; from here on FixedUpdate plans and
    // steers.
    _running = true;
    _currentWaypoint = NextWaypoint();
    // Forces a plan at the next step even if the next waypoint is the one just visited, whose
    // unchanged position would otherwise count as already planned.
    _recalculatePath = true;
}

void WanderWayPoint::CheckAndRecalculatePath() {
    RandomMission::LinkedWaypoint* waypoint = _currentWaypoint.get();
    if (!waypoint) return;
    const Engine::Vector3 waypointPosition = waypoint->transform()->position();
    // Compares the waypoint's own position, not the random spot, which differs between plans and
    // would never settle.
    if (!_recalculatePath && waypointPosition == _destination && _timer < _recalculateTime) return;
    _recalculatePath = false;
    _timer = 0.0f;
    _destination = waypointPosition;
    if (!PathToSpot()) {
        _currentPoint = -1;
        _targetVelocity = {};
    }
}

void WanderWayPoint::FixedUpdate() {
    Engine::Rigidbody* body = Body();
    if (!body) return;
    const float step = Engine::Time::deltaTime();
    if (_waiting) {
        Engine::Vector3 v = body->velocity();
        body->set_velocity(Lerp(v, {0.0f, v.y, 0.0f}, _walkAcceleration * step));
    }
    if (!_running) return;
    CheckAndRecalculatePath();

    if (_currentPoint != -1) {
        Engine::Vector3 d = Horizontal(_targetPosition - transform()->position());
        _targetVelocity = _onDamageReaction ? Engine::Vector3{}
                                            : d.normalized() * (_currentWalkSpeed * _currentInjuryMultiplier);
        // Measured against the target speed after injury: 2 scaled by 0.6 is 1.2, so with a
        // threshold of 0.5 moving below 0.6 counts as stuck. A hit reaction has a zero target and
        // adds no time.
        if (body->velocity().magnitude() < _lockedSpeedThreshold * _targetVelocity.magnitude()) _timer += step;
        if (d.magnitude() < _waypointThreshold) {
            ++_currentPoint;
            if (_currentPoint < static_cast<int>(_path.corners.size())) {
                _targetPosition = _path.corners[static_cast<size_t>(_currentPoint)];
            } else {
                const float roll = RandomRange(0.0f, 1.0f);
                // Drawn before the pause is decided, so the new speed also holds for the leg after
                // a pause.
                _currentWalkSpeed = RandomRange(_walkSpeed.Min, _walkSpeed.Max);
                if (roll <= _waitChance) {
                    _currentPoint = -1;
                    _targetVelocity = {};
                    StartCoroutine(Waiting());
                } else {
                    _currentWaypoint = NextWaypoint();
                    // The corner index now lies past the end of the path; with a waypoint to go
                    // to, the next step's plan resets it before steering reads it.
                    _recalculatePath = true;
                }
            }
        }
    }
    // Copying the current vertical speed makes the Lerp leave falling unchanged. It is done after
    // the stuck test, which needs the purely horizontal target.
    _targetVelocity.y = body->velocity().y;
    body->set_velocity(Lerp(body->velocity(), _targetVelocity, _walkAcceleration * step));
    Engine::Vector3 flat = Horizontal(body->velocity());
    if (!IsZero(flat)) TurnToward(flat, _rotationSpeed * step);
}

// Leaves the body's velocity and path as they are. Clearing the flag lets the next Enable start
// afresh from the nearest waypoint.
void WanderWayPoint::Disable() { _running = false; }

void WanderWayPoint::DamageHit() {
    Movement::DamageHit();
    // Repeated hits multiply, 0.6 then 0.36, and a new start keeps the reduced factor.
    _currentInjuryMultiplier *= _injurySpeedMultiplier;
}

}  // namespace Person
