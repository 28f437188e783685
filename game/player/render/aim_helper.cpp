/*
 * Switches the two dots and the two hints together whenever the aim state flips.
 */
#include "game/player/render/aim_helper.hpp"

#include "engine/tween/tween.hpp"
#include "framework/util/utils_scene.hpp"

void AimHelper::SetTargetInAim(bool value) {
    // As the state begins as false, a first call with false changes nothing, so the scene's own
    // setup shows until the first true.
    if (value == _lastAimState) return;
    _lastAimState = value;
    using HVFramework::Util::Utils::SetActiveFast;
    SetActiveFast(_greedDot.get(), value);
    SetActiveFast(_redDot.get(), !value);
    SetActiveFast(_shootHint.get(), value);
    if (Engine::GameObject* red = _redDot.get())
        for (Engine::Tween* tween : red->GetComponentsInChildren<Engine::Tween>(true)) {
            tween->Restart();
            tween->PlayForward();
        }
    SetActiveFast(_aimHint.get(), !value);
}
