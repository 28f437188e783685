#pragma once
// PoolableAudioSource: returns a pooled sound object to its pool once its sound has finished. The
// caller starts the sound in the same frame as the spawn; a copy whose source is not playing at a
// frame's check is despawned with `_despawnDelay` (1 s by default). Each spawn clears the flag of the
// previous use.
//
// Authored fields: "audioSource" (found or added at the first frame when unset), "despawnDelay".
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "framework/pool/pool_manager.hpp"

namespace HVFramework::Core::Pool {

class PoolableAudioSource : public Engine::Behaviour, public IPoolNotified {
public:
    void Start() override;
    void Update() override;
    void OnSpawned() override { _despawned = false; }

    Engine::AudioSource* audioSource() const { return _audioSource.get(); }
    bool despawned() const { return _despawned; }

    static void Reflect(auto& t) {
        t.Field("audioSource", &PoolableAudioSource::_audioSource).Field("despawnDelay", &PoolableAudioSource::_despawnDelay);
    }

    Engine::Ref<Engine::AudioSource> _audioSource;
    float _despawnDelay = 1.0f;
    bool _despawned = false;
};

}  // namespace HVFramework::Core::Pool
