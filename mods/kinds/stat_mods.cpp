/*
 * Turns a mod level into weapon multipliers and applies them to a parameter set.
 * CalcSpecificModStat must run first, as ApplyMod and the descriptions only read the numbers it
 * stored. ApplyMod changes the set it is given and returns the same one, so effects build on
 * whatever earlier mods left there, and applying a mod twice to one set compounds it. The split
 * shot alone also alters the scene: its in-level action swaps the weapon behaviour, and its
 * ApplyMod does nothing until that swap is made.
 */
#include "mods/kinds/stat_mods.hpp"

#include <algorithm>
#include <cmath>

#include "engine/localization/localization.hpp"
#include "engine/math/mathf.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/weapon_spread.hpp"
#include "game/state/weapons/params.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "mods/kinds/kind_support.hpp"

namespace Player::Mod {

using Kinds::Linear;
using Kinds::RoundTo;

// ---- rapid fire ----

void RapidFireMod::CalcSpecificModStat(int32_t modLevel) {
    // Level 4 gives +0.8 fire rate and -0.18 reload time. The reload multiplier is negative, which
    // is why the descriptions take its absolute value.
    _fireRateMult = Linear(0.0f, 0.2f, modLevel);
    _reloadTimeMult = Linear(0.0f, -0.045f, modLevel);
    _fireRateMultMax = Linear(0.0f, 0.2f, MaxLevel());
    _reloadTimeMultMax = Linear(0.0f, -0.045f, MaxLevel());
    Kinds::SetDurationForLevel(*this, modLevel);
}

std::string RapidFireMod::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_fireRateMult * 100.0f, std::fabs(_reloadTimeMult) * 100.0f});
}

std::string RapidFireMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey,
                                        {_fireRateMultMax * 100.0f, std::fabs(_reloadTimeMultMax) * 100.0f});
}

WeaponDatas::IParams& RapidFireMod::ApplyMod(WeaponDatas::IParams& param) {
    param.SetFireRate(param.FireRate() * (1.0f + _fireRateMult));
    // At level 4 a 3 s reload becomes 2.46 s; a 1.1 s reload would become 0.902 s and is held at 1
    // s.
    const float before = param.ReloadTime();
    // The upper bound first: a reload already under a second comes out at one second.
    param.SetReloadTime(std::max(std::min(before * (1.0f + _reloadTimeMult), before), 1.0f));
    return param;
}

// ---- stabilizer ----

void ARStabilizerMod::CalcSpecificModStat(int32_t modLevel) {
    const float step = coeficients[1];
    // Level 20: 0.27 + 0.53 = 0.80. From level 28 the line passes 1 (1.012) and the clamp holds it
    // there, so ApplyMod can bring the spread down to zero but never below.
    _spreadMult = std::clamp(RoundTo(Linear(coeficients[0], step, modLevel), 100.0f), 0.0f, 1.0f);
    _maxSpreadMult = std::clamp(RoundTo(Linear(coeficients[0], step, MaxLevel()), 100.0f), 0.0f, 1.0f);
    Kinds::SetDurationForLevel(*this, modLevel);
}

std::string ARStabilizerMod::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_spreadMult * 100.0f});
}

std::string ARStabilizerMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_maxSpreadMult * 100.0f});
}

WeaponDatas::IParams& ARStabilizerMod::ApplyMod(WeaponDatas::IParams& param) {
    param.SetSpread(param.Spread() * (1.0f - _spreadMult));
    return param;
}

// ---- more bullets ----

void EvenMoreBulletsMod::CalcSpecificModStat(int32_t modLevel) {
    // Level 4: 0.8 + 0.84 = 1.64, rounded to 1.6, so a clip of 30 becomes 30 x 2.6 = 78.
    _multiplier = RoundTo(Linear(0.8f, 0.21f, modLevel), 10.0f);
    _multiplierMax = RoundTo(Linear(0.8f, 0.21f, MaxLevel()), 10.0f);
    Kinds::SetDurationForLevel(*this, modLevel);
}

std::string EvenMoreBulletsMod::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_multiplier * 100.0f});
}

std::string EvenMoreBulletsMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_multiplierMax * 100.0f});
}

WeaponDatas::IParams& EvenMoreBulletsMod::ApplyMod(WeaponDatas::IParams& param) {
    param.SetClipSize(Engine::Mathf::RoundToInt(static_cast<float>(param.ClipSize()) * (1.0f + _multiplier)));
    return param;
}

// ---- zoom ----

void IncreaseZoom::CalcSpecificModStat(int32_t modLevel) {
    // Level 4 gives 0.6, turning a maximum zoom of 10 into 16. No duration is set, since this kind
    // is upgradable and not temporary.
    _zoomMult = Linear(0.0f, 0.15f, modLevel);
    _zoomMultMax = Linear(0.0f, 0.15f, MaxLevel());
}

std::string IncreaseZoom::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_zoomMult * 100.0f});
}

std::string IncreaseZoom::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_zoomMultMax * 100.0f});
}

WeaponDatas::IParams& IncreaseZoom::ApplyMod(WeaponDatas::IParams& param) {
    param.SetMaxZoom(param.MaxZoom() * (1.0f + _zoomMult));
    return param;
}

// ---- split shot ----

void SplitShotMod::CalcSpecificModStat(int32_t modLevel) {
    // Level 3 gives 8 shots and a spread of 0.95 + 0.33 = 1.28. These replace the weapon's own
    // values instead of multiplying them.
    _shotCount = modLevel + 5;
    _spread = Linear(0.95f, 0.11f, modLevel);
    _shotCountMax = MaxLevel() + 5;
    Kinds::SetDurationForLevel(*this, modLevel);
}

std::string SplitShotMod::GetModDescription() { return Engine::Localization::Format(_descriptionKey, {_shotCount}); }

std::string SplitShotMod::GetModMaxDescription() {
    return Engine::Localization::Get("ModLvlMax") + Engine::Localization::Format(_descriptionKey, {_shotCountMax});
}

WeaponDatas::IParams& SplitShotMod::ApplyMod(WeaponDatas::IParams& param) {
    // The level's numbers may be calculated long before a swap, so the flag decides and not the
    // numbers. A shotgun, for one, keeps its own spread and shot count.
    if (!_canApplySplit) return param;
    param.SetSpread(_spread);
    param.SetShotCount(_shotCount);
    return param;
}

// Not a coroutine itself: the whole swap happens during the call, and only the returned one-frame
// action is stepped later.
Engine::IEnumerator SplitShotMod::ModInLevelAction() {
    // Cleared first, so that a swap skipped this time leaves no flag from an earlier level for
    // ApplyMod or the finalizer to act on.
    _canApplySplit = false;
    LevelController* controller = Kinds::TournamentController();
    // A missing link anywhere in this chain ends as a null pointer, and the condition below then
    // skips the swap.
    WeaponDatas::WeaponData* weapon = controller ? controller->PlayerWeapon() : nullptr;
    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    Player::Weapon* active = shooter ? shooter->Weapon() : nullptr;
    // A shooter without a behaviour has nothing to swap; the weapon keeps shooting as it is.
    if (weapon && weapon->WeaponCatagory() != WeaponDatas::Category::Shotgun && active && IsExcutingInLevel()) {
        _origWeaponConfig = active;
        // Disabled and not removed, because the finalizer enables this same behaviour again.
        active->set_enabled(false);
        auto* spread = active->gameObject()->AddComponent<Player::WeaponSpread>();
        spread->Clone(*active, _headshotChance, _visibilityMask);
        _shotConfig = spread;
        // The call takes no argument, so both behaviours are put in place before the shooter is
        // told to change.
        shooter->ChangeWeaponBehavior();
        // Raised last, once the swap is complete.
        _canApplySplit = true;
    }
    return OneFrame();
}

void SplitShotMod::FinalizeInLevelAction() {
    if (!_canApplySplit) return;
    // Both behaviours are held by handle and checked, as either may be gone by the time the level
    // ends.
    if (Player::WeaponSpread* spread = _shotConfig.get()) spread->set_enabled(false);
    if (Player::Weapon* original = _origWeaponConfig.get()) original->set_enabled(true);
    if (LevelController* controller = LevelController::Instance())
        if (Player::CharacterShooter* shooter = controller->Player()) shooter->ChangeWeaponBehavior();
    // Destroyed only after the original is enabled and the shooter has been told to change back,
    // so the shooter is not left on a behaviour that is going away.
    if (Player::WeaponSpread* spread = _shotConfig.get()) Engine::Destroy(spread);
}

}  // namespace Player::Mod
