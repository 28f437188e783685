/*
 * Keeps one weapon model in the hand of a menu character, with ShowWeapon as the one place that
 * changes it. Enabling, a change of the profile's selection and the frame poll all lead there. A
 * ready weapon with a WeaponStore is instantiated at once; one that is not ready is parked as
 * pending, and Update passes it back to ShowWeapon when it is ready.
 */
#include "ui/menus/weapon/ui_character_view.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/core/singleton.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/npc/body/person_model.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"

namespace Kestrova::UI::Menus {

namespace {

// Goes depth first and leaves the root out: for root > grip > sight, grip and sight take the layer
// while root keeps its own.
void SetLayerBelow(Engine::Transform* root, int layer) {
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        child->gameObject()->set_layer(layer);
        SetLayerBelow(child, layer);
    }
}
}  // namespace

void UICharacterView::Awake() {
    if (auto* model = GetComponentInChildren<Person::PersonModel>(true)) _weaponInstance = model->RightHand();
}

void UICharacterView::OnEnable() {
    if (_rocketObject) _rocketObject->SetActive(true);
    ::User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    if (!profile) return;
    _selectWeapon = profile->SelectedWeapon() ? profile->SelectedWeapon() : profile->FirstWeapon();
    if (_selectWeapon) ShowWeapon(_selectWeapon.get());
    _selectionChanged = profile->SelectedWeaponChanged.Subscribe([this](WeaponDatas::WeaponData*, WeaponDatas::WeaponData* now) {
        // A selection that turns null is ignored, so the character keeps its model.
        if (now && now != _weapon.get()) ShowWeapon(now);
    });
}

void UICharacterView::OnDisable() {
    _selectionChanged = {};
    if (_rocketObject) _rocketObject->SetActive(false);
}

void UICharacterView::DestroyModel() {
    if (_weaponStoreInstance) Engine::DestroyImmediate(_weaponStoreInstance->gameObject());
    _weaponStoreInstance = nullptr;
    _weapon = nullptr;
}

void UICharacterView::ShowWeapon(WeaponDatas::WeaponData* weapon) {
    if (weapon != _weapon.get()) _pendingWeapon = nullptr;
    if (!weapon) {
        DestroyModel();
        if (_weaponDownloadStatu) _weaponDownloadStatu->SetSelectedWeapon(nullptr);
        return;
    }
    // Has to stand before DestroyModel, which clears _weapon; a repeated call for the held weapon
    // keeps its model.
    if (weapon == _weapon.get()) return;
    DestroyModel();
    if (weapon->IsReady()) {
        Engine::GameObject* prefab = weapon->PrefabCharacter();
        auto* store = prefab ? prefab->GetComponent<WeaponStore>() : nullptr;
        if (!prefab) {
            // A weapon without a character model is not held.
        } else if (store) {
            // Set before UpdateData, which passes _weapon to the new store. The branches without a
            // store leave it null, so a later call for the same weapon tries again.
            _weapon = weapon;
            _weaponStoreInstance = HVFramework::Util::Utils::Instantiate(this, store, _weaponInstance.get());
            UpdateData();
            // A game without a layer of that name keeps the model's own layers.
            if (const int layer = Engine::LayerMask::NameToLayer("Character"); layer >= 0) SetLayerBelow(_weaponStoreInstance->transform(), layer);
        } else {
            Engine::Debug::LogError("UICharacterView: the character model of " + weapon->Name() + " is missing or has no WeaponStore", this);
        }
    } else {
        _pendingWeapon = weapon;
        weapon->Request();
    }
    if (_weaponDownloadStatu) _weaponDownloadStatu->SetSelectedWeapon(weapon);
}

void UICharacterView::UpdateData() {
    if (_weaponStoreInstance) _weaponStoreInstance->SetData(_weapon.get());
}

void UICharacterView::Update() {
    if (!_pendingWeapon || !_pendingWeapon->IsReady()) return;
    // Taken before the next line empties the reference.
    WeaponDatas::WeaponData* weapon = _pendingWeapon.get();
    _pendingWeapon = nullptr;
    ShowWeapon(weapon);
}

}  // namespace Kestrova::UI::Menus
