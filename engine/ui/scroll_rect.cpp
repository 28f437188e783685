#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/call_scope.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"

namespace Engine::UI {

// Content offsets are kept between the place where the content's top left corner meets the viewport's
// (offset 0) and the place where its bottom right does (offset = overflow): x moves left, y moves up.
Vector2 ScrollRect::Overflow() const {
    const RectTransform* view = gameObject()->rectTransform();
    if (!content_ || !view) return {};
    auto v = view->rect();
    auto c = content_->rect();
    return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

namespace {
// The content's top left corner relative to the viewport's, in canvas units (x right, y up).
Vector2 TopLeftOffset(const RectTransform* view, const RectTransform* content) {
    ScreenRect v = GetScreenRect(view), c = GetScreenRect(content);
    return {c.min.x - v.min.x, c.max.y - v.max.y};
}
}  // namespace

float ScrollRect::ScreenScale() const {
    const RectTransform* view = gameObject()->rectTransform();
    if (!view) return 1.0f;
    ScreenRect v = GetScreenRect(view);
    float w = view->rect().width;
    return w > 0 ? v.size().x / w : 1.0f;
}

Vector2 ScrollRect::MoveContent(Vector2 d) {
    const RectTransform* view = gameObject()->rectTransform();
    if (!content_ || !view) return {};
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    const float scale = ScreenScale();
    Vector2 offset = TopLeftOffset(view, content_.get()) / (scale > 0 ? scale : 1.0f);
    Vector2 over = Overflow();
    // x offset lies in [-overflow, 0]; y offset in [0, overflow].
    Vector2 target{std::clamp(offset.x + d.x, -over.x, 0.0f), std::clamp(offset.y + d.y, 0.0f, over.y)};
    Vector2 done = target - offset;
    if (done.x == 0.0f && done.y == 0.0f) return done;
    content_->anchoredPosition = content_->anchoredPosition + done;
    Ref<ScrollRect> self(this);
    CallScope scope;
    onValueChanged.Invoke(normalizedPosition());
    return done;
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = gameObject()->rectTransform();
    if (!content_ || !view) return {};
    const float scale = ScreenScale();
    Vector2 offset = TopLeftOffset(view, content_.get()) / (scale > 0 ? scale : 1.0f);
    Vector2 over = Overflow();
    return {over.x > 0 ? std::clamp(-offset.x / over.x, 0.0f, 1.0f) : 0.0f,
            over.y > 0 ? std::clamp(1.0f - offset.y / over.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::set_normalizedPosition(Vector2 p) {
    const RectTransform* view = gameObject()->rectTransform();
    if (!content_ || !view) return;
    const float scale = ScreenScale();
    Vector2 offset = TopLeftOffset(view, content_.get()) / (scale > 0 ? scale : 1.0f);
    Vector2 over = Overflow();
    Vector2 target{-std::clamp(p.x, 0.0f, 1.0f) * over.x, (1.0f - std::clamp(p.y, 0.0f, 1.0f)) * over.y};
    MoveContent(target - offset);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    dragging_ = true;
    velocity_ = {};
    dragVelocity_ = {};
    lastDragPosition_ = e.position;
    lastDragTime_ = Time::unscaledTime();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    const float scale = ScreenScale();
    Vector2 d = (e.position - lastDragPosition_) / (scale > 0 ? scale : 1.0f);
    lastDragPosition_ = e.position;
    Ref<ScrollRect> self(this);
    Vector2 moved = MoveContent(d);
    if (!self) return;
    const float now = Time::unscaledTime();
    const float dt = now - lastDragTime_;
    lastDragTime_ = now;
    // Smoothed as the pointer's speed over the last frames; a drag within one frame keeps the last.
    if (dt > 0.0f) dragVelocity_ = dragVelocity_ * 0.2f + (moved / dt) * 0.8f;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    velocity_ = inertia ? dragVelocity_ : Vector2{};
}

void ScrollRect::LateUpdate() {
    if (dragging_) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f || (velocity_.x == 0.0f && velocity_.y == 0.0f)) return;
    if (!inertia) {
        velocity_ = {};
        return;
    }
    Vector2 want = velocity_ * dt;
    Ref<ScrollRect> self(this);
    Vector2 moved = MoveContent(want);
    if (!self) return;
    // An edge stops the glide along its axis.
    if (std::fabs(moved.x - want.x) > 1e-4f) velocity_.x = 0.0f;
    if (std::fabs(moved.y - want.y) > 1e-4f) velocity_.y = 0.0f;
    velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (std::fabs(velocity_.x) < 1.0f) velocity_.x = 0.0f;
    if (std::fabs(velocity_.y) < 1.0f) velocity_.y = 0.0f;
}

}  // namespace Engine::UI
