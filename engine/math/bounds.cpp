#include "engine/math/bounds.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the largest entry and the smallest exit over the axes.
    Vector3 lo = min(), hi = max();
    double tEnter = 0.0;  // a ray starts at its origin: nothing behind it counts
    double tExit = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        double o = ray.origin[axis];
        double d = ray.direction[axis];
        if (std::fabs(d) < 1e-12) {
            // Parallel to this pair of faces: it meets the box only if it runs between them.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        double t1 = (lo[axis] - o) / d;
        double t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) tEnter = t1;
        if (t2 < tExit) tExit = t2;
        if (tEnter > tExit) return false;
    }
    distance = static_cast<float>(tEnter);
    return true;
}

}  // namespace Engine
