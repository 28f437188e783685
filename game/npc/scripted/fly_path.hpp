#pragma once
// Mission::FlyPath: a scripted flier (a helicopter, a drone) following a smooth route through its control
// points (`Mission::PathNode`, child objects of the path), with speeds blended between the points, waits
// and halts at points that bus events release, actions on arrival, and play backward. The body is driven
// toward the route's moving point every frame while the mover is enabled.
//
// Choices: the route is built when the mover is created, so an Enable that comes before its first frame
// finds it. A route segment of zero length (two coincident route points) is passed in one step.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "game/mission/action.hpp"
#include "game/npc/movement/movement.hpp"

namespace Mission {

class FlyPath;

class PathNode : public Engine::Behaviour {
public:
    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float value) { _speedMultiplier = value; }
    float WaitTime() const { return _waitTime; }
    void SetWaitTime(float value) { _waitTime = value; }
    bool Stop() const { return _stop; }
    void SetStop(bool value) { _stop = value; }
    const std::vector<EventManager::Event>& UnstopEvents() const { return _unstopEvents; }
    FlyPath* PathManager() const { return _path.get(); }
    void SetPathManager(FlyPath* path) { _path = path; }
    // Runs the arrival actions with the path's object as performer.
    void Arrive();

    static void Reflect(auto& t) {
        t.Field("_speedMultiplier", &PathNode::_speedMultiplier)
            .Field("_waitTime", &PathNode::_waitTime)
            .Field("_onArrive", &PathNode::_onArrive)
            .Field("_stop", &PathNode::_stop)
            .Field("_unstopEvents", &PathNode::_unstopEvents)
            .Field("_path", &PathNode::_path);
    }

protected:
    float _speedMultiplier = 1.0f;
    float _waitTime = 0.0f;
    Action _onArrive;
    bool _stop = false;
    std::vector<EventManager::Event> _unstopEvents;
    Engine::Ref<FlyPath> _path;
};

class FlyPath : public Person::Movement {
public:
    void Enable() override;
    void Disable() override;
    void HandleNotifyEvent(const EventManager::Event& newEvent) override;
    void PlayReverse(bool resetPosition);
    void PlayForward(bool resetPosition);
    float MoveSpeed() const { return _moveSpeed; }
    void SetSpeed(float speed) { _moveSpeed = speed; }
    PathNode* AddLast();
    void RemoveNode(PathNode* node);
    void OnKill() { _moveSpeed = _killedMoveSpeed; }

    const std::vector<Engine::Vector3>& Points() const { return points; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    int CurrentPoint() const { return _currentPoint; }
    bool Running() const { return _running; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        Movement::Reflect(t);
        t.Field("_moveSpeed", &FlyPath::_moveSpeed)
            .Field("_killedMoveSpeed", &FlyPath::_killedMoveSpeed)
            .Field("_moveAcceleration", &FlyPath::_moveAcceleration)
            .Field("_lookAcceleration", &FlyPath::_lookAcceleration)
            .Field("_startAtPosition", &FlyPath::_startAtPosition)
            .Field("_controlPoints", &FlyPath::_controlPoints)
            .Field("_count", &FlyPath::_count)
            .Method("PlayReverse", &FlyPath::PlayReverse)
            .Method("SetSpeed", &FlyPath::SetSpeed)
            .Method("OnKill", &FlyPath::OnKill);
    }

protected:
    float _moveSpeed = 2.0f;
    float _killedMoveSpeed = 2.0f;
    float _moveAcceleration = 5.0f;
    float _lookAcceleration = 3.0f;
    bool _startAtPosition = true;
    std::vector<Engine::Ref<PathNode>> _controlPoints;
    int _count = 7;
    std::vector<Engine::Vector3> points, forwards, ups;
    int _currentPoint = 0;
    std::vector<float> _speeds;
    float _interPoint = 0.0f;
    bool _running = false;
    bool _enabled = false;
    int _direction = 1;
    Engine::Vector3 _targetPosition;
    Engine::Quaternion _targetRotation = Engine::Quaternion::identity();
    float _waitingTime = 0.0f;
    Engine::Ref<PathNode> _stopNode;
    Engine::Ref<Engine::Rigidbody> _rigidbody;

private:
    void GeneratePath();
    void PlaceAt(int index);
    void NameNodes();
    float SegmentLength(int from) const;
    int LastIndex() const { return static_cast<int>(points.size()) - 1; }
    PathNode* NodeAt(int routeIndex) const;
    bool _built = false;
};

}  // namespace Mission
