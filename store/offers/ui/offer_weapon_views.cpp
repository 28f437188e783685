/*
 * Puts an offered weapon's 3D model under a slot, at once or after its content has arrived.
 * PresentOfferWeapon picks between the two and leaves an unready weapon in the caller's pending
 * reference; the caller then watches it and builds the model itself.
 */
#include "store/offers/ui/offer_weapon_views.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Store::Offer {

bool MakeOfferWeaponModel(WeaponDatas::WeaponData* weapon, Engine::Transform* slot, Engine::Ref<Engine::GameObject>& shown,
                          OfferModelParts parts) {
    if (Engine::GameObject* previous = shown.get()) Engine::Destroy(previous);
    shown.Reset();
    Engine::GameObject* prefab = weapon ? weapon->PrefabStore() : nullptr;
    if (!prefab) return false;
    Engine::GameObject* model = Engine::Instantiate(prefab, slot);
    HVFramework::Util::Utils::ResetLocal(model->transform());
    if (auto* view = model->GetComponent<IOfferWeaponModel>()) view->ShowOfferWeapon(weapon, parts);
    shown.Reset(model);
    return true;
}

void PresentOfferWeapon(WeaponDatas::WeaponData* weapon, Engine::Ref<WeaponDatas::WeaponData>& pending,
                        Engine::Component* downloadStatus, const std::function<void()>& make) {
    // The weapon is used without a null test, so callers must have one by now, whereas
    // MakeOfferWeaponModel takes null as nothing to show.
    if (weapon->IsReady()) {
        make();
    } else {
        pending = weapon;
        weapon->Request();
    }
    if (auto* view = dynamic_cast<IOfferDownloadView*>(downloadStatus)) view->ShowDownloadOf(weapon);
}

}  // namespace Store::Offer
