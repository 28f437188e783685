#pragma once
// What the weapon banner asks of the menus' arsenal (which lives above the store and implements this
// face): the weapon it shows when it opens.
namespace WeaponDatas {
class WeaponData;
}

namespace Store::Offer::StartupBanner::UI {

class IBannerArsenal {
public:
    virtual ~IBannerArsenal() = default;
    virtual void SetSelectWeapon(WeaponDatas::WeaponData* weapon) = 0;
};

}  // namespace Store::Offer::StartupBanner::UI
