/*
 * Keeps the parts on a weapon model in step with its weapon data. SetData chooses the current or
 * the best parameters, FitParts looks up one template per part name, and SetParts hands each
 * template that differs from the remembered one to Fit, which swaps the instance in the slot. The
 * show flags are read during this pass, so changing one later leaves the fitted parts as they are.
 */
#include "ui/menus/rifle_view/weapon_store.hpp"

#include "engine/tween/tween.hpp"

namespace Kestrova::UI::Menus {

namespace {
// Empty refs are dropped, so the result can be shorter than the slot list and an index in it need
// not match a slot index.
std::vector<Engine::GameObject*> Alive(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    std::vector<Engine::GameObject*> alive;
    for (const auto& o : objects)
        if (o) alive.push_back(o.get());
    return alive;
}
}  // namespace

void WeaponStore::SetData(WeaponDatas::WeaponData* weapon) {
    if (!weapon || weapon == _data.get()) return;
    _data = weapon;
    if (_showMaxPart) SetBestParts();
    else ResetParts();
}

void WeaponStore::ResetParts() {
    if (_data) FitParts(_data->UpgradeParams());
}

void WeaponStore::SetBestParts() {
    if (_data) FitParts(_data->MaxParams());
}

void WeaponStore::FitParts(const WeaponDatas::IParams& params) {
    SetParts(params.GetPrefabForPart("Scope"), params.GetPrefabForPart("Muzzle"), params.GetPrefabForPart("Clip"),
             params.GetPrefabForPart("Ammo"));
}

void WeaponStore::Fit(Engine::Ref<Engine::GameObject>& instance, Engine::GameObject* prefab, Engine::Transform* slot) {
    if (instance) Engine::Destroy(instance.get());
    // The ref is cleared before the slot test, so a part without a slot ends up empty.
    instance = nullptr;
    if (!slot) return;
    Engine::GameObject* made = Engine::Instantiate(prefab, slot);
    Engine::Transform* t = made->transform();
    // The template's own offset, turn and scale are overridden, so the part sits exactly on its
    // slot.
    t->set_localPosition(Engine::Vector3::zero());
    t->set_localRotation(Engine::Quaternion::identity());
    t->set_localScale(Engine::Vector3::one());
    instance = made;
    if (!_showPartTween) return;
    if (auto* tween = made->GetComponentInParent<Engine::Tween>(true)) {
        tween->set_enabled(true);
        tween->Restart();
    }
}

void WeaponStore::SetParts(Engine::GameObject* scope, Engine::GameObject* muzzle, Engine::GameObject* clip,
                           Engine::GameObject* bullet) {
    if (scope && scope != _scopePrefab.get()) {
        _scopePrefab = scope;
        Fit(_scope, scope, _scopeSlot.get());
    }
    if (muzzle && muzzle != _muzzlePrefab.get()) {
        _muzzlePrefab = muzzle;
        Fit(_muzzle, muzzle, _muzzleSlot.get());
    }
    if (clip && clip != _clipPrefab.get()) {
        _clipPrefab = clip;
        // Resizing keeps the instances already held, so Fit can destroy each one before it puts
        // the new clip in its place.
        _clips.resize(_clipSlots.size());
        for (size_t i = 0; i < _clipSlots.size(); ++i) Fit(_clips[i], clip, _clipSlots[i].get());
        if (_clips.size() > 1 && _clips[1]) _clips[1]->SetActive(_showGroundClip);
    }
    // The loose cartridges lie beside the weapon with the spare clip: never fitted while it is hidden.
    if (bullet && bullet != _bulletPrefab.get() && _showGroundClip) {
        // The template is remembered only when cartridges are fitted, so a call skipped while they
        // are hidden does not block a later one with the same template.
        _bulletPrefab = bullet;
        _bullets.resize(_bulletSlots.size());
        for (size_t i = 0; i < _bulletSlots.size(); ++i) Fit(_bullets[i], bullet, _bulletSlots[i].get());
    }
}

void WeaponStore::SetPart(std::string_view partName, Engine::GameObject* prefab) {
    if (partName == "Scope") SetParts(prefab, nullptr, nullptr, nullptr);
    else if (partName == "Muzzle") SetParts(nullptr, prefab, nullptr, nullptr);
    else if (partName == "Clip") SetParts(nullptr, nullptr, prefab, nullptr);
    else if (partName == "Ammo") SetParts(nullptr, nullptr, nullptr, prefab);
}

std::vector<Engine::Transform*> WeaponStore::GetSlot(std::string_view partName) const {
    std::vector<Engine::Transform*> slots;
    auto add = [&](Engine::Transform* t) {
        if (t) slots.push_back(t);
    };
    // "Silencer" shares the muzzle's slot here, though SetPart does not take that name.
    if (partName == "Muzzle" || partName == "Silencer") add(_muzzleSlot.get());
    else if (partName == "Scope") add(_scopeSlot.get());
    else if (partName == "Clip") for (const auto& s : _clipSlots) add(s.get());
    else if (partName == "Ammo") for (const auto& s : _bulletSlots) add(s.get());
    else if (partName == "Body" || partName == "Grip") add(_body.get());
    return slots;
}

std::vector<Engine::GameObject*> WeaponStore::Clips() const { return Alive(_clips); }
std::vector<Engine::GameObject*> WeaponStore::Bullets() const { return Alive(_bullets); }

}  // namespace Kestrova::UI::Menus
