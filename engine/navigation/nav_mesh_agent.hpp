#pragma once
// NavMeshAgent: moves its object along a path's corners in the Update phase. SetDestination plans at
// once (so pathPending is false after it, unless the path query failed and is retried each Update).
// The agent speeds up by `acceleration` to `speed`, slows down to arrive (autoBraking), turns towards
// where it walks at `angularSpeed` degrees a second, and stops once the remaining distance is within
// `stoppingDistance`.
//
// Authored fields: "speed" (m/s), "acceleration" (m/s^2), "angularSpeed" (deg/s), "stoppingDistance"
// (m), "autoBraking", "areaMask".
#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/behaviour.hpp"

namespace Engine {

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    int areaMask = NavMesh::AllAreas;
    bool updateRotation = true;

    // Answers whether a path was found (complete or partial).
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    void set_destination(Vector3 target) { SetDestination(target); }
    void ResetPath();
    // Puts the agent on the mesh point nearest to `position` (within 5 m); drops the path.
    bool Warp(Vector3 position);

    bool isStopped() const { return isStopped_; }
    void set_isStopped(bool value) { isStopped_ = value; }
    bool hasPath() const { return !path_.corners.empty(); }
    bool pathPending() const { return pending_; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    // Metres left along the path; Infinity while a path is pending.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    // The corner the agent walks towards.
    Vector3 steeringTarget() const;

    void Update() override;

    static void Reflect(auto& t) {
        t.Field("speed", &NavMeshAgent::speed)
            .Field("acceleration", &NavMeshAgent::acceleration)
            .Field("angularSpeed", &NavMeshAgent::angularSpeed)
            .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .Field("autoBraking", &NavMeshAgent::autoBraking)
            .Field("areaMask", &NavMeshAgent::areaMask);
    }

    // Advances by `seconds` (Update calls it with the frame's delta).
    void Move(float seconds);

private:
    NavMeshPath path_;
    size_t corner_ = 1;  // index of the corner walked towards
    Vector3 destination_;
    Vector3 velocity_;
    float currentSpeed_ = 0.0f;
    bool pending_ = false;
    bool isStopped_ = false;
};

}  // namespace Engine
