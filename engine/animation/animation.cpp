/*
 * Plays named clips by advancing one AnimationState per name and writing the clip's colour into
 * the image on the same object. EnsureStates builds missing states from the authored clips, and
 * name lookups go through it first. Play and Stop only change a state's enabled flag and time;
 * Update moves the time, samples and ends finished clips.
 */
#include "engine/animation/animation.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/core/time.hpp"

namespace Engine {

// ---- AnimationClip ---------------------------------------------------------------------------------------

AnimationClip::AnimationClip(std::string name, float lengthSeconds, WrapMode mode) : length_(lengthSeconds), wrapMode_(mode) {
    set_name(std::move(name));
}

void AnimationClip::SetColorTrack(Color from, Color to) {
    animatesColor_ = true;
    colorFrom_ = from;
    colorTo_ = to;
}

Color AnimationClip::ColorAt(float seconds) const {
    // At 0.5 seconds into a 2 second clip t is 0.25. A clip without length has no division to make
    // and gives the end colour.
    float t = length_ > 0.0f ? seconds / length_ : 1.0f;
    return Color::Lerp(colorFrom_, colorTo_, t);
}

// ---- AnimationState --------------------------------------------------------------------------------------

AnimationState::AnimationState(std::string name, AnimationClip* clip) : name_(std::move(name)), clip_(clip) {}

float AnimationState::length() const { return clip_ ? clip_->length() : 0.0f; }

float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0.0f ? time_ / len : 0.0f;
}

WrapMode AnimationState::wrapMode() const {
    // A mode set on the state wins, then the clip's own; a state whose clip is gone reads as Once.
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    return clip_ ? clip_->wrapMode() : WrapMode::Once;
}

// ---- Animation -------------------------------------------------------------------------------------------

void Animation::EnsureStates() {
    // A name that already has a state is skipped, so repeated calls keep running times and speeds.
    // With two clips of one name the first counts, and the default clip comes before the list.
    auto add = [this](AnimationClip* c) {
        if (!c) return;
        for (auto& s : states_)
            if (s->name() == c->name()) return;
        states_.push_back(std::make_unique<AnimationState>(c->name(), c));
    };
    add(clip_.get());
    for (auto& c : clips_) add(c.get());
}

void Animation::AddClip(AnimationClip* clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    for (auto& s : states_)
        if (s->name() == name) {
            // The replacement starts stopped, at time 0 and speed 1, and a pointer obtained
            // earlier from GetState for this name is no longer valid.
            s = std::make_unique<AnimationState>(name, clip);
            return;
        }
    states_.push_back(std::make_unique<AnimationState>(std::move(name), clip));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [name](const auto& s) { return s->name() == name; });
    // The authored references must go as well, or the next EnsureStates would create the state
    // again. States are matched by the name they were added under, clips by their own name.
    std::erase_if(clips_, [name](const Ref<AnimationClip>& c) { return c && c->name() == name; });
    if (clip_ && clip_->name() == name) clip_ = nullptr;
}

int Animation::GetClipCount() const {
    // Counting may first have to create the states of authored clips, hence the cast in a const
    // method.
    const_cast<Animation*>(this)->EnsureStates();
    return static_cast<int>(states_.size());
}

bool Animation::Play() {
    if (!clip_) {
        Debug::LogWarning(fmt::format("Animation: \"{}\" has no default clip to play", name()), this);
        return false;
    }
    return Play(clip_->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state || !state->clip()) {
        Debug::LogWarning(
            fmt::format("The animation state {} could not be played because it couldn't be found!", name), this);
        return false;
    }
    for (auto& s : states_)
        if (s.get() != state && s->enabled()) {
            s->set_enabled(false);
            s->set_time(0.0f);
        }
    // A state that is already enabled keeps its time, so calling Play every frame does not hold a
    // clip at its start.
    if (!state->enabled()) {
        state->set_time(0.0f);
        state->set_enabled(true);
    }
    return true;
}

void Animation::Stop() {
    EnsureStates();
    for (auto& s : states_) {
        s->set_enabled(false);
        s->set_time(0.0f);
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->set_enabled(false);
        s->set_time(0.0f);
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [name](const auto& s) { return s->enabled() && s->name() == name; });
}

AnimationState* Animation::GetState(std::string_view name) {
    EnsureStates();
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void Animation::Sample() {
    for (auto& s : states_)
        if (s->enabled()) SampleState(*s);
}

void Animation::SampleState(const AnimationState& state) {
    AnimationClip* c = state.clip();
    if (!c || !c->animatesColor()) return;
    // Without an image on the object the time still advances; only the writing is left out.
    if (auto* image = GetComponent<UI::Image>()) image->set_color(c->ColorAt(state.time()));
}

namespace {
constexpr float kEndTolerance = 1e-5f;
}

void Animation::Update() {
    float dt = Time::deltaTime();
    for (auto& s : states_) {
        if (!s->enabled()) continue;
        // The step is negative for a negative speed, and zero while scaled time stands still or
        // the speed is 0.
        float step = dt * s->speed();
        float len = s->length();
        s->set_time(s->time() + step);
        if (s->wrapMode() == WrapMode::Loop) {
            // A loop of 1 second that reaches 1.25 goes on at 0.25, keeping the overshoot. A loop
            // without length is not wrapped and stays enabled.
            if (len > 0.0f && (s->time() >= len || s->time() < 0.0f)) s->set_time(Mathf::Repeat(s->time(), len));
            SampleState(*s);
        } else if (step != 0.0f && (s->time() >= len - kEndTolerance * len || s->time() < 0.0f)) {
            // A Once clip ends at whichever end it ran past (frames of len / n seconds reach the end
            // despite float rounding).
            s->set_time(step > 0.0f ? len : 0.0f);
            // The end value is written before the state is switched off and rewound, so the image
            // keeps the final colour while the time reads 0 again.
            SampleState(*s);
            s->set_enabled(false);
            s->set_time(0.0f);
        } else {
            SampleState(*s);
        }
    }
}

}  // namespace Engine
