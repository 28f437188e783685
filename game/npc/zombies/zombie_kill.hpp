#pragma once
// Person::ZombieKill: a zombie's attack. It is the killer's kill actions and player kill (line of sight,
// "ShootPlayer", the turn, `_killPlayerDelay` seconds to the player's death) without any weapon: nothing
// is fired, the HUD's blood overlay is not shown, and an action is never refused for lack of a weapon.
// The dynamic difficulty leaves its timings alone.
#include "engine/math/vector3.hpp"
#include "game/npc/attack/killer.hpp"
#include "game/npc/body/person.hpp"

namespace Person {

class ZombieKill : public Killer {
public:
    bool Armed() const override { return false; }

    // The weapon operations of an armed killer; a zombie has none, so they do nothing.
    void ShootOnce(Engine::Vector3, float) {}
    void KeepShooting(Engine::Vector3) {}
    void HitShot() {}
    void StopShootings() {}

    static void Reflect(auto& t) {
        Killer::Reflect(t);
        t.Method("KeepShooting", &ZombieKill::KeepShooting)
            .Method("HitShot", &ZombieKill::HitShot)
            .Method("StopShootings", &ZombieKill::StopShootings);
    }
};

}  // namespace Person
