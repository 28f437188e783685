/*
 * Turns a chain of RectTransforms into screen pixels and sizes screen-space root canvases to the
 * screen. FrameOf recurses up to the topmost RectTransform, takes the canvas scale there, and
 * ChildFrame then applies one node's anchors, pivot and local scale per step back down. Rectangles
 * stay in local units until RectFrame::screen multiplies them by the accumulated scale.
 */
#include "engine/ui/canvas.hpp"

#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine::UI {

float CanvasScaler::EffectiveScale() const {
    // A factor of zero or less falls back to 1, because FitToScreen divides by the result.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms mixes the two ratios geometrically: a screen twice as wide and half as
    // high as the reference gives w = 1 and h = -1, so a match of 0.5 yields 2^0 = 1.
    return std::pow(2.0f, w + (h - w) * m);
}

float Canvas::scaleFactor() const {
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->EffectiveScale() : 1.0f;
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    // The search starts at the parent, since from its own object CanvasOf would find this canvas.
    return !p || !CanvasOf(p->gameObject());
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    const float factor = scaleFactor();
    const Vector2 size{static_cast<float>(Screen::width()) / factor, static_cast<float>(Screen::height()) / factor};
    if (rect->sizeDelta() != size) rect->set_sizeDelta(size);
}

void Canvas::Awake() {
    RegisterCanvas(this);
    FitToScreen();
}

Canvas* CanvasOf(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

namespace {

RectTransform::RectValue RectIn(float parentWidth, float parentHeight, const RectTransform* rect) {
    // Anchors at 0 and 1 stretch with the parent: a parent width of 800 and a sizeDelta.x of -20
    // give 780. The rectangle is measured from its pivot, so a pivot of 0.5 puts its left edge at
    // -390.
    const float w = parentWidth * (rect->anchorMax().x - rect->anchorMin().x) + rect->sizeDelta().x;
    const float h = parentHeight * (rect->anchorMax().y - rect->anchorMin().y) + rect->sizeDelta().y;
    return {-rect->pivot().x * w, -rect->pivot().y * h, w, h};
}

}  // namespace

ScreenRect RectFrame::screen() const {
    // A negative scale swaps the corners, so they are sorted again to keep min below max for
    // Contains.
    Vector2 a = origin + scale * Vector2(rect.x, rect.y);
    Vector2 b = origin + scale * Vector2(rect.x + rect.width, rect.y + rect.height);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

RectFrame ChildFrame(const RectFrame& parent, const RectTransform* rect) {
    const RectTransform::RectValue& pr = parent.rect;
    const Vector2 aMin{pr.x + pr.width * rect->anchorMin().x, pr.y + pr.height * rect->anchorMin().y};
    const Vector2 aMax{pr.x + pr.width * rect->anchorMax().x, pr.y + pr.height * rect->anchorMax().y};
    const Vector2 local = aMin + (aMax - aMin) * rect->pivot() + rect->anchoredPosition;
    const Vector3 s = rect->localScale();
    RectFrame f;
    f.origin = parent.origin + parent.scale * local;
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    f.rect = RectIn(pr.width, pr.height, rect);
    return f;
}

RectFrame FrameOf(const RectTransform* rect) {
    if (const auto* parent = dynamic_cast<const RectTransform*>(rect->parent())) return ChildFrame(FrameOf(parent), rect);
    // A root stands for the screen: its pivot at the screen's pivot point, scaled by its canvas.
    float factor = 1.0f;
    if (auto* canvas = rect->gameObject()->GetComponent<Canvas>()) factor = canvas->scaleFactor();
    const Vector3 s = rect->localScale();
    RectFrame f;
    f.origin = {static_cast<float>(Screen::width()) * rect->pivot().x, static_cast<float>(Screen::height()) * rect->pivot().y};
    f.scale = {factor * s.x, factor * s.y};
    // With a zero parent size the anchors add nothing and sizeDelta alone is the size: 1280 units
    // at factor 1.5 cover 1920 pixels.
    f.rect = RectIn(0, 0, rect);
    return f;
}

ScreenRect GetScreenRect(const RectTransform* rect) {
    if (!rect) return {};
    return FrameOf(rect).screen();
}

void GetWorldCorners(const RectTransform* rect, Vector3 corners[4]) {
    ScreenRect r = GetScreenRect(rect);
    corners[0] = {r.min.x, r.min.y, 0};
    corners[1] = {r.min.x, r.max.y, 0};
    corners[2] = {r.max.x, r.max.y, 0};
    corners[3] = {r.max.x, r.min.y, 0};
}

}  // namespace Engine::UI
