/*
 * Places its own rectangle relative to a reference, logs the resulting layout and shifts the pivot
 * when the rectangle reaches too far left. CanvasWidth supplies the limit for that last step.
 */
#include "devtools/test_scenes/ui_pivot_test.hpp"

#include "devtools/test_scenes/vector_text.hpp"
#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

float UIPivotTest::CanvasWidth() const {
    if (Engine::UI::Canvas* canvas = Engine::UI::CanvasOf(gameObject()))
        if (Engine::RectTransform* rect = canvas->gameObject()->rectTransform()) return rect->rect().width;
    return static_cast<float>(Engine::Screen::width());
}

void UIPivotTest::KeyX() {
    Engine::RectTransform* self = gameObject()->rectTransform();
    if (!self) {
        Engine::Debug::LogError("UIPivotTest: the object has no RectTransform", this);
        return;
    }
    // The pivot is centred before anything is read, because the correction below counts from 0.5.
    // Without a reference the offset alone is the position.
    self->set_pivot({0.5f, 0.5f});
    self->anchoredPosition = (reference ? reference->anchoredPosition : Engine::Vector2{}) + offset;
    Engine::Debug::Log("anchorMin:" + DevTools::VectorText(self->anchorMin()) + " anchorMax:" +
                           DevTools::VectorText(self->anchorMax()) + " anchoredPosition:" +
                           DevTools::VectorText(self->anchoredPosition) + " offsetMin:" +
                           DevTools::VectorText(self->offsetMin()) + " offsetMax:" + DevTools::VectorText(self->offsetMax()),
                       this);
    const float halfCanvas = CanvasWidth() / 2.0f;
    const float left = self->offsetMin().x;
    const float width = self->rect().width;
    // With a canvas 800 wide, a rectangle 200 wide and a left offset of -450, the pivot's x
    // becomes 0.5 + (400 - 450) / 200 = 0.25. The width check keeps the division away from zero.
    // The log above shows the values before this shift.
    if (left < -halfCanvas && width > 0.0f) self->set_pivot({0.5f + (halfCanvas + left) / width, self->pivot().y});
}
