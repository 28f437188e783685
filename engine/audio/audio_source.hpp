#pragma once
// AudioSource, AudioListener and the audio clock, headless: nothing is heard, but every play is recorded
// (Audio::Plays) and every source keeps its schedule, so `isPlaying` answers as a device would.
//
// The audio clock (`AudioSettings::dspTime`) advances by the frame's real (unscaled) seconds in the
// Audio hook; sources advance their play position there by the same seconds times their pitch, unless
// paused or the listener is paused. A scheduled start waits for the clock; a scheduled end stops the
// source when the clock reaches it; a non-looping clip stops at its length; one-shots sound for their
// clip's length over the source and count towards `isPlaying`.
//
// Authored fields: "clip" ("@AudioClip" asset), "volume", "pitch", "loop", "mute", "playOnAwake",
// "priority", "bypassEffects", "bypassListenerEffects", "minDistance" (data only: nothing is heard).
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine {

namespace AudioSettings {
// Seconds of the audio clock since the start of the run.
double dspTime();
}  // namespace AudioSettings

// The listener: the global volume and pause of every source (static, one per run), and the component
// that marks where the listener stands. Sounds that need a listener take the first active, enabled one
// (`Current`); nothing is heard, so several listeners are no error.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void set_volume(float volume);  // clamped to 0..1
    static bool pause();
    static void set_pause(bool paused);

    // The first listener that is enabled on an active object (scene order), else absent.
    static AudioListener* FindActive();
    // FindActive, else a listener added to the main camera's object (else to the first camera's);
    // absent when there is no camera either.
    static AudioListener* Current();
};

class AudioSource : public Behaviour {
public:
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    int priority = 128;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    float minDistance = 1.0f;

    AudioClip* clip() const { return clip_.get(); }
    void set_clip(AudioClip* clip) { clip_ = clip; }

    // Starts the clip from its beginning now (a playing clip restarts).
    void Play();
    // Starts the clip from its beginning when the audio clock reaches `dspTime` (at once when past).
    void PlayScheduled(double dspTime);
    // Ends a scheduled or playing clip when the audio clock reaches `dspTime`.
    void SetScheduledEndTime(double dspTime);
    void Pause();
    void UnPause();
    // Ends the clip (one-shots sounding on the source go on, as on a device).
    void Stop();
    // Plays `clip` once over whatever the source plays, at the source's volume times `volumeScale`.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Plays `clip` once from a new object "One shot audio" at `position` (world space), destroyed when
    // the clip has sounded; nothing without a clip. Answers the new source (valid within the call).
    static AudioSource* PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume = 1.0f);

    // Scheduled or sounding and not paused, or a one-shot still sounding.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return static_cast<float>(position_); }
    // Moves the play position (seconds into the clip, at least 0); the schedule is unchanged.
    void set_time(float seconds) { position_ = seconds > 0.0f ? seconds : 0.0; }
    // The audio clock time the current clip starts at (after Play: the clock at the call).
    double scheduledStart() const { return start_; }
    double scheduledEnd() const { return end_; }

    void OnEnable() override;
    void OnDisable() override;

    // Advances this source by `seconds` of the audio clock that now reads `now` (the audio hook's work).
    void Advance(double now, double seconds);

    static void Reflect(auto& t) {
        t.Field("clip", &AudioSource::clip_)
            .Field("volume", &AudioSource::volume)
            .Field("pitch", &AudioSource::pitch)
            .Field("loop", &AudioSource::loop)
            .Field("mute", &AudioSource::mute)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Field("priority", &AudioSource::priority)
            .Field("bypassEffects", &AudioSource::bypassEffects)
            .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
            .Field("minDistance", &AudioSource::minDistance);
        t.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
    }

    static void Install();

private:
    void Schedule(double at);

    Ref<AudioClip> clip_;
    bool scheduled_ = false;  // Play or PlayScheduled and not ended
    bool paused_ = false;
    double start_ = 0.0;
    double end_ = std::numeric_limits<double>::infinity();
    double position_ = 0.0;
    std::vector<double> oneShotsLeft_;  // seconds left of each sounding one-shot
};

// One recorded play, in call order.
struct AudioPlay {
    enum class Kind { Play, Scheduled, OneShot };
    Kind kind = Kind::Play;
    std::string source;  // the source's object name
    std::string clip;    // the clip's name, "" without one
    float volume = 0.0f; // the source's volume (times the scale for one-shots)
    float pitch = 1.0f;
    double dspTime = 0.0; // the audio clock at the call
    double at = 0.0;      // when it starts sounding
    bool muted = false;
    int priority = 128;   // the source's priority at the call (0 highest, 256 lowest)
};

namespace Audio {
const std::vector<AudioPlay>& Plays();
void ClearPlays();
}  // namespace Audio

}  // namespace Engine
