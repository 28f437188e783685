/*
 * Flies a body along a smooth curve through control nodes. GeneratePath samples the curve once
 * into parallel arrays of positions, forwards, ups and speeds that share one route index, and
 * everything later reads those arrays. The play methods choose the direction and starting index;
 * Update then advances a fraction along the current segment, handles arrivals at nodes and steers
 * the body toward the resulting point. A node can hold the flight by a timed wait, by a halt that
 * HandleNotifyEvent releases, or by both at once.
 */
#include "game/npc/scripted/fly_path.hpp"

#include <algorithm>
#include <string>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"

namespace Mission {

namespace {

// The uniform Catmull-Rom spline (tension 0.5) of segment p1 -> p2 at t.
Engine::Vector3 CatmullRom(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, float t) {
    // The curve passes through its inner controls: at t = 0 the sum is 2 * p1, halved to p1, and
    // at t = 1 all but 2 * p2 cancels out. The outer points p0 and p3 only shape the tangents.
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Every route point of the spline through `controls`: the first control, then per segment `count` + 1
// points at the fractions 1/(count+1) .. 1.
std::vector<Engine::Vector3> Spline(const std::vector<Engine::Vector3>& controls, int count) {
    // Control k lands at index k * (count + 1), which NodeAt relies on. Three controls with count
    // 7 give 1 + 2 * 8 = 17 points, with the controls at 0, 8 and 16.
    std::vector<Engine::Vector3> out;
    if (controls.empty()) return out;
    out.push_back(controls[0]);
    const int n = static_cast<int>(controls.size());
    for (int k = 0; k + 1 < n; ++k) {
        // The first and last segments have no outer neighbour, so the clamped indices use the end
        // control twice.
        const Engine::Vector3 p0 = controls[static_cast<std::size_t>(std::max(k - 1, 0))];
        const Engine::Vector3 p1 = controls[static_cast<std::size_t>(k)];
        const Engine::Vector3 p2 = controls[static_cast<std::size_t>(k + 1)];
        const Engine::Vector3 p3 = controls[static_cast<std::size_t>(std::min(k + 2, n - 1))];
        // Starts at 1 because t = 0 is the end point of the previous segment, or the first
        // control, and is already stored.
        for (int i = 1; i <= count + 1; ++i)
            out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(count + 1)));
    }
    return out;
}

}  // namespace

// A node with no path performs the actions with its own object instead.
void PathNode::Arrive() {
    FlyPath* path = _path.get();
    _onArrive.PerformAction(path ? path->gameObject() : gameObject());
}

// The nodes' transforms are sampled here, so moving a node afterwards doesn't change the route
// until GeneratePath runs again.
void FlyPath::Awake() {
    Movement::Awake();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    GeneratePath();
}

void FlyPath::Start() {
    if (!_built) GeneratePath();
    if (_startAtPosition) PlaceAt(0);
}

// Appends a child node without rebuilding the route. The first node sits at the path's origin, the
// second 5 units ahead of the path's object, and later ones continue the last step: nodes at x = 4
// and x = 10 put the next at x = 16. The last two references must be live, which GeneratePath
// ensures by dropping dead ones first.
PathNode* FlyPath::AddLast() {
    Engine::GameObject* object = Engine::GameObject::Create("Node");
    object->transform()->SetParent(transform(), false);
    auto* node = object->AddComponent<PathNode>();
    node->SetPathManager(this);
    const std::size_t n = _controlPoints.size();
    Engine::Transform* placed = object->transform();
    if (n == 0) {
        placed->set_localPosition({});
        placed->set_localRotation(Engine::Quaternion::identity());
        placed->set_localScale({1, 1, 1});
    } else {
        PathNode* last = _controlPoints[n - 1].get();
        const Engine::Vector3 position = n == 1 ? transform()->position() + transform()->forward() * 5.0f
                                               : last->transform()->position() * 2.0f -
                                                     _controlPoints[n - 2]->transform()->position();
        placed->set_position(position);
        placed->set_rotation(last->transform()->rotation());
        node->SetSpeedMultiplier(last->SpeedMultiplier());
    }
    _controlPoints.emplace_back(node);
    NameNodes();
    return node;
}

// Drops only the list's reference; the node's object is not destroyed here.
void FlyPath::RemoveNode(PathNode* node) {
    _controlPoints.erase(std::remove_if(_controlPoints.begin(), _controlPoints.end(),
                                        [node](const Engine::Ref<PathNode>& p) { return p.get() == node; }),
                         _controlPoints.end());
    NameNodes();
}

// Names count from 1, so index 0 becomes "Node1". One dead reference leaves all names as they are,
// since the renaming loop dereferences every entry.
void FlyPath::NameNodes() {
    for (const auto& node : _controlPoints)
        if (!node) return;
    for (std::size_t i = 0; i < _controlPoints.size(); ++i)
        _controlPoints[i]->gameObject()->set_name("Node" + std::to_string(i + 1));
}

// Pads the list to two nodes so that there is at least one segment, which Update needs before it
// does anything.
void FlyPath::GeneratePath() {
    _controlPoints.erase(std::remove_if(_controlPoints.begin(), _controlPoints.end(),
                                        [](const Engine::Ref<PathNode>& p) { return !p; }),
                         _controlPoints.end());
    while (_controlPoints.size() < 2) AddLast();
    // A negative _count is treated as 0 here and in NodeAt; both must use the same step or nodes
    // and route indices drift apart.
    const int count = std::max(_count, 0);
    std::vector<Engine::Vector3> positions, fw, up;
    for (const auto& node : _controlPoints) {
        positions.push_back(node->transform()->position());
        fw.push_back(node->transform()->forward());
        up.push_back(node->transform()->up());
    }
    points = Spline(positions, count);
    forwards = Spline(fw, count);
    ups = Spline(up, count);
    _speeds.clear();
    // Blends speeds linearly over each segment: from 1 to 2 with count 7 gives 1, 1.125 and so on
    // to 1.875. The final push after the loop adds the last node's own value, which keeps _speeds
    // as long as points.
    for (std::size_t k = 0; k + 1 < _controlPoints.size(); ++k) {
        const float a = _controlPoints[k]->SpeedMultiplier(), b = _controlPoints[k + 1]->SpeedMultiplier();
        for (int i = 0; i <= count; ++i) _speeds.push_back(a + (b - a) * static_cast<float>(i) / static_cast<float>(count + 1));
    }
    _speeds.push_back(_controlPoints.back()->SpeedMultiplier());
    _built = true;
}

// The range check also covers an unbuilt route, where LastIndex is -1.
void FlyPath::PlaceAt(int index) {
    if (index < 0 || index > LastIndex()) return;
    const auto i = static_cast<std::size_t>(index);
    transform()->set_position(points[i]);
    if (forwards[i].sqrMagnitude() > 0.0f) transform()->set_rotation(Engine::Quaternion::LookRotation(forwards[i], ups[i]));
}

// With a step of 8, route index 16 is control 2, while 17 lies between controls and gives null.
PathNode* FlyPath::NodeAt(int routeIndex) const {
    const int step = std::max(_count, 0) + 1;
    if (routeIndex % step != 0) return nullptr;
    const auto k = static_cast<std::size_t>(routeIndex / step);
    return k < _controlPoints.size() ? _controlPoints[k].get() : nullptr;
}

// Starts from the beginning only at index 0. Otherwise the flight goes on from where it stands, so
// a PlayReverse called earlier keeps its place at the far end.
void FlyPath::Enable() {
    Movement::Enable();
    _running = true;
    _enabled = true;
    if (_currentPoint == 0) PlayForward(true);
}

// Clears the velocities because Update, which sets them every frame, now returns early and the
// last push would carry on. The place on the route is kept.
void FlyPath::Disable() {
    _running = false;
    _enabled = false;
    if (_rigidbody) {
        _rigidbody->set_velocity({});
        _rigidbody->set_angularVelocity({});
    }
}

// The first node's wait is taken here because Update reads a wait only on arrival, and the
// starting node is never arrived at.
void FlyPath::PlayForward(bool resetPosition) {
    _interPoint = 0.0f;
    _running = true;
    if (resetPosition) PlaceAt(0);
    _currentPoint = 0;
    _direction = 1;
    _waitingTime = _controlPoints.empty() || !_controlPoints.front() ? 0.0f : _controlPoints.front()->WaitTime();
}

void FlyPath::PlayReverse(bool resetPosition) {
    _interPoint = 0.0f;
    _running = true;
    if (resetPosition) PlaceAt(LastIndex());
    _direction = -1;
    _currentPoint = LastIndex();
    _waitingTime = _controlPoints.empty() || !_controlPoints.back() ? 0.0f : _controlPoints.back()->WaitTime();
}

// Answers 0 when either end lies off the route, and Update treats a zero length as passed at once.
float FlyPath::SegmentLength(int from) const {
    const int to = from + _direction;
    if (from < 0 || to < 0 || from > LastIndex() || to > LastIndex()) return 0.0f;
    return Engine::Vector3::Distance(points[static_cast<std::size_t>(from)], points[static_cast<std::size_t>(to)]);
}

// One matching pattern is enough to release the halt. Events that come before the halt are not
// remembered, as nothing is compared without a _stopNode.
void FlyPath::HandleNotifyEvent(const EventManager::Event& newEvent) {
    Movement::HandleNotifyEvent(newEvent);
    if (!_stopNode) return;
    for (const EventManager::Event& pattern : _stopNode->UnstopEvents()) {
        if (!pattern.VerifyTo(newEvent)) continue;
        _stopNode = nullptr;
        return;
    }
}

void FlyPath::Update() {
    if (!_enabled || points.size() < 2) return;
    const float dt = Engine::Time::deltaTime();
    if (_running && _waitingTime <= 0.0f && !_stopNode) {
        const float length = SegmentLength(_currentPoint);
        const float speed = _moveSpeed * _speeds[static_cast<std::size_t>(_currentPoint)];
        // A segment of zero length is passed in this step.
        _interPoint = length > 0.0f ? _interPoint + speed * dt / length : 1.0f + 1e-6f;
        // At most one route point is passed per update; any fraction still above 1 is dealt with
        // in the next one.
        if (_interPoint > 1.0f) {
            _currentPoint += _direction;
            const bool end = _direction > 0 ? _currentPoint >= LastIndex() : _currentPoint <= 0;
            // Steps back one index and pins the fraction at 1, so the target rests exactly on the
            // final point: with 17 points, index 16 goes back to 15. This state is set before
            // Arrive, so an arrival action that calls PlayReverse is not overwritten.
            if (end) {
                _interPoint = 1.0f;
                _currentPoint -= _direction;
                _running = false;
                if (PathNode* node = NodeAt(_currentPoint + _direction)) node->Arrive();
            } else if (PathNode* node = NodeAt(_currentPoint)) {
                node->Arrive();
                _waitingTime = node->WaitTime();
                if (node->Stop()) _stopNode = node;
                const float next = SegmentLength(_currentPoint);
                // With both a wait and a halt the target rests on the node itself. Otherwise the
                // overshoot carries over as distance: fraction 1.25 of a length of 2 leaves 0.5,
                // which is 0.125 of a next segment of length 4.
                if (_waitingTime > 0.0f && _stopNode)
                    _interPoint = 0.0f;
                else
                    _interPoint = next > 0.0f ? length * (_interPoint - 1.0f) / next : 0.0f;
            } else {
                const float next = SegmentLength(_currentPoint);
                _interPoint = next > 0.0f ? length * (_interPoint - 1.0f) / next : 0.0f;
            }
        }
    }
    // Runs in the arrival frame too, and also during a halt, so wait and halt elapse side by side.
    if (_waitingTime > 0.0f) _waitingTime -= dt;
    const auto from = static_cast<std::size_t>(_currentPoint);
    const auto to = static_cast<std::size_t>(std::clamp(_currentPoint + _direction, 0, LastIndex()));
    // Unclamped, because the carried fraction may exceed 1 for a frame. This part also runs while
    // waiting or after the end, which keeps the body held at its point.
    _targetPosition = Engine::Vector3::LerpUnclamped(points[from], points[to], _interPoint);
    const Engine::Vector3 forward = Engine::Vector3::LerpUnclamped(forwards[from], forwards[to], _interPoint);
    const Engine::Vector3 up = Engine::Vector3::LerpUnclamped(ups[from], ups[to], _interPoint);
    // Blended directions can cancel to zero, which gives no heading; the previous target rotation
    // then stays.
    if (forward.sqrMagnitude() > 0.0f) _targetRotation = Engine::Quaternion::LookRotation(forward, up);
    if (_rigidbody) {
        _rigidbody->set_angularVelocity({});
        // Speed is proportional to the gap, so the body trails the moving point: at 2 units per
        // second with a factor of 5 it settles about 0.4 units behind.
        _rigidbody->set_velocity((_targetPosition - transform()->position()) * _moveAcceleration);
    }
    transform()->set_rotation(Engine::Quaternion::Slerp(transform()->rotation(), _targetRotation, _lookAcceleration * dt));
}

}  // namespace Mission
