#pragma once
// What the navigator's start-up asks of the windows it prepares when the menus open at the part-upgrade
// or the spec-ops screen. The windows live above the menu framework and implement these faces; the
// navigator finds them on the authored objects, so it depends on no window's type.
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus {

// The part-upgrade window: the weapon it shows and whether it points at the selected mission's needs.
class IUpgradesStartup {
public:
    virtual ~IUpgradesStartup() = default;
    virtual WeaponDatas::WeaponData* SelectWeapon() const = 0;
    virtual void SetSelectWeapon(WeaponDatas::WeaponData* weapon) = 0;
    virtual void SetShowMissionRecommended(bool value) = 0;
};

// The spec-ops page: whether it runs at all, and its start or after-game mode.
class ISpecialPageStartup {
public:
    virtual ~ISpecialPageStartup() = default;
    virtual bool PageEnabled() const = 0;
    virtual void SetSelectMissionStartOrOff(bool value) = 0;
};

}  // namespace Kestrova::UI::Menus
