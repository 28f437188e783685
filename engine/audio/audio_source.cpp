/*
 * Simulates playback against a clock of its own, without producing sound. Playing a clip adds an
 * entry to a shared log and sets times on the source; once a frame AdvanceAll moves the clock and
 * then lets the sources work out how far they have played. Install must run first, since it
 * registers both that frame step and the hook that clears the shared state. A source's main clip
 * and its one-shots are tracked separately, so pausing or stopping the clip does not end the
 * one-shots.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/runtime/frame.hpp"

namespace Engine {

namespace {

struct State {
    double dspTime = 0.0;
    float listenerVolume = 1.0f;
    bool listenerPause = false;
    std::vector<AudioPlay> plays;
};

State& S() {
    static State state;
    return state;
}

// Uses unscaled time, so slowing or freezing game time does not slow sound. The clock moves before
// the sources do, so now marks the end of the elapsed interval. It also keeps running while the
// listener is paused.
void AdvanceAll() {
    double seconds = Time::unscaledDeltaTime();
    S().dspTime += seconds;
    double now = S().dspTime;
    for (AudioSource* source : FindObjectsOfType<AudioSource>()) source->Advance(now, seconds);
}

}  // namespace

double AudioSettings::dspTime() { return S().dspTime; }

float AudioListener::volume() { return S().listenerVolume; }
void AudioListener::set_volume(float volume) { S().listenerVolume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return S().listenerPause; }
void AudioListener::set_pause(bool paused) { S().listenerPause = paused; }

AudioListener* AudioListener::FindActive() {
    for (AudioListener* listener : FindObjectsOfType<AudioListener>())
        if (listener->isActiveAndEnabled()) return listener;
    return nullptr;
}

// May change the scene: with no active listener it falls back to the main camera, then the first
// camera, and adds a listener there if it has none. Null means there is no camera at all.
AudioListener* AudioListener::Current() {
    if (AudioListener* listener = FindActive()) return listener;
    Camera* camera = Camera::main();
    if (!camera) {
        std::vector<Camera*> cameras = Camera::allCameras();
        if (!cameras.empty()) camera = cameras.front();
    }
    if (!camera) return nullptr;
    if (auto* existing = camera->GetComponent<AudioListener>()) return existing;
    return camera->gameObject()->AddComponent<AudioListener>();
}

const std::vector<AudioPlay>& Audio::Plays() { return S().plays; }
void Audio::ClearPlays() { S().plays.clear(); }

void AudioSource::Install() {
    // The static's initializer runs once, so repeated calls do not register the hooks twice.
    static const bool once = [] {
        RegisterResetHook("Audio.State", [] { S() = State{}; });
        // Before the input's end-of-frame work, which stays last.
        Frame::Register(Frame::Hook::Audio, "Audio.Sources", [] { AdvanceAll(); }, 0);
        return true;
    }();
    (void)once;
}

// Restarts from the beginning and removes any end time, so SetScheduledEndTime has to be called
// after Play or PlayScheduled.
void AudioSource::Schedule(double at) {
    // As on a device, a source without a clip has nothing to play and stays silent.
    if (!clip_) return;
    scheduled_ = true;
    paused_ = false;
    start_ = at;
    end_ = std::numeric_limits<double>::infinity();
    position_ = 0.0;
}

void AudioSource::Play() {
    if (!clip_) return;
    double now = S().dspTime;
    // The two times are the moment of the call and the start, equal for an immediate play. The
    // volume logged is the source's own, without the listener's.
    S().plays.push_back({AudioPlay::Kind::Play, gameObject()->name(), clip_->name(), volume, pitch, now, now, mute, priority});
    Schedule(now);
}

void AudioSource::PlayScheduled(double dspTime) {
    if (!clip_) return;
    double now = S().dspTime;
    // A time already past becomes now: asking for 3.0 when the clock reads 5.0 starts at 5.0.
    double at = std::max(dspTime, now);
    S().plays.push_back({AudioPlay::Kind::Scheduled, gameObject()->name(), clip_->name(), volume, pitch, now, at, mute, priority});
    Schedule(at);
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    if (scheduled_) end_ = dspTime;
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    scheduled_ = false;
    paused_ = false;
    position_ = 0.0;
    end_ = std::numeric_limits<double>::infinity();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    double now = S().dspTime;
    S().plays.push_back(
        {AudioPlay::Kind::OneShot, gameObject()->name(), oneShot->name(), volume * volumeScale, pitch, now, now, mute, priority});
    // Playing time shrinks with speed: a 3 second clip at pitch 2 or -2 lasts 1.5 seconds. Pitch 0
    // counts as speed 1 to avoid dividing by zero. Later pitch changes do not affect a one-shot
    // already begun.
    float speed = std::abs(pitch) > 0.0f ? std::abs(pitch) : 1.0f;
    oneShotsLeft_.push_back(oneShot->length / speed);
}

AudioSource* AudioSource::PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume) {
    if (!clip) return nullptr;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->set_position(position);
    auto* source = go->AddComponent<AudioSource>();
    source->set_clip(clip);
    source->volume = volume;
    source->Play();
    // Kept until the clip has sounded, as a device would keep it.
    Destroy(go, clip->length);
    return source;
}

// Also true for a scheduled clip whose start time has not arrived.
bool AudioSource::isPlaying() const { return (scheduled_ && !paused_) || !oneShotsLeft_.empty(); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    // A disabled source falls silent, its one-shots with it.
    Stop();
    oneShotsLeft_.clear();
}

// Moves the source on by one frame. One-shots are counted down before the paused_ test, so only
// the listener's pause holds them.
void AudioSource::Advance(double now, double seconds) {
    if (S().listenerPause) return;
    if (!oneShotsLeft_.empty()) {
        for (double& left : oneShotsLeft_) left -= seconds;
        std::erase_if(oneShotsLeft_, [](double left) { return left <= 0.0; });
    }
    if (!scheduled_ || paused_) return;
    if (now >= end_) {
        Stop();
        return;
    }
    if (now <= start_) return;
    // Counts only the part of the frame after the start: with a start at 10.0, now at 10.25 and a
    // 0.5 second frame, 0.25 seconds sounded, which moves the position by 0.5 at pitch 2.
    double sounding = std::min(seconds, now - start_);
    position_ += sounding * std::abs(pitch);
    float length = clip_ ? clip_->length : 0.0f;
    // Without a length there is no end to reach and fmod would divide by zero, so a looping source
    // just stays playing and another stops.
    if (length <= 0.0f) {
        if (!loop) Stop();
        return;
    }
    if (position_ >= length) {
        // Looping keeps the overshoot, even over several rounds: position 5.25 in a 2.5 second
        // clip becomes 0.25.
        if (loop)
            position_ = std::fmod(position_, static_cast<double>(length));
        else
            Stop();
    }
}

}  // namespace Engine
