#pragma once
// UIPivotTest: a pivot check on its own rectangle. Key X (`KeyX`): pivot (0.5, 0.5) and anchored
// position = the authored reference rectangle's + the authored offset; logs the anchors, the anchored
// position and the offsets; then, when the left offset lies more than half the canvas width to the left
// (offsetMin.x < -canvas width / 2), moves the pivot's x to 0.5 + (canvas width / 2 + offsetMin.x) /
// the rectangle's width, which brings that edge back to the canvas's middle. The canvas width is that of
// the canvas above it (the screen's without one).
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"

class UIPivotTest final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> reference;
    Engine::Vector2 offset;

    void KeyX();

    static void Reflect(auto& t) {
        t.Field("reference", &UIPivotTest::reference).Field("offset", &UIPivotTest::offset).Method("KeyX", &UIPivotTest::KeyX);
    }

private:
    float CanvasWidth() const;
};
