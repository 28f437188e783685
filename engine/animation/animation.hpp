#pragma once
// The legacy clip player, data only (nothing is drawn or skinned).
//
// AnimationClip: an authored data asset ({"type": "Engine.AnimationClip", "fields": {...}}) with a length
// in seconds, a wrap mode and, optionally, one colour track (from `colorFrom` to `colorTo`, linear over
// the clip) that the player writes into the UI::Image of its object when it samples the clip. That track
// is all a clip animates: enough for fades.
//
// Animation: a component holding named clips, one AnimationState per clip (time, speed, wrap mode,
// enabled). Play(name) stops the other clips and plays that one from its start (a clip already playing
// continues where it is). In Update each playing state advances by scaled time x its speed and is
// sampled; a Loop clip wraps around, a Once clip that reaches its end is sampled at the end, then stops
// and goes back to time 0. A state whose time is set from outside is sampled at the next Update (or by
// Sample()).
//
// Authored fields of Animation: "clip" (the default clip, "@Name"), "clips" (a list of "@Name").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/math/color.hpp"
#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/image.hpp"

namespace Engine {

// Default: the clip's own mode (for a state) or Once (for a clip).
enum class WrapMode { Default = 0, Once = 1, Loop = 2 };

class AnimationClip : public ScriptableObject {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float lengthSeconds, WrapMode mode = WrapMode::Once);

    float length() const { return length_; }
    void set_length(float seconds) { length_ = seconds; }
    // Once or Loop (Default reads as Once).
    WrapMode wrapMode() const { return wrapMode_ == WrapMode::Loop ? WrapMode::Loop : WrapMode::Once; }
    void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }

    bool animatesColor() const { return animatesColor_; }
    Color colorFrom() const { return colorFrom_; }
    Color colorTo() const { return colorTo_; }
    void SetColorTrack(Color from, Color to);
    // The colour of the track at `seconds` into the clip (clamped to the clip).
    Color ColorAt(float seconds) const;

    static void Reflect(auto& t) {
        t.Field("length", &AnimationClip::length_)
            .Field("wrapMode", &AnimationClip::wrapMode_)
            .Field("animatesColor", &AnimationClip::animatesColor_)
            .Field("colorFrom", &AnimationClip::colorFrom_)
            .Field("colorTo", &AnimationClip::colorTo_);
    }

private:
    float length_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    bool animatesColor_ = false;
    Color colorFrom_ = Color::clear();
    Color colorTo_ = Color::black();
};

class AnimationState {
public:
    AnimationState(std::string name, AnimationClip* clip);

    const std::string& name() const { return name_; }
    AnimationClip* clip() const { return clip_.get(); }
    // Seconds into the clip; may be set from outside, also past the length.
    float time() const { return time_; }
    void set_time(float seconds) { time_ = seconds; }
    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }
    // The clip's length (0 when the clip is gone).
    float length() const;
    float normalizedTime() const;
    WrapMode wrapMode() const;
    void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }
    // True while the state plays.
    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }

private:
    std::string name_;
    Ref<AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    bool enabled_ = false;
};

class Animation : public Behaviour {
public:
    AnimationClip* clip() const { return clip_.get(); }
    void set_clip(AnimationClip* clip) { clip_ = clip; }

    // Adds a clip under `name` (the clip's name when empty); a clip already under that name is replaced.
    void AddClip(AnimationClip* clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const;

    // Plays the default clip, or the named one; answers false (with a warning) when there is none.
    bool Play();
    bool Play(std::string_view name);
    // Stops every clip, or the named one, and puts it back at time 0.
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The state of a clip by name, or nullptr. Valid while the component lives and the clip is not removed.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // Writes the playing clips' values at their current times.
    void Sample();

    void Update() override;

    static void Reflect(auto& t) { t.Field("clip", &Animation::clip_).Field("clips", &Animation::clips_); }

private:
    // States for the authored clips that have none yet.
    void EnsureStates();
    void SampleState(const AnimationState& state);

    Ref<AnimationClip> clip_;
    std::vector<Ref<AnimationClip>> clips_;
    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace Engine
