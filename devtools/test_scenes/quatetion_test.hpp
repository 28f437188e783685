#pragma once
// QuatetionTest: an orbit camera around an authored target, driven by the pointer. The first mouse
// button is the first finger of Engine::Input (down, held, lifted); the mouse position is the input's
// pointer. At start it faces the target and keeps its distance to it. Each frame: on a press it turns
// the target's forward axis toward the camera; while the button is held and the pointer has moved more
// than kMoveThreshold pixels since the position last remembered it turns the target by
// (-dy, dx, 0) x kSensitivity / screen height degrees and puts itself on the target's forward axis at
// the kept distance, facing it; while the button is up it orbits about the vertical axis through the
// target (at its own height) by kIdleSpeed x kSensitivity / screen height degrees a frame.
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"

class QuatetionTest final : public Engine::Behaviour {
public:
    static constexpr float kSensitivity = 1000.0f;
    static constexpr float kMoveThreshold = 0.1f;  // pixels
    static constexpr float kIdleSpeed = 5.0f;

    Engine::Ref<Engine::Transform> target;

    void Start() override;
    void Update() override;

    static void Reflect(auto& t) { t.Field("target", &QuatetionTest::target); }

private:
    Engine::Vector2 mousePosition_;
    float distance_ = 0.0f;
};
