#pragma once
// WeaponStore: the root of a weapon's store model. The weapon's fixed body with named slots, into which
// it fits the weapon's exchangeable parts (scope, muzzle or silencer, clips, loose cartridges) by
// instantiating each part's template: the current parts, or the best parts when `ShowMaxPart` is on.
// Clip slot 1 holds the spare clip beside the weapon; it and the cartridges show only while
// `ShowGroundClip` is on. A template equal to the one fitted is not fitted again. The model owns the
// part instances; they live under its slots and go with it.
//
// Authored fields: "_muzzleSlot", "_scopeSlot", "_clipSlots", "_bulletSlots", "_body",
// "_roPosition" (Engine.Transform), "_viewPreset" (RifleViewPreset).
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/offers/ui/offer_weapon_views.hpp"
#include "ui/menus/rifle_view/rifle_view_preset.hpp"

namespace Kestrova::UI::Menus {

class WeaponStore : public Engine::Behaviour, public Store::Offer::IOfferWeaponModel {
public:
    WeaponDatas::WeaponData* Data() const { return _data.get(); }
    // An absent weapon, or the one already held, changes nothing; another is fitted at once.
    void SetData(WeaponDatas::WeaponData* weapon);
    // The offer views' model: no ground clip, then the weapon's parts (the best ones, fitted without
    // their animation, for the shop's sale pins).
    void ShowOfferWeapon(WeaponDatas::WeaponData* weapon, Store::Offer::OfferModelParts parts) override {
        SetShowGroundClip(false);
        if (parts == Store::Offer::OfferModelParts::Best) {
            SetShowPartWithTween(false);
            SetShowMaxPart(true);
        }
        SetData(weapon);
    }
    // These take effect at the next fitting: set them before the weapon.
    bool ShowGroundClip() const { return _showGroundClip; }
    void SetShowGroundClip(bool value) { _showGroundClip = value; }
    bool ShowMaxPart() const { return _showMaxPart; }
    void SetShowMaxPart(bool value) { _showMaxPart = value; }
    bool ShowPartWithTween() const { return _showPartTween; }
    void SetShowPartWithTween(bool value) { _showPartTween = value; }

    void ResetParts();
    void SetBestParts();
    // Absent templates leave their parts alone.
    void SetParts(Engine::GameObject* scope, Engine::GameObject* muzzle, Engine::GameObject* clip,
                  Engine::GameObject* bullet);
    // "Scope", "Muzzle", "Clip" or "Ammo"; any other name does nothing.
    void SetPart(std::string_view partName, Engine::GameObject* prefab);
    // The slots of a part name (empty for a name without slots); absent slots are left out.
    std::vector<Engine::Transform*> GetSlot(std::string_view partName) const;

    Engine::Transform* Body() const { return _body.get(); }
    Engine::Transform* RoPosition() const { return _roPosition.get(); }
    RifleViewPreset* ViewPreset() const { return _viewPreset.get(); }
    // The fitted instances, for views and tests.
    Engine::GameObject* Scope() const { return _scope.get(); }
    Engine::GameObject* Muzzle() const { return _muzzle.get(); }
    std::vector<Engine::GameObject*> Clips() const;
    std::vector<Engine::GameObject*> Bullets() const;

    static void Reflect(auto& t) {
        t.Field("_muzzleSlot", &WeaponStore::_muzzleSlot)
            .Field("_scopeSlot", &WeaponStore::_scopeSlot)
            .Field("_clipSlots", &WeaponStore::_clipSlots)
            .Field("_bulletSlots", &WeaponStore::_bulletSlots)
            .Field("_body", &WeaponStore::_body)
            .Field("_viewPreset", &WeaponStore::_viewPreset)
            .Field("_roPosition", &WeaponStore::_roPosition);
    }

    Engine::Ref<Engine::Transform> _muzzleSlot, _scopeSlot;
    std::vector<Engine::Ref<Engine::Transform>> _clipSlots, _bulletSlots;
    Engine::Ref<Engine::Transform> _body;
    Engine::Ref<RifleViewPreset> _viewPreset;
    Engine::Ref<Engine::Transform> _roPosition;

private:
    void FitParts(const WeaponDatas::IParams& params);
    // Replaces `instance` by a fresh copy of `prefab` under `slot` (when the slot exists).
    void Fit(Engine::Ref<Engine::GameObject>& instance, Engine::GameObject* prefab, Engine::Transform* slot);

    Engine::Ref<Engine::GameObject> _scope, _muzzle;
    std::vector<Engine::Ref<Engine::GameObject>> _clips, _bullets;
    Engine::Ref<Engine::GameObject> _scopePrefab, _muzzlePrefab, _clipPrefab, _bulletPrefab;
    Engine::Ref<WeaponDatas::WeaponData> _data;
    bool _showGroundClip = true;
    bool _showMaxPart = false;
    bool _showPartTween = true;
};

}  // namespace Kestrova::UI::Menus
