/*
 * Builds one turn per update and multiplies it onto the right of every live wheel's local
 * rotation, skipping empty references.
 */
#include "liveops/wheel/kit/fly_wheel_ro.hpp"

#include "engine/math/quaternion.hpp"

namespace Kestrova::UI::Menus::Wheel {

void FlyWheelRo::Update() {
    const Engine::Quaternion turn = Engine::Quaternion::Euler(_rotationAxis * _speed);
    for (const auto& wheel : _wheels)
        if (Engine::Transform* w = wheel.get()) w->set_localRotation(w->localRotation() * turn);
}

}  // namespace Kestrova::UI::Menus::Wheel
