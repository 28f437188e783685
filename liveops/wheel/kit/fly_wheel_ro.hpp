#pragma once
// FlyWheelRo: keeps a prop's wheels turning, `_speed` degrees per frame about `_rotationAxis` in each
// wheel's own space. The step is per frame, so the engine's time scale does not stop it.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"

namespace Kestrova::UI::Menus::Wheel {

class FlyWheelRo final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> _wheels;
    float _speed = 0.0f;
    Engine::Vector3 _rotationAxis{1, 0, 0};

    static void Reflect(auto& t) {
        t.Field("_wheels", &FlyWheelRo::_wheels).Field("_speed", &FlyWheelRo::_speed).Field("_rotationAxis", &FlyWheelRo::_rotationAxis);
    }

    void Update() override;
};

}  // namespace Kestrova::UI::Menus::Wheel
