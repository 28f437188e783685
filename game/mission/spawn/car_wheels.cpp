/*
 * Converts distance travelled into one rotation per frame and applies it to each wheel, skipping
 * empty refs. Moving 0.5 units at `_speed` 100 turns them by 50 degrees.
 */
#include "game/mission/spawn/car_wheels.hpp"

#include "engine/math/quaternion.hpp"

void CarWheels::Update() {
    const Engine::Vector3 at = transform()->position();
    const float distance = Engine::Vector3::Distance(at, _lastPosition);
    const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(distance * _speed, _rotationAxis);
    for (const auto& wheel : _wheels)
        if (Engine::Transform* w = wheel.get()) w->set_localRotation(w->localRotation() * turn);
    _lastPosition = at;
}
