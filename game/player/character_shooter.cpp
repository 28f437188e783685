#include "game/player/character_shooter.hpp"

#include "engine/scene/game_object.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/powerups/powerup_control.hpp"

namespace Player {

CameraMovement* CharacterShooter::AimCamera() const {
    if (CameraMovement* camera = _camera.get()) return camera;
    return GetComponentInChildren<CameraMovement>(true);
}

Powerup::PowerupControl* CharacterShooter::PowerupControl() const {
    return GetComponentInChildren<Powerup::PowerupControl>(true);
}

}  // namespace Player
