#pragma once
// AccelerationAnimation: moves its object in the parent's plane as the phone is tilted, inside a
// rectangle of local positions. The shaped tilt is added every frame (not scaled by the frame time),
// so a held tilt keeps the object drifting until it meets the edge of its zone.
//
// The vertical tilt is the change of the device's y acceleration since the component started, bounded
// to [-1, 1]; the horizontal one is the current x acceleration.
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"

class AccelerationAnimation : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_invertXAxis", &AccelerationAnimation::_invertXAxis)
            .Field("_invertYAxis", &AccelerationAnimation::_invertYAxis)
            .Field("_accelerometerSensivity", &AccelerationAnimation::_accelerometerSensivity)
            .Field("_accelerometerSensivityPower", &AccelerationAnimation::_accelerometerSensivityPower)
            .Field("_accelerometerLinearity", &AccelerationAnimation::_accelerometerLinearity)
            .Field("_maxAccelerometerInput", &AccelerationAnimation::_maxAccelerometerInput)
            .Field("_xZone", &AccelerationAnimation::_xZone)
            .Field("_yZone", &AccelerationAnimation::_yZone);
    }

    // The shaped, bounded tilt of this frame's device acceleration (zero with no sensitivity).
    Engine::Vector2 TiltInput() const;

private:
    bool _invertXAxis = false;
    bool _invertYAxis = false;
    Engine::Vector2 _accelerometerSensivity;
    float _accelerometerSensivityPower = 2.0f;
    float _accelerometerLinearity = 0.125f;
    Engine::Vector2 _maxAccelerometerInput;
    Engine::Vector2 _xZone;
    Engine::Vector2 _yZone;
    Engine::Vector3 _initialDeviceAcceleration;
};
