#include "framework/audio/music.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"

using Engine::AudioSettings::dspTime;

namespace Framework {

namespace {
bool Approximately(float a, float b) { return std::abs(a - b) < 1e-6f; }
}  // namespace

void Music::Awake() {
    AutoCreateManager<Music>::Awake();
    for (auto& slot : _sources) {
        Engine::AudioSource* source = gameObject()->AddComponent<Engine::AudioSource>();
        source->bypassEffects = true;
        source->bypassListenerEffects = true;
        source->priority = 0;
        source->volume = 1.0f;
        source->loop = true;
        slot = source;
    }
    set_Mute(false);
}

float Music::Volume() {
    Music* m = Instance();
    return m ? m->_volume : 1.0f;
}

void Music::set_Volume(float volume) {
    if (Music* m = Instance()) m->SetVolume(volume);
}

void Music::SetVolume(float volume) {
    float v = std::clamp(volume, 0.0f, 1.0f);
    float factor = Approximately(_volume, 0.0f) ? v : v / _volume;
    for (auto& source : _sources) {
        if (!source) continue;
        if (Approximately(source->volume, 0.0f))
            source->volume = factor;
        else
            source->volume *= factor;
    }
    _volume = v;
}

bool Music::Mute() {
    Music* m = Instance();
    return m && m->_mute;
}

void Music::set_Mute(bool mute) {
    Music* m = Instance();
    if (!m) return;
    m->_mute = mute;
    for (auto& source : m->_sources)
        if (source) source->mute = mute;
}

bool Music::Pause() {
    Music* m = Instance();
    return m && m->_pause;
}

void Music::set_Pause(bool pause) {
    Music* m = Instance();
    if (!m) return;
    m->_pause = pause;
    Engine::AudioSource* current = m->CurrentSource();
    if (!current) return;
    if (pause)
        current->Pause();
    else
        current->UnPause();
}

void Music::UnPause() {
    Music* m = Instance();
    if (!m) return;
    for (auto& source : m->_sources)
        if (source) source->UnPause();
}

void Music::Play(Engine::AudioClip* clip) { Play(clip, 1.0f, 1.0f, 0.0f); }
void Music::Play(Engine::AudioClip* clip, float volume) { Play(clip, volume * _volumeAdjust, 1.0f, 0.0f); }
void Music::Play(Engine::AudioClip* clip, float volume, float duration) {
    Play(clip, volume * _volumeAdjust, duration, 0.0f);
}
void Music::Play(Engine::AudioClip* clip, float volume, float fadeDuration, float delay) {
    if (Music* m = Instance()) m->PlayCore(clip, volume, fadeDuration, delay);
}
void Music::Play(const IAudioClipInfo* clipInfo) { Play(clipInfo, 1.0f, 0.0f); }
void Music::Play(const IAudioClipInfo* clipInfo, float duration) { Play(clipInfo, duration, 0.0f); }
void Music::Play(const IAudioClipInfo* clipInfo, float duration, float delay) {
    if (!clipInfo) return;
    Play(clipInfo->Clip(), clipInfo->Volume() * _volumeAdjust, duration, delay);
}

void Music::Stop(float fadeDuration) { Stop(fadeDuration, 0.0f); }
void Music::Stop(float fadeDuration, float delay) {
    if (Music* m = Instance()) m->StopCore(fadeDuration, delay);
}

void Music::FadeVolume(float volume, float duration) {
    Music* m = Instance();
    if (!m) return;
    float target = std::clamp(volume, 0.0f, 1.0f);
    for (int i = 0; i < NumSources; ++i)
        if (m->_sources[static_cast<std::size_t>(i)]) m->StartCoroutine(m->Fade(i, target, duration, 0.0, false));
}

void Music::StopFades() {
    StopAllCoroutines();
    _runningFade.fill(false);
    _cancelingFade.fill(false);
}

void Music::PlayCore(Engine::AudioClip* clip, float volume, double fadeDuration, double delay) {
    delay = std::max(delay, MinDelay);
    int next = (_currentSource + 1) % NumSources;
    Engine::AudioSource* source = _sources[static_cast<std::size_t>(next)].get();
    if (!source) return;
    source->volume = 0.0f;
    source->Stop();
    StopCore(fadeDuration, delay);
    source->set_clip(clip);
    source->PlayScheduled(dspTime() + delay);
    if (fadeDuration > 0.0)
        StartCoroutine(Fade(next, volume, fadeDuration, delay, false));
    else
        source->volume = _volume * volume;
    _currentSource = next;
}

void Music::StopCore(double fadeDuration, double delay) {
    StopFades();
    for (int i = 0; i < NumSources; ++i) {
        Engine::AudioSource* source = _sources[static_cast<std::size_t>(i)].get();
        if (!source || !source->isPlaying()) continue;
        if (std::abs(fadeDuration) < 0.001) {
            source->Stop();
            source->set_clip(nullptr);
        } else {
            StartCoroutine(Fade(i, 0.0f, fadeDuration, delay, true));
            source->SetScheduledEndTime(dspTime() + delay + fadeDuration);
        }
    }
}

Engine::IEnumerator Music::Fade(int index, float target, double duration, double delay, bool stopAtEnd) {
    auto i = static_cast<std::size_t>(index);
    Engine::Ref<Engine::AudioSource> source = _sources[i];
    if (_runningFade[i]) {
        _runningFade[i] = false;
        _cancelingFade[i] = true;
    }
    while (_cancelingFade[i]) co_await Engine::NextFrame{};
    _runningFade[i] = true;
    double t0 = dspTime();
    if (delay > 0.0)
        while (dspTime() - t0 < delay) co_await Engine::NextFrame{};
    t0 = dspTime();
    if (!source) co_return;
    float start = source->volume;
    while (_runningFade[i] && dspTime() - t0 < duration) {
        if (!source) co_return;
        auto k = static_cast<float>((dspTime() - t0) / duration);
        source->volume = (start + (target - start) * k) * _volume;
        co_await Engine::NextFrame{};
    }
    _runningFade[i] = false;
    if (_cancelingFade[i]) {
        // Superseded by a newer fade, which takes over from the volume reached.
        _cancelingFade[i] = false;
        co_return;
    }
    if (!source) co_return;
    source->volume = target * _volume;
    if (stopAtEnd || std::abs(target) < 0.001f) {
        source->Stop();
        source->set_clip(nullptr);
    }
}

}  // namespace Framework
