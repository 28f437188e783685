#pragma once
// Engine::Tween: a tween component, data only. It moves one value of its target object (the object it is
// on unless `target` is set) between `from` and `to` over `duration` seconds:
//   Color     the colour of the target's UI::Image (from/to are r, g, b, a)
//   Alpha     the alpha of that colour only (from/to .x)
//   Position  the target's local position (from/to .x, .y, .z)
//   Scale     the target's local scale (from/to .x, .y, .z)
//
// The tween stands at a place between the start (0 seconds) and the end (`duration`). PlayForward runs
// it towards the end, PlayBackwards towards the start, both from where it stands; a pass that reaches its
// end stops there and raises `onStepComplete` once. Playing forwards while at rest at the end, or
// backwards while at rest at the start, does nothing and raises nothing; a pass turned towards the end
// it has not left yet (backwards from the end, then forwards before it moved) ends at its next step,
// raising `onStepComplete` once, so whoever asked for either direction hears its end. A forward pass that starts at the start first
// waits `delay` seconds. Restart goes back to the start (applying `from`) and plays forwards; Rewind
// goes back to the start and stops, raising nothing. The tween advances in its Update (so only while it
// is enabled on an active object) by scaled time, or by real time when `ignoreTimeScale` is set; it
// writes the value only while it plays and on Restart and Rewind, so a tween at rest never overrides a
// value set by other code.
//
// Authored fields: "kind" (0 Color, 1 Alpha, 2 Position, 3 Scale), "from", "to" (four numbers), "duration",
// "delay" (seconds), "ease" (0 Linear, 1 InQuad, 2 OutQuad, 3 InOutQuad), "ignoreTimeScale", "target".
#include "engine/scene/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/core/ref.hpp"

namespace Engine {

enum class TweenKind { Color = 0, Alpha = 1, Position = 2, Scale = 3 };

enum class Ease { Linear = 0, InQuad = 1, OutQuad = 2, InOutQuad = 3 };

// The eased fraction of a linear fraction t in [0, 1] (clamped).
float Evaluate(Ease ease, float t);

class Tween : public Behaviour {
public:
    TweenKind kind() const { return kind_; }
    void set_kind(TweenKind kind) { kind_ = kind; }
    Vector4 from() const { return from_; }
    Vector4 to() const { return to_; }
    void set_from(Vector4 v) { from_ = v; }
    void set_to(Vector4 v) { to_ = v; }
    // Shorthands that also set the kind.
    void SetColors(Color fromColor, Color toColor);
    void SetAlphas(float fromAlpha, float toAlpha);
    void SetPositions(Vector3 fromPosition, Vector3 toPosition);
    void SetScales(Vector3 fromScale, Vector3 toScale);

    // Seconds; a duration of 0 or less finishes a pass at its first step.
    float duration() const { return duration_; }
    void set_duration(float seconds) { duration_ = seconds; }
    float delay() const { return delay_; }
    void set_delay(float seconds) { delay_ = seconds; }
    Ease ease() const { return ease_; }
    void set_ease(Ease ease) { ease_ = ease; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void set_ignoreTimeScale(bool value) { ignoreTimeScale_ = value; }
    GameObject* target() const { return target_.get(); }
    void set_target(GameObject* target) { target_ = target; }

    void PlayForward();
    void PlayBackwards();
    void Restart();
    void Rewind();

    // A pass is under way (its delay included).
    bool isPlaying() const { return playing_; }
    bool isBackwards() const { return direction_ < 0; }
    // Where the tween stands: 0 at the start, 1 at the end (before easing).
    float fraction() const { return fraction_; }
    bool atStart() const { return fraction_ <= 0.0f; }
    bool atEnd() const { return fraction_ >= 1.0f; }

    // Raised once each time a pass reaches its end (forwards or backwards).
    Event<> onStepComplete;

    void Update() override;

    static void Reflect(auto& t) {
        t.Field("kind", &Tween::kind_)
            .Field("from", &Tween::from_)
            .Field("to", &Tween::to_)
            .Field("duration", &Tween::duration_)
            .Field("delay", &Tween::delay_)
            .Field("ease", &Tween::ease_)
            .Field("ignoreTimeScale", &Tween::ignoreTimeScale_)
            .Field("target", &Tween::target_);
        t.Method("PlayForward", &Tween::PlayForward)
            .Method("PlayBackwards", &Tween::PlayBackwards)
            .Method("Restart", &Tween::Restart)
            .Method("Rewind", &Tween::Rewind);
    }

private:
    void Apply();

    TweenKind kind_ = TweenKind::Alpha;
    Vector4 from_{0, 0, 0, 0};
    Vector4 to_{1, 1, 1, 1};
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    bool ignoreTimeScale_ = false;
    Ref<GameObject> target_;

    float fraction_ = 0.0f;
    float delayLeft_ = 0.0f;
    int direction_ = 1;
    bool playing_ = false;
    bool warnedNoImage_ = false;
};

}  // namespace Engine
