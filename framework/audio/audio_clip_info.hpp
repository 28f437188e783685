#pragma once
// Authored sounds with their playback volume: a clip held directly, or a clip named inside the content
// bundles and loaded through the hub when asked for.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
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

namespace Engine {
// An authored clip with volume, {"clip": "@Clip", "volume": 0.8}: a record inside a component's or an
// asset's fields; an absent member keeps its default, a bad one fails the record naming the member.
template <>
struct FieldIO<Framework::AudioClipInfo> {
    using T = Framework::AudioClipInfo;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        if (!j.isObject()) {
            error = "expected an object";
            return false;
        }
        T read;
        if (!Member(j, "clip", read._clip, ctx, error) || !Member(j, "volume", read._volume, ctx, error)) return false;
        out = read;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<AudioClip>>::Copy(target._clip, source._clip, remap);
        target._volume = source._volume;
    }

private:
    template <class U>
    static bool Member(const FieldValue& j, std::string_view key, U& out, FieldContext& ctx, std::string& error) {
        auto member = j.member(key);
        if (!member || FieldIO<U>::Read(*member, out, ctx, error)) return true;
        error = std::string(key) + ": " + error;
        return false;
    }
};
}  // namespace Engine
