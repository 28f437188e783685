#pragma once
// What the one-time offer popup asks of the menus' weapon views, implemented above the store: the 3D
// weapon made from a weapon's store template (`WeaponStore`), and the content-download view
// (`UIWeaponDownloadStatus`).
namespace WeaponDatas {
class WeaponData;
}

namespace Store::Offer {

class IOfferWeaponModel {
public:
    virtual ~IOfferWeaponModel() = default;
    // Hides the spare clip and loose bullets, then fits the weapon's parts.
    virtual void ShowOfferWeapon(WeaponDatas::WeaponData* weapon) = 0;
};

class IOfferDownloadView {
public:
    virtual ~IOfferDownloadView() = default;
    // The weapon whose content-download state the view shows.
    virtual void ShowDownloadOf(WeaponDatas::WeaponData* weapon) = 0;
};

}  // namespace Store::Offer
