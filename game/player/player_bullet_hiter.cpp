/*
 * Subscribes to the event bus at Start and answers a player hit with a camera shake and a sound,
 * each skipped on its own when its component is not set.
 */
#include "game/player/player_bullet_hiter.hpp"

#include "engine/core/random.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "game/player/camera_movement.hpp"

void PlayerBulletHiter::Start() {
    if (EventManager* bus = EventManager::Instance())
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { OnNotify(ev); });
}

void PlayerBulletHiter::OnNotify(const EventManager::Event& evt) {
    if (evt.eventType == EventManager::EventType::PlayerHited) OnPlayerHited();
}

void PlayerBulletHiter::OnPlayerHited() {
    // A draw below 0.5 keeps the sign, so the default force of 5 gives 5 or -5.
    if (Player::CameraMovement* camera = _player.get())
        camera->Shake(_shakeFoce * (Engine::Random::value() < 0.5f ? 1.0f : -1.0f));
    Engine::AudioSource* source = _audioSource.get();
    if (!source || source->isPlaying() || _hitSound.empty()) return;
    Framework::AudioSourceExtensions::PlayOneShot(source, &_hitSound, source->pitch);
}
