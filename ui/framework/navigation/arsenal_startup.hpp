#pragma once
// What the navigator's start-up asks of the arsenal when the menus open there (the arsenal lives above
// the menu framework and implements this face): put a weapon on offer, or choose a category and weapon.
#include "game/state/levels/weapon_category.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus {

class IArsenalStartup {
public:
    virtual ~IArsenalStartup() = default;
    virtual void SetOffer(WeaponDatas::WeaponData* weapon) = 0;
    virtual void SetSelecetedCategory(WeaponDatas::Category category) = 0;
    virtual void SetSelectWeapon(WeaponDatas::WeaponData* weapon) = 0;
};

}  // namespace Kestrova::UI::Menus
