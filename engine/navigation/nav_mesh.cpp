/*
 * Answers path and nearest-point queries over all enabled surfaces. Both queries turn the area
 * mask into a Detour filter and let FindNearest choose the surface whose mesh lies closest to the
 * point. A path then stays on that surface: Detour finds a corridor of polygons, which is pulled
 * straight into corners. The surface registry and the test hook are process-wide state, emptied by
 * a registered reset hook.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <limits>

#include "engine/core/reset_hooks.hpp"
#include "engine/navigation/internal/nav_registry.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"

namespace Engine {

namespace detail {
// A function-local static is constructed on first use, so callers need not care about static
// initialisation order. The pointers are not owned; a surface adds and removes itself.
std::vector<NavMeshSurface*>& NavSurfaces() {
    static std::vector<NavMeshSurface*> surfaces;
    return surfaces;
}
}  // namespace detail

namespace NavMesh {

namespace {

// Caps both the polygon corridor and the corner count of one path. A longer corridor is cut off at
// its far end and reported as partial.
constexpr int kMaxPolys = 512;
// Half extents of the box searched for the mesh near a query's end points (metres).
constexpr float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};

PathHook& Hook() {
    static PathHook hook;
    return hook;
}
// Initialising this constant is what registers the hook; the value itself carries no information.
const bool kResetRegistered = RegisterResetHook("NavMesh", [] {
    Hook() = nullptr;
    detail::NavSurfaces().clear();  // empty already: destroyed surfaces leave it
});

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

dtQueryFilter Filter(int areaMask) {
    dtQueryFilter filter;
    // A polygon passes when its flags share a bit with the mask. AllAreas becomes 0xffff, a mask
    // without area 2 becomes 0xfffb, and a mask of 0 matches nothing.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// The surface whose mesh has a polygon nearest to `point` within `extents`.
struct Nearest {
    // A null surface means nothing was found. Starting at infinity lets the first candidate win.
    NavMeshSurface* surface = nullptr;
    dtPolyRef ref = 0;
    float point[3] = {0, 0, 0};
    float sqrDistance = std::numeric_limits<float>::infinity();
};
Nearest FindNearest(Vector3 p, const float* extents, const dtQueryFilter& filter) {
    Nearest best;
    const float at[3] = {p.x, p.y, p.z};
    for (NavMeshSurface* s : detail::NavSurfaces()) {
        if (!s->hasNavMesh()) continue;
        dtPolyRef ref = 0;
        float nearest[3];
        // Detour can report success with a zero reference when the box holds no matching polygon,
        // so both are checked.
        if (dtStatusFailed(s->query()->findNearestPoly(at, extents, &filter, &ref, nearest)) || ref == 0) continue;
        float dx = nearest[0] - at[0], dy = nearest[1] - at[1], dz = nearest[2] - at[2];
        float d = dx * dx + dy * dy + dz * dz;
        // The strict comparison keeps the surface enabled earlier when two are equally near.
        if (d < best.sqrDistance) {
            best.surface = s;
            best.ref = ref;
            best.sqrDistance = d;
            std::copy(nearest, nearest + 3, best.point);
        }
    }
    return best;
}

}  // namespace

void SetTestHook(PathHook hook) {
    (void)kResetRegistered;
    Hook() = std::move(hook);
}

bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
    // Cleared first, so each early failure below leaves an invalid path without corners.
    path.ClearCorners();
    if (Hook()) {
        // The hook is asked before the inputs are checked. An empty optional falls through to the
        // real query.
        if (auto answer = Hook()(from, to, areaMask)) {
            path = *answer;
            return path.status != NavMeshPathStatus::PathInvalid;
        }
    }
    if (!Finite(from) || !Finite(to)) return false;
    dtQueryFilter filter = Filter(areaMask);
    Nearest start = FindNearest(from, kSearchExtents, filter);
    if (start.surface == nullptr) return false;
    dtNavMeshQuery& q = *start.surface->query();
    // The end is looked for on the start's mesh only: a path never crosses between surfaces.
    const float at[3] = {to.x, to.y, to.z};
    dtPolyRef endRef = 0;
    float endPoint[3];
    if (dtStatusFailed(q.findNearestPoly(at, kSearchExtents, &filter, &endRef, endPoint)) || endRef == 0) {
        // Far from any polygon: head for the nearest point a larger search finds, as a partial path.
        const float wide[3] = {50.0f, 50.0f, 50.0f};
        if (dtStatusFailed(q.findNearestPoly(at, wide, &filter, &endRef, endPoint)) || endRef == 0) return false;
    }
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    dtStatus status = q.findPath(start.ref, endRef, start.point, endPoint, &filter, polys, &count, kMaxPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // When the end cannot be reached, Detour still returns a corridor towards it, so a last
    // polygon other than the end's marks a partial path.
    bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    float target[3] = {endPoint[0], endPoint[1], endPoint[2]};
    // The end point lies outside a partial corridor, so the target is moved to the closest point
    // on the last polygon reached.
    if (partial) q.closestPointOnPoly(polys[count - 1], endPoint, target, nullptr);
    float straight[kMaxPolys * 3];
    int corners = 0;
    if (dtStatusFailed(q.findStraightPath(start.point, target, polys, count, straight, nullptr, nullptr, &corners, kMaxPolys)) ||
        corners == 0)
        return false;
    for (int i = 0; i < corners; ++i) path.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    // A target off the mesh (found by the wider search) is also only partly reached.
    float dx = endPoint[0] - to.x, dz = endPoint[2] - to.z;
    // Only the horizontal offset counts. A target 5 m beyond the mesh edge gives 25 > 4 and a
    // partial path.
    if (dx * dx + dz * dz > kSearchExtents[0] * kSearchExtents[0]) partial = true;
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    // The negated comparison rejects NaN as well as negative distances.
    if (!Finite(point) || !(maxDistance >= 0.0f)) return false;
    // Limits the search box, so an infinite distance is still usable.
    float r = std::min(maxDistance, 1000.0f);
    const float extents[3] = {r, r, r};
    Nearest n = FindNearest(point, extents, Filter(areaMask));
    if (n.surface == nullptr) return false;
    Vector3 p{n.point[0], n.point[1], n.point[2]};
    float d = (p - point).magnitude();
    // The search box reaches further than the radius at its corners: with a limit of 2, a point
    // offset by 1.5 on each axis is inside the box but about 2.6 away.
    if (d > maxDistance) return false;
    unsigned short flags = 0;
    n.surface->query()->getAttachedNavMesh()->getPolyFlags(n.ref, &flags);
    hit = NavMeshHit{p, d, flags, true};
    return true;
}

}  // namespace NavMesh
}  // namespace Engine
