#include "engine/tween/tween.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace Engine {

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::Linear: break;
    }
    return t;
}

void Tween::SetColors(Color fromColor, Color toColor) {
    kind_ = TweenKind::Color;
    from_ = static_cast<Vector4>(fromColor);
    to_ = static_cast<Vector4>(toColor);
}

void Tween::SetAlphas(float fromAlpha, float toAlpha) {
    kind_ = TweenKind::Alpha;
    from_ = {fromAlpha, 0, 0, 0};
    to_ = {toAlpha, 0, 0, 0};
}

void Tween::SetPositions(Vector3 fromPosition, Vector3 toPosition) {
    kind_ = TweenKind::Position;
    from_ = {fromPosition.x, fromPosition.y, fromPosition.z, 0};
    to_ = {toPosition.x, toPosition.y, toPosition.z, 0};
}

void Tween::SetScales(Vector3 fromScale, Vector3 toScale) {
    SetPositions(fromScale, toScale);
    kind_ = TweenKind::Scale;
}

void Tween::PlayForward() {
    // At rest at the end there is nothing to play. A tween still standing at the end while it plays
    // backwards (turned there before it moved) turns forwards again: that pass ends at its next step.
    if (atEnd() && !playing_) return;
    if (!playing_ || direction_ < 0) delayLeft_ = atStart() ? delay_ : 0.0f;
    direction_ = 1;
    playing_ = true;
}

void Tween::PlayBackwards() {
    // The same at the start: a forward pass that has not left it yet (in its delay) turns back and ends.
    if (atStart() && !playing_) return;
    direction_ = -1;
    delayLeft_ = 0.0f;
    playing_ = true;
}

void Tween::Restart() {
    fraction_ = 0.0f;
    Apply();
    direction_ = 1;
    delayLeft_ = delay_;
    playing_ = true;
}

void Tween::Rewind() {
    fraction_ = 0.0f;
    Apply();
    direction_ = 1;
    delayLeft_ = 0.0f;
    playing_ = false;
}

void Tween::Update() {
    if (!playing_) return;
    float dt = ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0.0f) {
        if (dt < delayLeft_) {
            delayLeft_ -= dt;
            return;
        }
        dt -= delayLeft_;
        delayLeft_ = 0.0f;
    }
    float step = duration_ > 0.0f ? dt / duration_ : 1.0f;
    fraction_ = Mathf::Clamp01(fraction_ + static_cast<float>(direction_) * step);
    // Frames of duration / n seconds add up to the end despite float rounding.
    constexpr float kSnap = 1e-5f;
    if (direction_ > 0 && fraction_ > 1.0f - kSnap) fraction_ = 1.0f;
    if (direction_ < 0 && fraction_ < kSnap) fraction_ = 0.0f;
    Apply();
    if ((direction_ > 0 && atEnd()) || (direction_ < 0 && atStart())) {
        playing_ = false;
        onStepComplete.Invoke();
    }
}

void Tween::Apply() {
    GameObject* go = target_ ? target_.get() : gameObject();
    if (!go) return;
    float t = Evaluate(ease_, fraction_);
    Vector4 v = from_ + (to_ - from_) * t;
    switch (kind_) {
        case TweenKind::Color:
        case TweenKind::Alpha: {
            auto* image = go->GetComponent<UI::Image>();
            if (!image) {
                if (!warnedNoImage_)
                    Debug::LogWarning(fmt::format("Tween: \"{}\" has no UI image to colour", go->name()), this);
                warnedNoImage_ = true;
                return;
            }
            if (kind_ == TweenKind::Color) {
                image->set_color(Color(v));
            } else {
                Color c = image->color();
                c.a = v.x;
                image->set_color(c);
            }
            break;
        }
        case TweenKind::Position: go->transform()->set_localPosition({v.x, v.y, v.z}); break;
        case TweenKind::Scale: go->transform()->set_localScale({v.x, v.y, v.z}); break;
    }
}

}  // namespace Engine
