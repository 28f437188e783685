/*
 * Both widgets move a transform a little each frame. The clock scales its turn by the frame time,
 * while the tilt widget turns the change between two gyroscope readings into a clamped shift on
 * each axis.
 */
#include "game/player/hud/ui_motion_widgets.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"

void UIClockRunning::Update() {
    Engine::Transform* pivot = _ro.get();
    // Without a pivot the object spins in place.
    const Engine::Vector3 point = pivot ? pivot->position() : transform()->position();
    transform()->RotateAround(point, Engine::Vector3::forward(), -_clockSpeed * Engine::Time::deltaTime());
}

float GravityAnimation::Tool(float origin, float max, float min) {
    if (origin >= max) return max;
    if (origin <= min) return min;
    return origin;
}

void GravityAnimation::Start() {
    if (!target) target = transform();
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    lastMousePosition = currentMousePosition = {pointer.x, pointer.y, 0.0f};
}

float GravityAnimation::Step(float current, float reading, float last, float max, float min, bool reverse, float& mean) const {
    if (std::fabs(last - reading) < change) return current;
    // The range is divided by speed, so a larger speed moves the object less. With limits -10 and
    // 10 and a speed of 0.5, mean is 40, and a reading change of 0.1 shifts by 4.
    mean = (max - min) / speed;
    const float travel = (reading - last) * mean;
    return Tool(reverse ? current + travel : current - travel, max, min);
}

void GravityAnimation::Update() {
    Engine::Transform* moved = target.get();
    if (!moved) return;
    const Engine::Quaternion attitude = Engine::Input::gyroAttitude();
    const auto scale = static_cast<float>(accelermetorPow);
    const Engine::Vector3 r{Engine::Mathf::Clamp(attitude.x, -1.0f, 1.0f) * scale, Engine::Mathf::Clamp(attitude.y, -1.0f, 1.0f) * scale, 0.0f};
    Engine::Vector3 position = moved->localPosition();
    position.x = Step(position.x, r.x, lastAttitude.x, maxX, minX, isReverseX, meanX);
    position.y = Step(position.y, r.y, lastAttitude.y, maxY, minY, isReverseY, meanY);
    moved->set_localPosition(position);
    // Stored even when nothing moved, so `change` is compared with one frame's difference, not an
    // accumulated one.
    lastAttitude = r;
}
