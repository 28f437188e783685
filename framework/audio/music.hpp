#pragma once
// Framework::Music: the music player, created on first use and kept across scene loads. Two looping
// sources take turns, so each new track fades in while the previous one fades out; tracks start on the
// audio clock after at least MinDelay; fades run as tasks of the music object, timed on the audio clock.
//
// Whenever all fade tasks are stopped, the fade flags are cleared with them: a flag left by an
// interrupted fade would make the next fade of that source wait for a cancellation nobody completes,
// leaving a new track silent.
#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/core/singleton.hpp"

namespace Framework {

class Music : public HVFramework::Core::AutoCreateManager<Music> {
public:
    static constexpr int NumSources = 2;
    static constexpr double MinDelay = 0.25;

    static float Volume();
    static void set_Volume(float volume);
    static bool Mute();
    static void set_Mute(bool mute);
    static bool Pause();
    static void set_Pause(bool pause);
    static void UnPause();

    static void Play(Engine::AudioClip* clip);
    static void Play(Engine::AudioClip* clip, float volume);
    static void Play(Engine::AudioClip* clip, float volume, float duration);
    static void Play(Engine::AudioClip* clip, float volume, float fadeDuration, float delay);
    static void Play(const IAudioClipInfo* clipInfo);
    static void Play(const IAudioClipInfo* clipInfo, float duration);
    static void Play(const IAudioClipInfo* clipInfo, float duration, float delay);

    static void Stop(float fadeDuration);
    static void Stop(float fadeDuration, float delay);
    static void FadeVolume(float volume, float duration);

    Engine::AudioSource* CurrentSource() const { return _sources[static_cast<std::size_t>(_currentSource)].get(); }
    Engine::AudioSource* SourceAt(int index) const { return _sources[static_cast<std::size_t>(index)].get(); }
    // The player, created when absent (absent only while quitting).
    static Music* Player() { return Instance(); }

    void Awake() override;

private:
    static constexpr float _volumeAdjust = 1.3f;

    void PlayCore(Engine::AudioClip* clip, float volume, double fadeDuration, double delay);
    void StopCore(double fadeDuration, double delay);
    void StopFades();
    void SetVolume(float volume);
    Engine::IEnumerator Fade(int index, float target, double duration, double delay, bool stopAtEnd);

    float _volume = 1.0f;
    std::array<Engine::Ref<Engine::AudioSource>, NumSources> _sources;
    int _currentSource = 0;
    bool _mute = false;
    bool _pause = false;
    std::array<bool, NumSources> _runningFade{};
    std::array<bool, NumSources> _cancelingFade{};
};

}  // namespace Framework
