#pragma once
// Kestrova::UI::Menus::Weapon3DViewEvent: the relay on the reveal box's animation. The animation's key
// frames call its steps by name ("TrigerWeaponAnimGunJump" ...); each step raises the event of the same
// name, which the reveal view listens to. Nothing listens to WeaponAnimEffect1.
#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Menus {

class Weapon3DViewEvent : public Engine::Behaviour {
public:
    Engine::Event<> WeaponAnimGunJump;
    Engine::Event<> WeaponAnimEffect0;
    Engine::Event<> WeaponAnimEffect1;
    Engine::Event<> WeaponAnimEffect2;
    Engine::Event<> WeaponAnimShowUI;

    void TrigerWeaponAnimGunJump() { WeaponAnimGunJump.Invoke(); }
    void TrigerWeaponAnimEffect0() { WeaponAnimEffect0.Invoke(); }
    void TrigerWeaponAnimEffect1() { WeaponAnimEffect1.Invoke(); }
    void TrigerWeaponAnimEffect2() { WeaponAnimEffect2.Invoke(); }
    void TrigerWeaponAnimShowUI() { WeaponAnimShowUI.Invoke(); }

    static void Reflect(auto& t) {
        t.Method("TrigerWeaponAnimGunJump", &Weapon3DViewEvent::TrigerWeaponAnimGunJump)
            .Method("TrigerWeaponAnimEffect0", &Weapon3DViewEvent::TrigerWeaponAnimEffect0)
            .Method("TrigerWeaponAnimEffect1", &Weapon3DViewEvent::TrigerWeaponAnimEffect1)
            .Method("TrigerWeaponAnimEffect2", &Weapon3DViewEvent::TrigerWeaponAnimEffect2)
            .Method("TrigerWeaponAnimShowUI", &Weapon3DViewEvent::TrigerWeaponAnimShowUI);
    }
};

}  // namespace Kestrova::UI::Menus
