#pragma once
// What the one-time offer popup asks of the menus' weapon views, implemented above the store: the 3D
// weapon made from a weapon's store template (`WeaponStore`), and the content-download view
// (`UIWeaponDownloadStatus`); and the presentation of an offered weapon in 3D that the popup, the
// start-up weapon banner and the shop's sale pins share.
#include <functional>

#include "engine/core/ref.hpp"

namespace Engine {
class Component;
class GameObject;
class Transform;
}  // namespace Engine
namespace WeaponDatas {
class WeaponData;
}

namespace Store::Offer {

// Which parts a model wears: the weapon's current ones, or its best ones fitted at once without their
// animation (the shop's sale pins).
enum class OfferModelParts { Current, Best };

class IOfferWeaponModel {
public:
    virtual ~IOfferWeaponModel() = default;
    // Hides the spare clip and loose bullets, then fits the weapon's parts.
    virtual void ShowOfferWeapon(WeaponDatas::WeaponData* weapon, OfferModelParts parts) = 0;
};

class IOfferDownloadView {
public:
    virtual ~IOfferDownloadView() = default;
    // The weapon whose content-download state the view shows.
    virtual void ShowDownloadOf(WeaponDatas::WeaponData* weapon) = 0;
};

// Destroys the shown model and, when the weapon has a store template, puts a new one under `slot` with a
// reset local transform, fitted as an offer shows it; answers whether one was made.
bool MakeOfferWeaponModel(WeaponDatas::WeaponData* weapon, Engine::Transform* slot, Engine::Ref<Engine::GameObject>& shown,
                          OfferModelParts parts = OfferModelParts::Current);

// Presents the weapon now (`make`) when its content is there, else asks for it and keeps it as `pending`;
// either way the download view follows the weapon.
void PresentOfferWeapon(WeaponDatas::WeaponData* weapon, Engine::Ref<WeaponDatas::WeaponData>& pending,
                        Engine::Component* downloadStatus, const std::function<void()>& make);

}  // namespace Store::Offer
