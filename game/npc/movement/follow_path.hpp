#pragma once
// Person::FollowPath: walks the person along a smooth curve through authored waypoints. A pursuit point
// travels along the curve's samples at the path speed; each physics step pulls the body's rigid body
// toward it and turns the body toward the point's motion. Waypoints change the speed, make the person
// wait and run action lists when the pursuit point reaches them; each end of the curve runs `_onEndPath`
// and then stops (Once), restarts (Loop) or reverses (PingPong) the walk.
//
// Choice: on a Loop restart the pursuit point stays where it is, so it travels back to the first sample
// in a straight line while the body, put back at the start, is pulled toward it.
#include <cstdint>
#include <vector>

#include "game/mission/action.hpp"
#include "game/npc/movement/movement.hpp"

namespace Person {

class FollowPath : public Movement {
public:
    enum class PlayMode : int32_t { Once = 0, Loop = 1, PingPong = 2 };
    struct Waypoint {
        Engine::Vector3 Point;        // world space
        float SpeedMultiplier = 1.0f;  // factor on the path speed from this waypoint on
        float WaitTime = 0.0f;         // seconds
        Mission::Action OnArrive;
    };

    void Enable() override;
    void Disable() override;

    void SetSpeed(float speed) { _moveSpeed = speed; }
    float MoveSpeed() const { return _moveSpeed; }
    std::vector<Waypoint>& Waypoints() { return _wayPoints; }
    Engine::Rigidbody* RigidBody() { return Body(); }

    // For authored action lists.
    void Stop();
    void LookDirection(Engine::GameObject* target);
    void Jump(float jumpPositionY);
    void GoUpDown(float jumpPositionY);
    void ChildrenInObject(Engine::GameObject* parent);

    const std::vector<Engine::Vector3>& SplinePoints() const { return splinePoints; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    bool Walking() const { return _enabled; }
    bool Running() const { return _running; }
    bool Waiting() const { return _waiting; }
    bool IsJump() const { return _isJump; }

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(auto& t) {
        Movement::Reflect(t);
        t.Field("_moveSpeed", &FollowPath::_moveSpeed)
            .Field("_acceleration", &FollowPath::_acceleration)
            .Field("_rotationSpeed", &FollowPath::_rotationSpeed)
            .Field("_playMode", &FollowPath::_playMode)
            .Field("_precalculatePath", &FollowPath::_precalculatePath)
            .Field("_uniformPath", &FollowPath::_uniformPath)
            .Field("_wayPoints", &FollowPath::_wayPoints)
            .Field("_onEndPath", &FollowPath::_onEndPath)
            .Method("SetSpeed", &FollowPath::SetSpeed)
            .Method("Stop", &FollowPath::Stop)
            .Method("LookDirection", &FollowPath::LookDirection)
            .Method("Jump", &FollowPath::Jump)
            .Method("GoUpDown", &FollowPath::GoUpDown)
            .Method("ChildrenInObject", &FollowPath::ChildrenInObject);
    }

private:
    void GeneratePath();
    void ReachWaypoints(float reach);
    void CheckEnding(float reach);
    void Pull(float step);

    float _moveSpeed = 1.0f;  // metres per second
    float _acceleration = 2.0f;
    float _rotationSpeed = 5.0f;  // per second
    PlayMode _playMode = PlayMode::Once;
    bool _precalculatePath = false;
    bool _uniformPath = false;
    std::vector<Waypoint> _wayPoints;
    Mission::Action _onEndPath;

    float _currentSpeed = 0.0f;
    int _currentPoint = 0;
    bool _running = false;
    bool _enabled = false;
    float _timer = 0.0f;
    bool _forward = true;
    std::vector<Engine::Vector3> splinePoints;
    Engine::Vector3 _startPosition;
    int _waitingPoint = -1;   // index into _wayPoints; -1 for none
    int _effectWaypoint = -1;
    Engine::Vector3 _targetPosition;
    bool _waiting = false;
    Engine::Vector3 _lookDirection;
    bool _isJump = false;
    float _jumpPositionY = 0.0f;
};

}  // namespace Person

namespace Engine {
// Authored as {"Point": [x, y, z], "SpeedMultiplier": 1, "WaitTime": 0, "OnArrive": {"actions": [...]}}.
template <>
struct FieldIO<Person::FollowPath::Waypoint> {
    using T = Person::FollowPath::Waypoint;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        target.Point = source.Point;
        target.SpeedMultiplier = source.SpeedMultiplier;
        target.WaitTime = source.WaitTime;
        FieldIO<Mission::Action>::Copy(target.OnArrive, source.OnArrive, remap);
    }
};
}  // namespace Engine
