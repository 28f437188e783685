#include "game/player/camera_movement.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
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
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

void CameraMovement::SetSightControl(Kestrova::UI::Game::CrossHair::UISightControl* sight) { _sightControl = sight; }

}  // namespace Player
