#pragma once
// Engine::Tween: a tween component, data only. It moves one value of its target object (the object it is
// on unless `target` is set) between `from` and `to` over `duration` seconds:
//   Color             the colour of the target's UI graphic (from/to are r, g, b, a)
//   Alpha             the alpha of the target's CanvasGroup, or else of its graphic's colour (.x)
//   Position          the target's local position (.x, .y, .z)
//   Scale             the target's local scale (.x, .y, .z)
//   AnchoredPosition  the anchored position of the target's RectTransform (.x, .y)
//   Rotation          the target's local Euler angles in degrees (.x, .y, .z)
//   Fill              the fill amount of the target's UI image (.x)
//
// The tween stands at a place between the start (0 seconds) and the end (`duration`). PlayForward runs
// it towards the end, PlayBackwards towards the start, both from where it stands; a pass that reaches its
// end raises `onStepComplete` once (and the OnComplete handlers) and, looping Once, stops there. Playing
// forwards while at rest at the end, or backwards while at rest at the start, does nothing and raises
// nothing; a pass turned towards the end it has not left yet (backwards from the end, then forwards
// before it moved) ends at its next step, raising `onStepComplete` once, so whoever asked for either
// direction hears its end. A forward pass that starts at the start first waits `delay` seconds. Loop
// starts every pass again from the end it left; PingPong turns around at each end; both go on until
// stopped by a Rewind. Restart goes back to the start (applying `from`) and plays forwards; Rewind goes
// back to the start and stops, raising nothing. The tween advances in its Update (so only while it is
// enabled on an active object) by scaled time, or by real time when `ignoreTimeScale` is set; it writes
// the value only while it plays and on Restart and Rewind, so a tween at rest never overrides a value set
// by other code.
//
// `autoPlay` plays forwards at Start; `autoKill` destroys the component when a pass of a tween that
// loops Once ends (after its completion was raised). Both are off for authored tweens and on for the
// code-built ones of `Tween::To`.
//
// Authored fields: "kind" (0 Color, 1 Alpha, 2 Position, 3 Scale, 4 AnchoredPosition, 5 Rotation,
// 6 Fill), "from", "to" (four numbers), "duration", "delay" (seconds), "ease" (see Ease), "loops"
// (0 Once, 1 Loop, 2 PingPong), "ignoreTimeScale", "autoPlay", "autoKill", "target". A kind, ease or loop
// number outside its table is an error line naming the field; the field keeps its default.
#include <functional>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {

enum class TweenKind { Color = 0, Alpha = 1, Position = 2, Scale = 3, AnchoredPosition = 4, Rotation = 5, Fill = 6 };

enum class Ease {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InBack = 7,
    OutBack = 8,
    InOutBack = 9,
    InElastic = 10,
    OutElastic = 11,
    InOutElastic = 12,
};

enum class LoopType { Once = 0, Loop = 1, PingPong = 2 };

// The eased fraction of a linear fraction t in [0, 1] (clamped). Back overshoots (1.70158) and elastic
// oscillates (period 0.3) outside [0, 1] in between; every ease gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);


template <>
struct FieldIO<TweenKind> : detail::RangedEnumIO<TweenKind, 6> {};
template <>
struct FieldIO<Ease> : detail::RangedEnumIO<Ease, 12> {};
template <>
struct FieldIO<LoopType> : detail::RangedEnumIO<LoopType, 2> {};

class Tween : public Behaviour {
public:
    // A code-built tween: a new component on `target` moving `kind` from `from` to `to`, with autoPlay
    // and autoKill on, standing at `from` and playing from the next frame.
    static Tween* To(GameObject* target, TweenKind kind, Vector4 from, Vector4 to, float duration, Ease ease = Ease::Linear);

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
    LoopType loops() const { return loops_; }
    void set_loops(LoopType loops) { loops_ = loops; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void set_ignoreTimeScale(bool value) { ignoreTimeScale_ = value; }
    bool autoPlay() const { return autoPlay_; }
    void set_autoPlay(bool value) { autoPlay_ = value; }
    bool autoKill() const { return autoKill_; }
    void set_autoKill(bool value) { autoKill_ = value; }
    GameObject* target() const { return target_.get(); }
    void set_target(GameObject* target) { target_ = target; }

    void PlayForward();
    void PlayBackwards();
    void Restart();
    void Rewind();
    // Stands at `fraction` (clamped to 0..1; 0 the start, 1 the end), applying its value, and stops
    // without raising anything; a following PlayForward or PlayBackwards runs from there.
    void Seek(float fraction);

    // Adds a handler called at the end of every pass, after `onStepComplete`'s subscribers.
    Tween& OnComplete(std::function<void()> handler);

    // A pass is under way (its delay included).
    bool isPlaying() const { return playing_; }
    bool isBackwards() const { return direction_ < 0; }
    // Where the tween stands: 0 at the start, 1 at the end (before easing).
    float fraction() const { return fraction_; }
    bool atStart() const { return fraction_ <= 0.0f; }
    bool atEnd() const { return fraction_ >= 1.0f; }

    // Raised once each time a pass reaches its end (forwards or backwards).
    Event<> onStepComplete;

    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("kind", &Tween::kind_)
            .Field("from", &Tween::from_)
            .Field("to", &Tween::to_)
            .Field("duration", &Tween::duration_)
            .Field("delay", &Tween::delay_)
            .Field("ease", &Tween::ease_)
            .Field("loops", &Tween::loops_)
            .Field("ignoreTimeScale", &Tween::ignoreTimeScale_)
            .Field("autoPlay", &Tween::autoPlay_)
            .Field("autoKill", &Tween::autoKill_)
            .Field("target", &Tween::target_);
        t.Method("PlayForward", &Tween::PlayForward)
            .Method("PlayBackwards", &Tween::PlayBackwards)
            .Method("Restart", &Tween::Restart)
            .Method("Rewind", &Tween::Rewind);
    }

private:
    void Apply();
    // Raises the end of a pass; answers false when the handlers destroyed the tween.
    bool Complete();

    TweenKind kind_ = TweenKind::Alpha;
    Vector4 from_{0, 0, 0, 0};
    Vector4 to_{1, 1, 1, 1};
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    LoopType loops_ = LoopType::Once;
    bool ignoreTimeScale_ = false;
    bool autoPlay_ = false;
    bool autoKill_ = false;
    Ref<GameObject> target_;

    float fraction_ = 0.0f;
    float delayLeft_ = 0.0f;
    int direction_ = 1;
    bool playing_ = false;
    bool warnedNoTarget_ = false;
    Event<> completeHandlers_;
};

}  // namespace Engine
