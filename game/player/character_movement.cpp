/*
 * Rebuilds the body's position each frame from the stored origin and the look angle, so the
 * sideways shift never accumulates.
 */
#include "game/player/character_movement.hpp"

#include "engine/scene/transform.hpp"
#include "game/player/camera_movement.hpp"

namespace Player {

void CharacterMovement::Reset() { _startPosition = transform()->position(); }

void CharacterMovement::Update() {
    const Player::CameraMovement* camera = _cameraMovement.get();
    if (!camera) return;
    transform()->set_position(_startPosition + camera->transform()->right() * camera->AngleX() * _movementAmplitude);
}

}  // namespace Player
