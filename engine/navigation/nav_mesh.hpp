#pragma once
// Navigation queries over the run's navigation meshes (built from NavMeshSurface geometry with
// Recast, searched with Detour). Areas: area index 0..31 (0 walkable, 1 not walkable, others free for
// content); an area mask has bit (1 << area) for every area a query may cross.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/vector3.hpp"

namespace Engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // Detour's straight path: the first corner is the start (on the mesh), the last the end (or, for a
    // partial path, the reachable point nearest to it).
    std::vector<Vector3> corners;
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    int mask = 0;  // the area bit of the polygon found
    bool hit = false;
};

namespace NavMesh {

inline constexpr int AllAreas = ~0;

// Answers true when a path was found (complete or partial); `path` gets the status and corners.
// A non-finite point, or a point with no mesh within 2 m across and 4 m up or down, is invalid.
bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
// The nearest point on the mesh within `maxDistance` metres of `point`.
bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask);

// For tests: a hook that sees every CalculatePath first; an answer it gives is the query's answer
// (a PathInvalid answer fails the query, corners script it). Dropped with the run.
using PathHook = std::function<std::optional<NavMeshPath>(Vector3 from, Vector3 to, int areaMask)>;
void SetTestHook(PathHook hook);

}  // namespace NavMesh
}  // namespace Engine
