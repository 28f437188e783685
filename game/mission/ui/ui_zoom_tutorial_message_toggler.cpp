/*
 * Sets its own object's visibility from the enabled flag and the aim camera's state whenever
 * UpdateUI runs.
 */
#include "game/mission/ui/ui_zoom_tutorial_message_toggler.hpp"

#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"

namespace Kestrova::UI::Game::Tutorils {

void UIZoomTutorialMessageToggler::SetIsEnabled(bool value) {
    _isEnabled = value;
    UpdateUI();
}

void UIZoomTutorialMessageToggler::UpdateUI() {
    bool show = false;
    if (_isEnabled) {
        LevelController* level = LevelController::Instance();
        Player::CharacterShooter* shooter = level ? level->Player() : nullptr;
        Player::CameraMovement* camera = shooter ? shooter->AimCamera() : nullptr;
        // A missing level, player or camera counts as not aiming, so the message hides.
        show = camera && camera->IsAiming();
    }
    // This may deactivate the component's own object, so callers must ask for the next refresh.
    gameObject()->SetActive(show);
}

}  // namespace Kestrova::UI::Game::Tutorils
