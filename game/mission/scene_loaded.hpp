#pragma once
// Authored components that load what they show or play by name from the content bundles: an effect
// spawned under the object on every enable (`PlayFX`), a sound set up and played once its clip is there
// (`PlaySFX`) and a nested object template kept as one child while enabled (`PrefabCreator`). A bundle
// that is not loaded yet answers nothing; the effect and the sound wait for it frame by frame.
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"

class PlayFX : public Engine::Behaviour {
public:
    Engine::IEnumerator Play();

    static void Reflect(auto& t) { t.Field("_particle", &PlayFX::_particle); }
    void OnEnable() override;

private:
    std::string _particle;
    Engine::Ref<Engine::GameObject> particle;
};

class PlaySFX : public Engine::Behaviour {
public:
    void set_PlayOnAwake(bool value) { _playOnAwake = value; }
    bool Loop() const { return _loop; }
    void set_Loop(bool value) { _loop = value; }
    float Volume() const { return _volume; }
    void set_Volume(float value);
    const std::string& AudioClip() const { return _audioClip; }
    void set_AudioClip(const std::string& name) { _audioClip = name; }
    Engine::AudioSource* Source() const { return _audioSource.get(); }

    static void Reflect(auto& t) {
        t.Field("_playOnAwake", &PlaySFX::_playOnAwake)
            .Field("_loop", &PlaySFX::_loop)
            .Field("_volume", &PlaySFX::_volume)
            .Field("_audioClip", &PlaySFX::_audioClip)
            .Field("_audioSource", &PlaySFX::_audioSource);
    }

    void Awake() override;
    void Start() override;

private:
    Engine::IEnumerator SetUp();

    bool _playOnAwake = false;
    bool _loop = false;
    float _volume = 1.0f;
    std::string _audioClip;
    Engine::Ref<Engine::AudioSource> _audioSource;
};

class PrefabCreator : public Engine::Behaviour {
public:
    bool HasInstance();
    void DestroyInstance();
    Engine::GameObject* Instance() const { return _instance.get(); }

    static void Reflect(auto& t) {
        t.Field("_prefab", &PrefabCreator::_prefab)
            .Method("HasInstance", &PrefabCreator::HasInstance)
            .Method("DestroyInstance", &PrefabCreator::DestroyInstance);
    }

    void OnEnable() override;
    void OnDisable() override { DestroyInstance(); }

private:
    Engine::GameObject* Prefab();
    void SpwanInstance();

    std::string _prefab;
    Engine::Ref<Engine::GameObject> _instance;
    Engine::Ref<Engine::GameObject> _p;
};
