#pragma once
// The five stat kinds: each changes the weapon's parameters while a tournament level reads them
// (ApplyMod, in slot order after a fresh copy of the upgraded parameters). The split shot also swaps the
// player's weapon behaviour for a cone shot while its in-level action runs.
//
// Every kind keeps, on the definition, its numbers for the copy refreshed last and the same numbers at
// the definition's MaxLevel; temporary kinds also set their duration minutes to 30 x level + 30.
#include <cstdint>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/util/range.hpp"
#include "game/state/weapons/weapon_data.hpp"  // the authored form of a range
#include "mods/mod_data.hpp"

namespace Player {
class Weapon;
class WeaponSpread;
}  // namespace Player

namespace Player::Mod {

class RapidFireMod final : public TempStatModData {
public:
    static void Reflect(auto& t) { TemporaryModData::Reflect(t); }
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // Fire rate x (1 + multiplier); the reload R x (1 + reload multiplier), at most R and at least 1 s.
    WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& param) override;

    float FireRateMult() const { return _fireRateMult; }
    float ReloadTimeMult() const { return _reloadTimeMult; }
    float FireRateMultMax() const { return _fireRateMultMax; }
    float ReloadTimeMultMax() const { return _reloadTimeMultMax; }

private:
    float _fireRateMult = 0, _reloadTimeMult = 0, _fireRateMultMax = 0, _reloadTimeMultMax = 0;
};

class ARStabilizerMod final : public TempStatModData {
public:
    static void Reflect(auto& t) { TemporaryModData::Reflect(t); }
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // Spread x (1 - reduction).
    WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& param) override;

    float SpreadMult() const { return _spreadMult; }
    float MaxSpreadMult() const { return _maxSpreadMult; }

    const float coeficients[2] = {0.27f, 0.0265f};

private:
    float _spreadMult = 0, _maxSpreadMult = 0;
};

class EvenMoreBulletsMod final : public TempStatModData {
public:
    static void Reflect(auto& t) { TemporaryModData::Reflect(t); }
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // Clip x (1 + multiplier), halves to even.
    WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& param) override;

    float Multiplier() const { return _multiplier; }
    float MultiplierMax() const { return _multiplierMax; }

private:
    float _multiplier = 0, _multiplierMax = 0;
};

class IncreaseZoom final : public UpgradableStatModData {
public:
    static void Reflect(auto& t) { ModData::Reflect(t); }
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // Maximum zoom x (1 + multiplier).
    WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& param) override;

    float ZoomMult() const { return _zoomMult; }
    float ZoomMultMax() const { return _zoomMultMax; }

private:
    float _zoomMult = 0, _zoomMultMax = 0;
};

// Authored: "_bulletPrefab" (the kill camera's bullet while split), "_spreadMaxHits", "_headshotChance",
// "_visibilityMask".
class SplitShotMod final : public TempStatModData, public Interface::ISplitShotModData {
public:
    static void Reflect(auto& t) {
        TemporaryModData::Reflect(t);
        t.Field("_bulletPrefab", &SplitShotMod::_bulletPrefab)
            .Field("_spreadMaxHits", &SplitShotMod::_spreadMaxHits)
            .Field("_headshotChance", &SplitShotMod::_headshotChance)
            .Field("_visibilityMask", &SplitShotMod::_visibilityMask);
    }
    bool UseInLevelAction() const override { return true; }
    // Swaps the shooter's behaviour for a cone shot when the weapon in use is no shotgun.
    Engine::IEnumerator ModInLevelAction() override;
    // Puts the original behaviour back when the swap is in force.
    void FinalizeInLevelAction() override;
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    // "ModLvlMax" followed by the description at the maximum level.
    std::string GetModMaxDescription() override;
    // Only while split: spread and shot count replaced by the split shot's.
    WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& param) override;

    bool CanApplySplit() const override { return _canApplySplit; }
    HVFramework::Util::Utils::Range SpreadMaxHits() const override { return _spreadMaxHits; }
    int32_t ShotCount() const { return _shotCount; }
    int32_t ShotCountMax() const { return _shotCountMax; }
    float Spread() const { return _spread; }
    Player::WeaponSpread* ShotConfig() const { return _shotConfig.get(); }

    Engine::Ref<Engine::GameObject> _bulletPrefab;
    HVFramework::Util::Utils::Range _spreadMaxHits;
    float _headshotChance = 0.0f;
    Engine::LayerMaskField _visibilityMask;

private:
    int32_t _shotCount = 0, _shotCountMax = 0;
    float _spread = 0;
    Engine::Ref<Player::Weapon> _origWeaponConfig;
    Engine::Ref<Player::WeaponSpread> _shotConfig;
    bool _canApplySplit = false;
};

}  // namespace Player::Mod
