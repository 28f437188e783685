/*
 * Adds a floating health bar and sounds to the target's life cycle: Start, Update, OnKill and
 * OnDisable run the TargetAwareness step first and their own part after it. ShowBlood reveals the
 * bar; the player's death and OnDisable hide it. The camera rig is cached, and Update searches for
 * it again while it is missing.
 */
#include "game/npc/zombies/zombie_target.hpp"

#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/movement/movement.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"

namespace Person {

// Walks from the level to its player to the aim camera and gives null at the first missing link,
// which lets Update retry on a later frame.
Engine::Transform* ZombieTarget::FindCameraRig() const {
    LevelController* controller = LevelController::Instance();
    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    Player::CameraMovement* camera = shooter ? shooter->AimCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

void ZombieTarget::ShowBar(bool shown) {
    if (_bloodSlider) _bloodSlider->gameObject()->SetActive(shown);
}

void ZombieTarget::Start() {
    TargetAwareness::Start();
    _playerCamera = FindCameraRig();
    if (_zombieSoundAu) _zombieSoundAu->PlaySpawnSound();
}

void ZombieTarget::Update() {
    TargetAwareness::Update();
    // Without a bar there is nothing to turn or fill, so the rig search is skipped too.
    if (!_bloodSlider) return;
    if (_playerCamera)
        _bloodSlider->transform()->set_rotation(_playerCamera->rotation());
    else
        _playerCamera = FindCameraRig();
    if (Person* person = OwnPerson()) _bloodSlider->set_value(static_cast<float>(person->HealthRatio()));
}

void ZombieTarget::HandleNotifyEvent(const EventManager::Event& evt) {
    if (evt.eventType != EventManager::EventType::Killed) return;
    ShowBar(false);
    // Through the movement base, so this folder needs no flight header.
    if (auto* flee = dynamic_cast<Movement*>(gameObject()->GetComponent("Person.FleeAuto"))) flee->Disable();
}

void ZombieTarget::ShowBlood() {
    ShowBar(true);
    if (_zombieSoundAu) _zombieSoundAu->PlayZombieHurtSound();
}

void ZombieTarget::ShootPlayer() {
    IncreaseAwareness(HUDWarnings::WarningType::CautionKill);
    IncreaseAwareness(HUDWarnings::WarningType::CautionKill);
}

void ZombieTarget::OnKill() {
    TargetAwareness::OnKill();
    if (_zombieSoundAu) _zombieSoundAu->PlayZombieDieSound();
}

void ZombieTarget::OnDisable() {
    TargetAwareness::OnDisable();
    ShowBar(false);
}

}  // namespace Person
