/*
 * Polls the audio source each frame and hands the object to PoolManager when playback stops; the
 * flag blocks repeat requests until the next spawn clears it.
 */
#include "framework/pool/poolable_audio_source.hpp"

namespace HVFramework::Core::Pool {

void PoolableAudioSource::Start() {
    if (_audioSource) return;
    _audioSource = GetComponent<Engine::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<Engine::AudioSource>();
}

void PoolableAudioSource::Update() {
    if (_despawned || !_audioSource || _audioSource->isPlaying()) return;
    _despawned = true;
    PoolManager::Despawn(gameObject(), _despawnDelay);
}

}  // namespace HVFramework::Core::Pool
