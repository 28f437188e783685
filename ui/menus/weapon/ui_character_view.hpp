#pragma once
// Kestrova::UI::Menus::UICharacterView: the menu character holding the selected weapon. When enabled it
// shows its rocket object and the profile's selected weapon (its first weapon when none is selected)
// and follows every change of the selection; the old model goes at once, so two never stand together.
// A weapon whose content is not on the device is requested and shown in the first frame it is ready,
// with its download progress on the download view meanwhile. The model's nodes below its root take the
// "Character" layer.
//
// Authored: "_weaponDownloadStatu" (UIWeaponDownloadStatus), "_rocketObject". The hand node is the
// right hand of the Person.PersonModel below the view, found when the view is created.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/menus/download/ui_item_download_status.hpp"
#include "ui/menus/rifle_view/weapon_store.hpp"

namespace Kestrova::UI::Menus {

class UICharacterView : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_weaponDownloadStatu", &UICharacterView::_weaponDownloadStatu).Field("_rocketObject", &UICharacterView::_rocketObject);
    }

    void ShowWeapon(WeaponDatas::WeaponData* weapon);
    // Hands the weapon held to the model, which fits the weapon's current parts.
    void UpdateData();

    WeaponDatas::WeaponData* HeldWeapon() const { return _weapon.get(); }
    WeaponDatas::WeaponData* PendingWeapon() const { return _pendingWeapon.get(); }
    WeaponDatas::WeaponData* SelectWeapon() const { return _selectWeapon.get(); }
    WeaponStore* WeaponStoreInstance() const { return _weaponStoreInstance.get(); }
    Engine::Transform* WeaponInstance() const { return _weaponInstance.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Engine::Ref<UIWeaponDownloadStatus> _weaponDownloadStatu;
    Engine::Ref<Engine::GameObject> _rocketObject;

private:
    void DestroyModel();

    Engine::Ref<Engine::Transform> _weaponInstance;
    Engine::Ref<WeaponDatas::WeaponData> _selectWeapon;
    Engine::Ref<WeaponStore> _weaponStoreInstance;
    Engine::Ref<WeaponDatas::WeaponData> _weapon;
    Engine::Ref<WeaponDatas::WeaponData> _pendingWeapon;
    Engine::Connection _selectionChanged;
};

}  // namespace Kestrova::UI::Menus
