#pragma once
// Authored sounds with their playback volume: a clip held directly, or a clip named inside the content
// bundles and loaded through the hub when asked for.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "framework/audio/audio_hub.hpp"

namespace Framework {

class IAudioClipInfo {
public:
    virtual ~IAudioClipInfo() = default;
    virtual float Volume() const = 0;
    virtual Engine::AudioClip* Clip() const = 0;
};

class AudioClipInfo : public IAudioClipInfo {
public:
    AudioClipInfo() = default;
    AudioClipInfo(Engine::AudioClip* clip, float volume) : _clip(clip), _volume(volume) {}
    float Volume() const override { return _volume; }
    Engine::AudioClip* Clip() const override { return _clip.get(); }

    static void Reflect(auto& t) { t.Field("clip", &AudioClipInfo::_clip).Field("volume", &AudioClipInfo::_volume); }

    Engine::Ref<Engine::AudioClip> _clip;
    float _volume = 1.0f;
};

class AudioClipInfo2 : public IAudioClipInfo {
public:
    AudioClipInfo2() = default;
    AudioClipInfo2(std::string clip, float volume) : _volume(volume), _clip(std::move(clip)) {}
    float Volume() const override { return _volume; }
    Engine::AudioClip* Clip() const override {
        if (_clip.empty()) return nullptr;
        IAudioHub* hub = AudioHub::Get();
        return hub ? hub->LoadAudioClip(_clip) : nullptr;
    }

    static void Reflect(auto& t) { t.Field("volume", &AudioClipInfo2::_volume).Field("clip", &AudioClipInfo2::_clip); }

    float _volume = 1.0f;
    std::string _clip;
};

}  // namespace Framework
