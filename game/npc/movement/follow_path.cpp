/*
 * Moves a pursuit point along spline samples and drags the body after it. GeneratePath must have
 * filled splinePoints before Enable can start a walk; it runs from Start or from Enable, depending
 * on _precalculatePath. Each physics step advances _targetPosition toward sample _currentPoint,
 * lets ReachWaypoints and CheckEnding react to where it is, and finishes with Pull, which turns
 * the remaining gap into body velocity. Waypoints and samples are tested against the pursuit
 * point, so a body that lags behind delays neither.
 */
#include "game/npc/movement/follow_path.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/spline/spline_utils.hpp"
#include "framework/util/utils_collections.hpp"
#include "game/state/authored_record.hpp"

namespace Person {

void FollowPath::Start() {
    if (_precalculatePath) GeneratePath();
}

void FollowPath::GeneratePath() {
    if (_wayPoints.empty()) return;
    const Engine::Vector3 position = transform()->position();
    // The first authored point is overwritten, so the curve begins where the person stands when
    // the path is made.
    _wayPoints.front().Point = position;
    std::vector<Engine::Vector3> controlPoints;
    controlPoints.reserve(_wayPoints.size());
    for (const Waypoint& waypoint : _wayPoints) controlPoints.push_back(waypoint.Point);
    _startPosition = position;
    const float spacing = HVFramework::Util::Utils::LinearTranfer(_moveSpeed, 1.0f, 15.0f, 0.05f, 0.1f);
    splinePoints = HVFramework::Util::SplineUtils::GenerateSplinePoints(&controlPoints, spacing, _uniformPath);
    _currentSpeed = _moveSpeed;
    _currentPoint = 0;
    _targetPosition = position;
    // Replaces the authored wait of the last waypoint. Arrival there zeroes the speed, while
    // CheckEnding can still step through the samples within reach and finish the walk.
    if (_playMode == PlayMode::Once) _wayPoints.back().WaitTime = 10.0f;
    _lookDirection = transform()->forward();
}

void FollowPath::Enable() {
    if (!_precalculatePath) GeneratePath();
    // Refuses paths of fewer than two samples and a precalculated walk that already stands on its
    // last one. The cast comes before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number.
    if (_currentPoint >= static_cast<int>(splinePoints.size()) - 1) return;
    _enabled = true;
    Movement::Enable();
    // Must follow Movement::Enable: another behaviour's Disable, such as that of
    // GoToClosestPointToPlayer, may just have made the body kinematic.
    if (Engine::Rigidbody* body = Body()) body->set_isKinematic(false);
    _running = true;
}

void FollowPath::Disable() {
    Movement::Disable();
    _running = false;
    _enabled = false;
    if (Engine::Rigidbody* body = Body()) body->set_velocity({});
}

void FollowPath::FixedUpdate() {
    if (!_enabled || splinePoints.empty()) return;
    const float step = Engine::Time::deltaTime();
    if (_running) {
        Engine::Vector3 v;
        // A hit reaction leaves the velocity at zero, so the pursuit point waits for the body.
        if (!_onDamageReaction)
            v = (splinePoints[static_cast<size_t>(_currentPoint)] - _targetPosition).normalized() * _currentSpeed;
        _targetPosition += v * step;
        // Without horizontal motion the old direction stays, which lets a direction set by
        // LookDirection hold while the person waits.
        if (v.x != 0.0f || v.z != 0.0f) _lookDirection = Horizontal(v);
        if (!IsZero(_lookDirection)) TurnToward(_lookDirection, _rotationSpeed * step);

        // The reach grows with the speed. At 5 m/s it is 0.5 m, while a 0.02 s step moves the
        // point 0.1 m, so the point does not jump over a sample.
        const float reach = 0.1f * _moveSpeed;
        ReachWaypoints(reach);
        if (_waiting) {
            const Waypoint& waiting = _wayPoints[static_cast<size_t>(_waitingPoint)];
            if (Engine::Vector3::Distance(waiting.Point, _targetPosition) < reach) _currentSpeed = 0.0f;
            _timer += step;
            // The speed is still zero when the wait ends; the next step's other branch restores
            // it. The waypoint does not start its wait again, because it is still _effectWaypoint.
            if (_timer > waiting.WaitTime) {
                _waiting = false;
                _waitingPoint = -1;
            }
        } else if (_effectWaypoint >= 0) {
            _currentSpeed = _wayPoints[static_cast<size_t>(_effectWaypoint)].SpeedMultiplier * _moveSpeed;
        }
        CheckEnding(reach);
    }
    // Runs even when _running is false, so after a Once walk the body is still held at the final
    // pursuit point until Disable.
    Pull(step);
}

void FollowPath::ReachWaypoints(float reach) {
    for (size_t i = 0; i < _wayPoints.size(); ++i) {
        Waypoint& waypoint = _wayPoints[i];
        if (!(Engine::Vector3::Distance(waypoint.Point, _targetPosition) < reach)) continue;
        const int index = static_cast<int>(i);
        // Only a change of waypoint starts the wait and the actions; otherwise they would repeat
        // in each step spent within reach.
        if (index != _effectWaypoint) {
            if (waypoint.WaitTime > 0.0f && !_waiting) {
                _waiting = true;
                _currentSpeed = 0.0f;
                _waitingPoint = index;
                _timer = 0.0f;
            }
            waypoint.OnArrive.PerformAction(gameObject());
        }
        // When several waypoints lie within reach, the one later in the list sets the speed.
        _effectWaypoint = index;
    }
}

void FollowPath::CheckEnding(float reach) {
    if (!(Engine::Vector3::Distance(splinePoints[static_cast<size_t>(_currentPoint)], _targetPosition) < reach)) return;
    // At most one sample is passed per step. With 10 samples the walk ends when the index becomes
    // 10 going forward or -1 going back.
    _currentPoint += _forward ? 1 : -1;
    const int last = static_cast<int>(splinePoints.size()) - 1;
    if (_currentPoint >= 0 && _currentPoint <= last) return;
    // _currentPoint lies outside the samples while these actions run, so each mode below has to
    // bring it back into range before the next step reads it.
    _onEndPath.PerformAction(gameObject());
    switch (_playMode) {
        case PlayMode::PingPong:
            _forward = !_forward;
            _currentPoint = _currentPoint < 0 ? 0 : last;
            break;
        case PlayMode::Loop:
            transform()->set_position(_startPosition);
            _currentPoint = 0;
            break;
        case PlayMode::Once:
            _currentPoint = last;
            _running = false;
            if (Engine::Rigidbody* body = Body()) body->set_velocity({});
            break;
    }
}

void FollowPath::Pull(float step) {
    Engine::Rigidbody* body = Body();
    if (!body) return;
    body->set_angularVelocity({});
    // Velocity proportional to the gap: with the default acceleration of 2 and a step of 0.02 s
    // the factor is 4, so a gap of 0.5 m gives 2 m/s.
    const Engine::Vector3 pull = (_targetPosition - transform()->position()) * (_acceleration * step * 100.0f);
    // While the body is more than 0.1 above the given height, the pull also acts vertically; at or
    // below that, the jump mode ends.
    if (_isJump) {
        if (transform()->position().y > _jumpPositionY + 0.1f)
            body->set_velocity(pull);
        else
            _isJump = false;
        return;
    }
    // The body's own vertical velocity is kept, so gravity goes on working during the walk.
    body->set_velocity({pull.x, body->velocity().y, pull.z});
}

// Clears only the present velocity; the walk's flags stay set, so the next Pull writes a new one.
void FollowPath::Stop() {
    if (Engine::Rigidbody* body = Body()) body->set_velocity({});
}

// Takes effect only while _running is set, and motion of the pursuit point replaces it in the next
// step.
void FollowPath::LookDirection(Engine::GameObject* target) {
    if (!target) return;
    Engine::Vector3 u = (target->transform()->position() - transform()->position()).normalized();
    _lookDirection = Horizontal(u);
}

void FollowPath::Jump(float jumpPositionY) {
    if (Engine::Animator* animator = FindAnimator()) animator->SetTrigger("Jump");
    GoUpDown(jumpPositionY);
}

void FollowPath::GoUpDown(float jumpPositionY) {
    _jumpPositionY = jumpPositionY;
    _isJump = true;
}

void FollowPath::ChildrenInObject(Engine::GameObject* parent) {
    transform()->SetParent(parent ? parent->transform() : nullptr, true);
    Disable();
}

}  // namespace Person

namespace Engine {
bool FieldIO<Person::FollowPath::Waypoint>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    // Reads into a local value, so a failed member leaves the caller's waypoint untouched.
    T read;
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "Point", read.Point, ctx, error) ||
        !Member(j, "SpeedMultiplier", read.SpeedMultiplier, ctx, error) ||
        !Member(j, "WaitTime", read.WaitTime, ctx, error) || !Member(j, "OnArrive", read.OnArrive, ctx, error))
        return false;
    out = std::move(read);
    return true;
}
}  // namespace Engine
