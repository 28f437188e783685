#pragma once
// Player::WeaponSpread: the cone shot. Every live person inside the cone around the aim with a clear
// line to the shooter is hit (at the head by chance), up to a drawn number of hittable objects, and the
// pellets only steer visual bullets; damage falls off towards the cone's edge and with distance.
//
// Choices: with `ShotCount` 0 the list would be empty, so it answers one miss entry along the aim; the
// line-of-sight test counts any collider on `_visibilityMask` as a clear line (the mask holds the
// player's layer); the cone headshot counts for any person and ignores `HitKillEnabled`.
#include "engine/physics/layer_mask_field.hpp"
#include "game/player/weapon.hpp"

namespace Player {

class WeaponSpread : public Weapon {
public:
    void Clone(const Weapon& origin, float headshotChance, int visibilityMask);
    std::vector<HitInfo> ShootTest(Engine::Ray shootRay, int shootMask) override;
    void PerformDamages(std::vector<HitInfo>& hitInfos) override;

    static void Reflect(auto& t) {
        Weapon::Reflect(t);
        t.Field("_headshotChance", &WeaponSpread::_headshotChance).Field("_visibilityMask", &WeaponSpread::_visibilityMask);
    }

private:
    // A ray from `point` towards `origin`, no longer than their distance, strikes something.
    bool ClearLine(Engine::Vector3 point, Engine::Vector3 origin) const;

    float _headshotChance = 0.0f;
    Engine::LayerMaskField _visibilityMask;
};

}  // namespace Player
