#pragma once
// Store::IWeaponReveal: what the weapon thanks window asks of the menus' reveal of a weapon just
// obtained (the reveal lives in the menus above the store and implements this face).
#include "game/state/weapons/weapon_data.hpp"

namespace Store {

class IWeaponReveal {
public:
    virtual ~IWeaponReveal() = default;
    virtual void ShowWeaponAnimation(WeaponDatas::WeaponData* weapon) = 0;
};

}  // namespace Store
