/*
 * Answers placement and containment questions about one box.
 */
#include "game/mission/volume.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/transform.hpp"

Engine::Vector3 Volume::Center() const { return transform()->TransformPoint(_bounds.center); }

Engine::Vector3 Volume::RandomPoint() const {
    const Engine::Vector3 lo = _bounds.min();
    const Engine::Vector3 hi = _bounds.max();
    // One random value scales all three axes: from (0,0,0) to (2,4,6), 0.5 gives (1,2,3).
    return lo + (hi - lo) * Engine::Random::value();
}

bool Volume::Contains(Engine::Vector3 point) const { return _bounds.Contains(transform()->InverseTransformPoint(point)); }
