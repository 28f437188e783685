/*
 * Runs a person through a linked chain of runaway markers. Enable draws a speed and requests the
 * run, ChooseTarget settles the first marker, and SetNewWaypoint picks a goal around it and
 * restarts the path search. FixedUpdate then follows the path corner by corner, moves on to the
 * next marker when the corners run out, and calls OnPathEnd when no marker follows. Progress
 * between steps lives in _currentRunawayPoint, _currentPoint and _targetPosition.
 */
#include "game/npc/movement/flee_auto.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/event_manager.hpp"
#include "game/npc/movement/flee.hpp"

namespace Person {

void FleeAuto::Enable() {
    // A run under way or a fixed marker skips the lookup, so the warning can come only from a
    // fresh start that depends on the closest marker.
    if (!_running && !_fixedRunawayPoint && !Runaway::ClosestOrWarn(*gameObject())) return;
    _currentRunSpeed = _runSpeed.RandomValue();
    RequestRun();
}

void FleeAuto::OnRunStarted() {
    if (!RunningCaution::HasLiveBody(*gameObject())) return;
    if (_currentRunSpeed >= _cautionSpeedThreshold) RaiseCautionOnce();
    RunningCaution::ShoutIfBystander(*gameObject());
}

void FleeAuto::ChooseTarget() {
    RunawayPoint* first = _fixedRunawayPoint.get();
    if (!first) first = Runaway::ClosestOrWarn(*gameObject());
    if (!first) {
        // The markers went while the flee waited to start.
        _running = false;
        return;
    }
    _currentRunawayPoint = first;
    SetNewWaypoint();
}

RunawayPoint* FleeAuto::Successor(const RunawayPoint& point) const {
    return _reversePath ? point.Previous() : point.Next();
}

void FleeAuto::SetNewWaypoint() {
    const Engine::Vector2 r = Engine::Random::insideUnitCircle();
    // The sample's y goes onto world z, so the goal keeps the marker's height. With radius 2, a
    // sample of (0.5, -0.2) shifts it by (1, 0, -0.4).
    _target = _currentRunawayPoint->transform()->position() +
              Engine::Vector3(r.x, 0.0f, r.y) * _currentRunawayPoint->Radius();
    RestartSearch();
}

void FleeAuto::FixedUpdate() {
    Engine::Rigidbody* body = Body();
    if (!body) return;
    const float step = Engine::Time::deltaTime();
    if (_delaying) HoldWhileDelaying(*body, step);
    if (!_running) return;
    const Engine::Vector3 position = transform()->position();
    if (RunawayPoint* current = _currentRunawayPoint.get()) {
        const Engine::Vector3 d = Horizontal(_targetPosition - position);
        Engine::Vector3 desired;
        // During a hit reaction the wanted velocity stays zero, so the blend below brakes the body
        // instead of driving it.
        if (!_onDamageReaction) desired = d.normalized() * (_currentRunSpeed * _currentInjuryMultiplier);
        const float above = position.y - _targetPosition.y;
        if (_dropFromHeight) {
            desired.y = above > 0.1f ? _dropSpeed : 0.0f;
            // Within 0.1 of the corner's height the fall is cut at once; the blend alone would let
            // part of it carry on for several steps.
            if (above < 0.1f) {
                Engine::Vector3 v = body->velocity();
                body->set_velocity({v.x, 0.0f, v.z});
            }
        }
        // The blend closes a share of the gap per step: an acceleration of 3 and a step of 0.02 s
        // close 6% of it.
        const Engine::Vector3 velocity = Lerp(body->velocity(), desired, _runAcceleration * step);
        body->set_velocity(velocity);
        if (velocity.magnitude() < _lockedSpeedThreshold * desired.magnitude()) _timer += step;

        // An index of -1 means no corner is being followed yet, so arrival must not count until
        // the new search delivers a path. With 4 corners, stepping from 3 to 4 leaves the list and
        // asks for the next marker.
        if (d.magnitude() < _waypointThreshold && _currentPoint != -1) {
            ++_currentPoint;
            if (_currentPoint < static_cast<int>(_path.corners.size())) {
                _targetPosition = _path.corners[static_cast<size_t>(_currentPoint)];
            } else if (RunawayPoint* next = Successor(*current)) {
                _currentRunawayPoint = next;
                _currentPoint = -1;
                SetNewWaypoint();
            } else {
                OnPathEnd();
                return;
            }
        }
    }
    const Engine::Vector3 flat = Horizontal(body->velocity());
    // A zero vector gives no direction to face, so a standing body keeps its rotation.
    if (IsZero(flat)) return;
    if (_forceForwardFacing) {
        // Faces the final goal, not the next corner, and keeps the height difference in the
        // direction.
        const Engine::Vector3 toward = _target - position;
        if (!IsZero(toward)) {
            transform()->set_rotation(Engine::Quaternion::Slerp(transform()->rotation(),
                                                                Engine::Quaternion::LookRotation(toward), 10.0f * step));
        }
        body->set_angularVelocity({});
    } else {
        TurnToward(flat, _rotationSpeed * step);
    }
}

void FleeAuto::OnPathEnd() {
    if (Engine::Rigidbody* body = Body()) body->set_velocity({});
    // With no current marker, OnCollisionEnter ignores later contacts.
    _currentRunawayPoint = nullptr;
    EndRunWithActions(_OnEscaped, _deactivateOnEscaped, _destroyOnEscaped);
}

void FleeAuto::OnCollisionEnter(Engine::Collision collision) {
    const Engine::GameObject* other = collision.gameObject();
    RunawayPoint* current = _currentRunawayPoint.get();
    if (!other || other->layer() != StopLayer || !_running || !current || Successor(*current)) return;
    // The distance is measured to the corner being approached, with the marker's radius as the
    // limit.
    if (Engine::Vector3::Distance(_targetPosition, transform()->position()) > current->Radius()) return;
    // Stopping first means that listeners to the event find the run already ended.
    Stop();
    EventManager::ThrowEvent(EventManager::EventType::Custom, gameObject(), {"ShootPlayer"});
}

void FleeAuto::Stop() {
    if (Engine::Rigidbody* body = Body()) body->set_velocity({});
    _running = false;
}

void FleeAuto::Disable() {
    Movement::Disable();
    _running = false;
}

}  // namespace Person
