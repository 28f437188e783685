#pragma once
// What the weapon banner and the shop window ask of the menus' arsenal (which lives above the store and
// implements this face): the weapon it shows, the category list or the special-weapons list it opens on.
#include "game/state/levels/weapon_category.hpp"

namespace WeaponDatas {
class WeaponData;
}

namespace Store::Offer::StartupBanner::UI {

class IBannerArsenal {
public:
    virtual ~IBannerArsenal() = default;
    // The same weapon changes nothing; another one (not none) refreshes the window.
    virtual void SetSelectWeapon(WeaponDatas::WeaponData* weapon) = 0;
    // A different category refreshes the window.
    virtual void SetSelecetedCategory(WeaponDatas::Category category) = 0;
    // Lists the special weapons instead of a category (stored for the next refresh).
    virtual void SetShowSpecial(bool value) = 0;
};

}  // namespace Store::Offer::StartupBanner::UI
