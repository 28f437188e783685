/*
 * Orbits a camera around a target by turning the target and then placing the camera along its
 * forward axis. Start records the distance that Update uses for every drag, and mousePosition_
 * carries the pointer from one turn to the next.
 */
#include "devtools/test_scenes/quatetion_test.hpp"

#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"

namespace {

// The first finger stands for the first mouse button.
bool ButtonDown() {
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

// Stays true through the frame of the press, so Update can run its press and drag steps together.
bool ButtonHeld() {
    if (Engine::Input::touchCount() == 0) return false;
    const Engine::TouchPhase phase = Engine::Input::GetTouch(0).phase;
    return phase != Engine::TouchPhase::Ended && phase != Engine::TouchPhase::Canceled;
}

float ScreenHeight() {
    const int height = Engine::Screen::height();
    // A height of 0 or less becomes 1, since callers divide by it.
    return height > 0 ? static_cast<float>(height) : 1.0f;
}

}  // namespace

void QuatetionTest::Start() {
    mousePosition_ = Engine::Input::mousePosition();
    if (!target) return;
    transform()->LookAt(*target);
    distance_ = Engine::Vector3::Distance(transform()->position(), target->position());
}

void QuatetionTest::Update() {
    if (!target) return;
    Engine::Transform* self = transform();
    if (ButtonDown()) {
        mousePosition_ = Engine::Input::mousePosition();
        // Points the axis at the camera's present place, so the first drag step turns on from
        // there instead of jumping.
        target->set_forward(self->position() - target->position());
    }
    if (ButtonHeld()) {
        const Engine::Vector2 now = Engine::Input::mousePosition();
        const Engine::Vector2 delta = now - mousePosition_;
        if (delta.magnitude() > kMoveThreshold) {
            // On a screen 1000 pixels high the scale is 1, so a 10 pixel move to the right turns
            // the target 10 degrees about y.
            const float scale = kSensitivity / ScreenHeight();
            target->Rotate(Engine::Vector3{-delta.y * scale, delta.x * scale, 0.0f});
            // Remembered only after a turn, so moves too small to count add up until they pass the
            // threshold.
            mousePosition_ = now;
            self->set_position(target->position() + target->forward() * distance_);
            self->LookAt(*target);
        }
    } else {
        const Engine::Vector3 pivot{target->position().x, self->position().y, target->position().z};
        self->RotateAround(pivot, Engine::Vector3::up(), kIdleSpeed * kSensitivity / ScreenHeight());
    }
}
