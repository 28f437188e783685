/*
 * Answers what other code asks of the aim camera, such as its magnification or whether a direction
 * is in view, and applies the roll of a shake. Optional references are resolved at each call: a
 * missing one gives a fallback value or makes the setter do nothing. CurrentZoom also depends on
 * the level's weapon, HUD and shooter, so it can read 1 while the stored zoom differs.
 */
#include "game/player/camera_movement.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_sight_control.hpp"

namespace Player {

Kestrova::UI::Game::CrossHair::UISightControl* CameraMovement::SightControl() const {
    if (auto* sight = _sightControl.get()) return sight;
    // The reticle lives in the interface scene, which no authored reference can reach.
    return Engine::FindObjectOfType<Kestrova::UI::Game::CrossHair::UISightControl>(true);
}

bool CameraMovement::VerifyView(Engine::Vector3 direction) const {
    const Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera) return false;
    Engine::Vector3 viewport = camera->WorldToViewportPoint(transform()->position() + direction);
    // A point behind the camera can still project into the 0 to 1 range, so the depth test is
    // needed beside the four edge tests.
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

float CameraMovement::CurrentZoom() const {
    LevelController* controller = LevelController::Instance();
    if (!controller || !controller->PlayerWeapon() || !controller->HUD()) return 1.0f;
    // Tested before the override, so a reload reads as 1 even with an override of 4.
    if (const CharacterShooter* shooter = controller->Player(); shooter && shooter->IsReloading()) return 1.0f;
    if (_overrideZoom) return *_overrideZoom;
    return _currentZoom;
}

bool CameraMovement::EnableWeaponCamera() const {
    const Engine::GameObject* camera = _weaponCamera.get();
    return camera && camera->activeSelf();
}

void CameraMovement::SetEnableWeaponCamera(bool value) {
    if (Engine::GameObject* camera = _weaponCamera.get()) camera->SetActive(value);
}

Engine::Vector3 CameraMovement::KillCamStartPosition() const {
    const Engine::Transform* start = _killCamStartTrans.get();
    return start ? start->position() : transform()->position();
}

void CameraMovement::Shake(float z) {
    shakes.push_back(z);
    // Multiplied on the right, the roll is about the camera's own axis and adds to the present
    // rotation.
    transform()->set_localRotation(transform()->localRotation() * Engine::Quaternion::Euler(0.0f, 0.0f, z));
}

void CameraMovement::ShootAnimation() {
    if (_reloading || CurrentZoom() == 1.0f) return;
    ++shootAnimations;
}

void CameraMovement::SetSightControl(Kestrova::UI::Game::CrossHair::UISightControl* sight) { _sightControl = sight; }

}  // namespace Player
