/*
 * Steers an object along the corners of a planned path, one time step at a time. SetDestination
 * plans and stores the path, and Move then walks the position from corner to corner, with corner_
 * marking the next one. A failed plan leaves the agent pending, and each Move plans again before
 * it does anything else. Speed carries over between steps, while velocity is derived from the
 * distance actually covered.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

bool NavMeshAgent::SetDestination(Vector3 target) {
    // Stored before planning, because a retry from Move reads it back.
    destination_ = target;
    NavMeshPath path;
    bool found = NavMesh::CalculatePath(transform()->position(), target, areaMask, path);
    pending_ = !found;
    if (!found) {
        path_.ClearCorners();
        return false;
    }
    path_ = std::move(path);
    // Corner 0 is the start itself, so walking begins at corner 1 unless the path has a single
    // corner.
    corner_ = path_.corners.size() > 1 ? 1 : 0;
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    pending_ = false;
    velocity_ = Vector3::zero();
    currentSpeed_ = 0.0f;
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshHit hit;
    // On failure the position and the current path stay untouched.
    if (!NavMesh::SamplePosition(position, hit, 5.0f, areaMask)) return false;
    transform()->set_position(hit.position);
    ResetPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (pending_) return Mathf::Infinity;
    if (path_.corners.empty() || corner_ >= path_.corners.size()) return 0.0f;
    // Adds the way to the next corner and the segments after it: 2 m to the corner plus a 5 m
    // segment gives 7.
    float d = Vector3::Distance(transform()->position(), path_.corners[corner_]);
    for (size_t i = corner_ + 1; i < path_.corners.size(); ++i) d += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
    return d;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (path_.corners.empty()) return transform()->position();
    // After arrival corner_ is one past the end, so it is clamped to the last corner.
    return path_.corners[std::min(corner_, path_.corners.size() - 1)];
}

void NavMeshAgent::Update() { Move(Time::deltaTime()); }

void NavMeshAgent::Move(float seconds) {
    if (pending_) SetDestination(destination_);
    if (isStopped_ || path_.corners.empty() || seconds <= 0.0f) {
        velocity_ = Vector3::zero();
        // Stopping forces a fresh acceleration from zero, whereas a step of zero seconds keeps the
        // speed for the next one.
        if (isStopped_) currentSpeed_ = 0.0f;
        return;
    }
    float remaining = remainingDistance();
    // The path is kept on arrival, so hasPath stays true. Returning here also keeps the square
    // root below positive.
    if (remaining <= stoppingDistance) {
        velocity_ = Vector3::zero();
        currentSpeed_ = 0.0f;
        return;
    }
    // Brake so that the speed reaches zero at the stopping distance.
    float target = speed;
    // From v² = 2·a·d: at acceleration 8 with 0.25 m to go, the limit is 2 m/s.
    if (autoBraking && acceleration > 0.0f) target = std::min(target, std::sqrt(2.0f * acceleration * (remaining - stoppingDistance)));
    if (currentSpeed_ < target) currentSpeed_ = std::min(target, currentSpeed_ + acceleration * seconds);
    else currentSpeed_ = target;
    float step = std::min(currentSpeed_ * seconds, remaining - stoppingDistance);
    Vector3 pos = transform()->position();
    Vector3 start = pos;
    // One step may pass several corners: a step of 0.5 with a corner 0.2 away leaves 0.3 for the
    // next segment. A corner at distance 0 takes the first branch, so the division never sees
    // zero.
    while (step > 0.0f && corner_ < path_.corners.size()) {
        Vector3 to = path_.corners[corner_];
        float d = Vector3::Distance(pos, to);
        if (d <= step) {
            pos = to;
            step -= d;
            ++corner_;
        } else {
            pos = pos + (to - pos) * (step / d);
            step = 0.0f;
        }
    }
    transform()->set_position(pos);
    velocity_ = (pos - start) * (1.0f / seconds);
    Vector3 flat(velocity_.x, 0.0f, velocity_.z);
    // Height is ignored so the agent stays upright on slopes, and a near-zero direction is skipped
    // because it gives no heading.
    if (updateRotation && flat.sqrMagnitude() > 1e-8f) {
        Quaternion want = Quaternion::LookRotation(flat);
        transform()->set_rotation(Quaternion::RotateTowards(transform()->rotation(), want, angularSpeed * seconds));
    }
}

}  // namespace Engine
