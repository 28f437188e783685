/*
 * Start samples the device's acceleration once as the rest pose, and each Update turns the current
 * reading into a step through TiltInput, flips its axes if asked and adds it to the local position
 * within the zones.
 */
#include "game/player/render/acceleration_animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input.hpp"
#include "engine/scene/transform.hpp"

void AccelerationAnimation::Start() { _initialDeviceAcceleration = Engine::Input::acceleration(); }

Engine::Vector2 AccelerationAnimation::TiltInput() const {
    if (_accelerometerSensivity.magnitude() == 0.0f) return {};
    const Engine::Vector3 now = Engine::Input::acceleration();
    // Only y is measured from the rest pose: a start of -0.6 and a reading of -0.9 give -0.3.
    const Engine::Vector2 raw{now.x, std::clamp(now.y - _initialDeviceAcceleration.y, -1.0f, 1.0f)};
    const float length = raw.magnitude();
    // The power curve acts on the length, so it keeps the direction. With power 2 and linearity
    // 0.125, a tilt of length 0.5 becomes 0.25 + 0.0625 = 0.3125.
    Engine::Vector2 shaped = raw.normalized() * std::pow(length, _accelerometerSensivityPower) + raw * _accelerometerLinearity;
    // The limits apply before the sensitivity, so the result may exceed them. A limit of 0 stops
    // its axis.
    shaped.x = std::clamp(shaped.x, -std::abs(_maxAccelerometerInput.x), std::abs(_maxAccelerometerInput.x));
    shaped.y = std::clamp(shaped.y, -std::abs(_maxAccelerometerInput.y), std::abs(_maxAccelerometerInput.y));
    return {shaped.x * _accelerometerSensivity.x, shaped.y * _accelerometerSensivity.y};
}

void AccelerationAnimation::Update() {
    const Engine::Vector2 t = TiltInput();
    const float dx = _invertXAxis ? -t.x : t.x;
    const float dy = _invertYAxis ? -t.y : t.y;
    Engine::Vector3 p = transform()->localPosition();
    // A zone authored the wrong way round still bounds: clamp needs its low end first.
    p.x = std::clamp(p.x + dx, std::min(_xZone.x, _xZone.y), std::max(_xZone.x, _xZone.y));
    p.y = std::clamp(p.y + dy, std::min(_yZone.x, _yZone.y), std::max(_yZone.x, _yZone.y));
    transform()->set_localPosition(p);
}
