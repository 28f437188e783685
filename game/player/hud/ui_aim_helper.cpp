/*
 * Swaps the red and green aim objects when the in-aim flag changes.
 */
#include "game/player/hud/hud_objects.hpp"
#include "game/player/hud/ui_aim_helper.hpp"



namespace Kestrova::UI::Game::CrossHair {

using HudObjects::RestartTweens;
using HudObjects::SetActive;

void UIAimHelper::SetTargetInAim(bool value) {
    // The flag starts false, so a first call with false leaves the objects as the scene set them.
    if (value == _lastAimState) return;
    _lastAimState = value;
    SetActive(_greedDot, value);
    SetActive(_shootHint, value);
    SetActive(_redDot, !value);
    SetActive(_aimHint, !value);
    if (Engine::GameObject* red = _redDot.get())
        for (Engine::Tween* tween : red->GetComponentsInChildren<Engine::Tween>(true)) tween->PlayForward();
}

}  // namespace Kestrova::UI::Game::CrossHair
