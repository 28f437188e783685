/*
 * Plays the player's death as one coroutine started from the bus: trigger, effects and sound come
 * at once, and the camera roll follows over later frames. The animator and camera are tested again
 * after waits, because either may go away in the meantime.
 */
#include "game/player/character_death_animation.hpp"

#include "engine/math/quaternion.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"

namespace Player {

void CharacterDeathAnimation::Start() {
    if (EventManager* bus = EventManager::Instance())
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { HandleNotifyEvent(ev); });
}

void CharacterDeathAnimation::HandleNotifyEvent(const EventManager::Event& evt) {
    if (evt.eventType == EventManager::EventType::Killed && !_died) StartCoroutine(DoCharacterDeath());
}

Engine::IEnumerator CharacterDeathAnimation::DoCharacterDeath() {
    // Set before the first wait, so a second `Killed` cannot start another run.
    _died = true;
    Engine::Ref<Engine::Animator> animator = _player ? _player->WeaponAnimation() : nullptr;
    if (animator) animator->SetTrigger("die");
    for (const Engine::Ref<Engine::Behaviour>& effect : _cameraEffect)
        if (Engine::Behaviour* behaviour = effect.get()) behaviour->set_enabled(true);
    if (Engine::AudioSource* source = _audioSource.get(); source && !_deathSound.empty())
        Framework::AudioSourceExtensions::PlayOneShot(source, &_deathSound, source->pitch);
    co_await Engine::NextFrame{};
    Engine::Ref<Player::CameraMovement> camera = _player ? _player->AimCamera() : nullptr;
    if (!camera || !animator) co_return;
    // Pitch and yaw are taken once, so the loop below changes only the roll.
    const Engine::Vector3 euler = camera->transform()->localRotation().eulerAngles();
    // The trigger does not enter the state at once; read earlier, normalizedTime would belong to
    // the previous state.
    co_await Engine::WaitUntil{[animator] { return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName("Die"); }};
    while (animator && camera) {
        const float normalized = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        if (normalized > 0.9f) co_return;
        camera->transform()->set_localRotation(Engine::Quaternion::Euler(euler.x, euler.y, _cameraDeathZCure.Evaluate(normalized)));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Player
