/*
 * Keeps a countdown in `_reloadTime` beside its full length in `_regionReloadTime` and draws the
 * elapsed share. OnEnable loads both from the player's weapon, and `_canReload` gates Update until
 * the time runs out or the object is disabled.
 */
#include "game/mission/reload_animation.hpp"

#include "engine/core/time.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace {
void SetFill(Engine::UI::Image* fill, float amount) {
    if (fill) fill->set_fillAmount(amount);
}
}  // namespace

void ReloadAnimation::OnEnable() {
    startTime = Engine::Time::realtimeSinceStartup();
    LevelController* controller = LevelController::Instance();
    const WeaponDatas::WeaponData* weapon = controller ? controller->PlayerWeapon() : nullptr;
    if (!weapon) return;
    _reloadTime = _regionReloadTime = weapon->UpgradeParams().ReloadTime();
    _canReload = true;
}

void ReloadAnimation::Update() {
    if (!_canReload) return;
    const float now = Engine::Time::realtimeSinceStartup();
    // Moving `startTime` on every counted frame makes this subtract one frame's step, not the
    // whole time since enabling.
    _reloadTime -= now - startTime;
    startTime = now;
    // A weapon without a reload time has nothing to fill.
    if (_reloadTime >= 0.0f && _regionReloadTime > 0.0f) {
        // With a 2 second reload and 0.5 seconds left, this gives (2 - 0.5) / 2 = 0.75.
        SetFill(_reloadFill.get(), (_regionReloadTime - _reloadTime) / _regionReloadTime);
        return;
    }
    SetFill(_reloadFill.get(), 0.0f);
    _canReload = false;
}

void ReloadAnimation::OnDisable() {
    SetFill(_reloadFill.get(), 0.0f);
    _canReload = false;
}
