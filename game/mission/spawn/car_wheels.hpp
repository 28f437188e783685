#pragma once
// CarWheels: turns a car model's wheels with the distance its object moved since the last frame,
// `_speed` degrees per unit about `_rotationAxis` in the wheels' own space.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"

class CarWheels final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> _wheels;
    float _speed = 0.0f;
    Engine::Vector3 _rotationAxis{1, 0, 0};

    static void Reflect(auto& t) {
        t.Field("_wheels", &CarWheels::_wheels).Field("_speed", &CarWheels::_speed).Field("_rotationAxis", &CarWheels::_rotationAxis);
    }

    void Update() override;

private:
    Engine::Vector3 _lastPosition;
};
