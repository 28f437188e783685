/*
 * Moves a fraction between 0 and 1 over time and writes the eased value it stands for onto a game
 * object. The play methods only set direction, remaining delay and the playing flag; Update then
 * advances fraction_, and Apply turns it into a value through Evaluate. At the end of a pass
 * Update calls Complete, then stops, starts over or turns round by loop type. Handlers run inside
 * Complete and may destroy, stop or replay the tween, so its answer and playing_ must be checked
 * before any member is changed afterwards.
 */
#include "engine/tween/tween.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace Engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kPi = 3.14159265358979f;

float InElastic(float t) {
    // The formula itself gives about -0.0005 at 0, so the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) return t;
    // A shift of a quarter period puts the sine at its peak when t reaches 1, so the curve arrives
    // at 1.
    constexpr float p = 0.3f, s = p / 4.0f;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * (2.0f * kPi) / p);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, so a larger constant keeps the overshoot visible: at t =
            // 0.25, u is 0.5 and the result is about -0.1.
            constexpr float s = kBack * 1.525f;
            if (t < 0.5f) {
                float u = 2.0f * t;
                return 0.5f * u * u * ((s + 1.0f) * u - s);
            }
            float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InElastic: return InElastic(t);
        // An out ease is the in ease mirrored in both axes; the in-out form below joins a
        // half-size copy of each at t = 0.5.
        case Ease::OutElastic: return 1.0f - InElastic(1.0f - t);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * InElastic(2.0f * t) : 1.0f - 0.5f * InElastic(2.0f - 2.0f * t);
        case Ease::Linear: break;
    }
    return t;
}

Tween* Tween::To(GameObject* target, TweenKind kind, Vector4 from, Vector4 to, float duration, Ease ease) {
    if (!target) return nullptr;
    Ref<Tween> tween = target->AddComponent<Tween>();
    if (!tween) return nullptr;  // the object's own callbacks destroyed it
    tween->kind_ = kind;
    tween->from_ = from;
    tween->to_ = to;
    tween->duration_ = duration;
    tween->ease_ = ease;
    tween->autoPlay_ = true;
    tween->autoKill_ = true;
    // The delay is read here, so one set on the returned tween takes effect only with a later
    // Restart. With autoKill on and a single pass, the component destroys itself at the end, so a
    // caller should not keep the raw pointer beyond that.
    tween->Restart();
    return tween.get();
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
    // Must follow SetPositions, which sets the kind to Position.
    kind_ = TweenKind::Scale;
}

void Tween::PlayForward() {
    // At rest at the end there is nothing to play. A tween still standing at the end while it plays
    // backwards (turned there before it moved) turns forwards again: that pass ends at its next step.
    if (atEnd() && !playing_) return;
    // A forward call during a forward pass leaves its running delay alone. From rest at 0.4, or
    // when turning round there, the tween moves without waiting.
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

void Tween::Seek(float fraction) {
    // Standing at exactly 1 counts as at rest at the end, so PlayForward after Seek(1) does
    // nothing while PlayBackwards runs the whole way.
    fraction_ = Mathf::Clamp01(fraction);
    Apply();
    direction_ = 1;
    delayLeft_ = 0.0f;
    playing_ = false;
}

Tween& Tween::OnComplete(std::function<void()> handler) {
    completeHandlers_.Add(std::move(handler));
    return *this;
}

void Tween::Start() {
    // A code-built tween is already playing from its start; an authored one starts its first pass here.
    if (autoPlay_ && !playing_) PlayForward();
}

bool Tween::Complete() {
    // A subscriber may destroy the tween, and completeHandlers_ is a member, so the handle is
    // checked before it is touched.
    Ref<Tween> self(this);
    onStepComplete.Invoke();
    if (!self) return false;
    completeHandlers_.Invoke();
    return static_cast<bool>(self);
}

void Tween::Update() {
    if (!playing_) return;
    float dt = ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0.0f) {
        if (dt < delayLeft_) {
            delayLeft_ -= dt;
            return;
        }
        // Only the time left after the delay moves the tween: with 0.05 s of delay left and a
        // frame of 0.08 s, it advances by 0.03 s.
        dt -= delayLeft_;
        delayLeft_ = 0.0f;
    }
    // A duration of 0 or less covers the whole pass in one step and avoids the division.
    float step = duration_ > 0.0f ? dt / duration_ : 1.0f;
    float next = fraction_ + static_cast<float>(direction_) * step;
    // Frames of duration / n seconds add up to the end despite float rounding.
    constexpr float kSnap = 1e-5f;
    const bool reachedEnd = direction_ > 0 && next > 1.0f - kSnap;
    const bool reachedStart = direction_ < 0 && next < kSnap;
    // What a looping pass carries past its end into the next one (at most one pass per frame).
    const float overflow = reachedEnd ? Mathf::Clamp01(next - 1.0f) : reachedStart ? Mathf::Clamp01(-next) : 0.0f;
    fraction_ = reachedEnd ? 1.0f : reachedStart ? 0.0f : Mathf::Clamp01(next);
    Apply();
    if (!reachedEnd && !reachedStart) return;
    switch (loops_) {
        case LoopType::Once: {
            // Cleared before the handlers run, so a PlayBackwards or Restart from one of them
            // sticks and also prevents the kill below.
            playing_ = false;
            if (!Complete()) return;
            // A handler may have played it again; only a tween left at rest is killed.
            if (autoKill_ && !playing_) Destroy(this);
            return;
        }
        case LoopType::Loop:
            // A handler that called Rewind or Seek has cleared playing_, and the place it chose
            // must not be overwritten.
            if (!Complete() || !playing_) return;
            fraction_ = direction_ > 0 ? overflow : 1.0f - overflow;
            return;
        case LoopType::PingPong:
            if (!Complete() || !playing_) return;
            // The turn comes first because the new fraction depends on it. From 0.9 with a step of
            // 0.2, the overflow is 0.1: PingPong goes on from 0.9 backwards, where Loop goes on
            // from 0.1. The value written this frame is still the end value.
            direction_ = -direction_;
            fraction_ = direction_ > 0 ? overflow : 1.0f - overflow;
            return;
    }
}

void Tween::Apply() {
    GameObject* go = target_ ? target_.get() : gameObject();
    if (!go) return;
    float t = Evaluate(ease_, fraction_);
    // Back and elastic eases leave 0..1, so the value can pass either end: from 0 to 10 at -0.1
    // gives -1.
    Vector4 v = from_ + (to_ - from_) * t;
    auto missing = [&](const char* what) {
        // Apply runs on every playing frame, so the warning is given once per tween and not
        // repeated, even if the target changes.
        if (!warnedNoTarget_)
            Debug::LogWarning(fmt::format("Tween: \"{}\" has no {}", go->name(), what), this);
        warnedNoTarget_ = true;
    };
    switch (kind_) {
        case TweenKind::Color:
            if (auto* g = go->GetComponent<UI::Graphic>()) g->set_color(Color(v));
            else missing("UI graphic to colour");
            break;
        case TweenKind::Alpha:
            if (auto* group = go->GetComponent<UI::CanvasGroup>()) {
                group->alpha = v.x;
            } else if (auto* g = go->GetComponent<UI::Graphic>()) {
                // The colour is read back first so that only its alpha changes.
                Color c = g->color();
                c.a = v.x;
                g->set_color(c);
            } else {
                missing("UI graphic to colour (nor a canvas group to fade)");
            }
            break;
        case TweenKind::Fill:
            if (auto* image = go->GetComponent<UI::Image>()) image->set_fillAmount(v.x);
            else missing("UI image to fill");
            break;
        case TweenKind::AnchoredPosition:
            if (auto* rect = go->rectTransform()) rect->anchoredPosition = {v.x, v.y};
            else missing("RectTransform to move");
            break;
        case TweenKind::Position: go->transform()->set_localPosition({v.x, v.y, v.z}); break;
        case TweenKind::Scale: go->transform()->set_localScale({v.x, v.y, v.z}); break;
        // Each angle is blended as a plain number, not along the shortest turn: 350 to 10 passes
        // through 180 halfway.
        case TweenKind::Rotation: go->transform()->set_localEulerAngles({v.x, v.y, v.z}); break;
    }
}

}  // namespace Engine
