/*
 * Binds a lens to the camera movement above it, then to its renderer's material, which stays null
 * if there is no such parent or renderer.
 */
#include "game/player/weapon_scope.hpp"

#include "engine/scene/game_object.hpp"
#include "game/player/camera_movement.hpp"

namespace Player {

void WeaponScope::Start() {
    cameraMovement = GetComponentInParent<Player::CameraMovement>(true);
    if (!cameraMovement) {
        Engine::Destroy(gameObject());
        return;
    }
    if (!meshRenderer) meshRenderer = GetComponent<Engine::MeshRenderer>();
    material = meshRenderer ? meshRenderer->material() : nullptr;
}

}  // namespace Player
