#pragma once
// Two small moving widgets:
// - UIClockRunning: turns its object about the world forward axis through a pivot at a fixed speed.
// - GravityAnimation: moves an object within a rectangle of local positions as the phone tilts, read
//   from the gyroscope's attitude; a change of the scaled reading below `change` moves nothing, so
//   slow drifts never move the object.
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"

class UIClockRunning : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_clockSpeed", &UIClockRunning::_clockSpeed).Field("_ro", &UIClockRunning::_ro); }
    void Update() override;

private:
    float _clockSpeed = 10.0f;  // degrees per second
    Engine::Ref<Engine::Transform> _ro;
};

class GravityAnimation : public Engine::Behaviour {
public:
    // `max` at or above it, `min` at or below it, else the value itself.
    static float Tool(float origin, float max, float min);
    Engine::Vector3 LastAttitude() const { return lastAttitude; }

    static void Reflect(auto& t) {
        t.Field("target", &GravityAnimation::target)
            .Field("isReverseX", &GravityAnimation::isReverseX)
            .Field("isReverseY", &GravityAnimation::isReverseY)
            .Field("accelermetorPow", &GravityAnimation::accelermetorPow)
            .Field("maxX", &GravityAnimation::maxX)
            .Field("minX", &GravityAnimation::minX)
            .Field("maxY", &GravityAnimation::maxY)
            .Field("minY", &GravityAnimation::minY)
            .Field("change", &GravityAnimation::change)
            .Field("speed", &GravityAnimation::speed);
    }

    void Start() override;
    void Update() override;

private:
    // One axis: the new local coordinate for the scaled reading `reading`, or `current` when it moved
    // less than `change` since the last frame.
    float Step(float current, float reading, float last, float max, float min, bool reverse, float& mean) const;

    Engine::Ref<Engine::Transform> target;
    bool isReverseX = false;
    bool isReverseY = false;
    int32_t accelermetorPow = 1000;
    float maxX = 0.0f, minX = 0.0f, maxY = 0.0f, minY = 0.0f;
    float change = 0.01f;
    float speed = 0.3f;
    Engine::Vector3 lastAttitude;
    Engine::Vector3 lastMousePosition, currentMousePosition;
    float meanX = 0.0f, meanY = 0.0f;
};
