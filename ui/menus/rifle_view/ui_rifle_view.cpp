/*
 * Shows a weapon or a bullet skin on the turntable and moves the camera to the view point in
 * demand. A show call first removes the model of the other kind, then either builds the new one
 * from its prefab or parks the item as pending, and Update shows it once its content is ready.
 * SetView just records a target; Update glides there frame by frame and acts on arrival. The
 * turntable's Lock and CanRo flags are the shared state: they decide whether the camera moves and
 * whether the finger turns the model. Because DestroyModel leaves the instance references alone,
 * its callers clear them straight afterwards.
 */
#include "ui/menus/rifle_view/ui_rifle_view.hpp"

#include "engine/core/time.hpp"

#include <unordered_map>

#include "engine/render/renderer.hpp"
#include "game/state/app/app.hpp"
#include "ui/menus/rifle_view/view_camera.hpp"

namespace Kestrova::UI::Menus {

namespace {
// Hands the item shown to its download view. A disabled rifle view switched the download view off:
// it comes back with the next item, or it would never poll again.
template <class View, class Item>
void HandOver(View* status, Item* item, void (View::*select)(Item*)) {
    if (!status) return;
    (status->*select)(item);
    Engine::SetActiveIfPresent(status->gameObject(), true);
}
// Resets the scale too, so whatever scale the node had under its former parent is dropped.
void ResetLocal(Engine::Transform* t) {
    t->set_localPosition(Engine::Vector3::zero());
    t->set_localRotation(Engine::Quaternion::identity());
    t->set_localScale(Engine::Vector3::one());
}
}  // namespace

const std::vector<UIRifleView::WeaponParts>& UIRifleView::GlowingParts() {
    static const std::vector<WeaponParts> parts{WeaponParts::Body, WeaponParts::Scope, WeaponParts::Silencer,
                                                WeaponParts::Muzzle, WeaponParts::Clip, WeaponParts::Ammo};
    return parts;
}

// The result views a string literal, so it may be kept for any time. None and values outside the
// enum both give "None".
std::string_view UIRifleView::PartName(WeaponParts part) {
    switch (part) {
        case WeaponParts::Body: return "Body";
        case WeaponParts::Muzzle: return "Muzzle";
        case WeaponParts::Scope: return "Scope";
        case WeaponParts::Clip: return "Clip";
        case WeaponParts::Grip: return "Grip";
        case WeaponParts::Ammo: return "Ammo";
        case WeaponParts::Silencer: return "Silencer";
        case WeaponParts::None: break;
    }
    return "None";
}

// Silencer shares the muzzle's view point. The result is null when the preset's getter gives null;
// Update then falls back to `_baseView`.
Engine::Transform* UIRifleView::ViewFor(const RifleViewPreset& preset, std::string_view partName) {
    using Getter = Engine::Transform* (RifleViewPreset::*)() const;
    // Built once, on first use, shared by every view.
    static const std::unordered_map<std::string_view, Getter> map{
        {"Body", &RifleViewPreset::BodyView},         {"Scope", &RifleViewPreset::ScopeView},
        {"Muzzle", &RifleViewPreset::MuzzleView},     {"Silencer", &RifleViewPreset::MuzzleView},
        {"Clip", &RifleViewPreset::ClipView},         {"Grip", &RifleViewPreset::GripView},
        {"Ammo", &RifleViewPreset::AmmoView},         {"WholeWatch", &RifleViewPreset::WholeWatchView},
        {"BulletSkinView", &RifleViewPreset::BulletSkinView},
    };
    const auto found = map.find(partName);
    return found == map.end() ? preset.BaseView() : (preset.*(found->second))();
}

// The turntable stays inactive until a model with its store component has been placed on it.
void UIRifleView::Awake() {
    _targetView = _baseView;
    _velocity = Engine::Vector3::zero();
    if (_turnTable) _turnTable->gameObject()->SetActive(false);
    ActivateOnly(_cameras, _camera.get());
}

void UIRifleView::OnDisable() {
    // Ends free mode, so the next double tap enters it again instead of leaving it. It comes
    // before the check below and so happens even when the rest is skipped.
    if (_turnTable) _turnTable->SetCanRo(true);
    if (!App::IsVaild() || !gameObject()) return;
    if (_weaponDownloadStatu) _weaponDownloadStatu->gameObject()->SetActive(false);
    if (_bulletDownloadStatu) _bulletDownloadStatu->gameObject()->SetActive(false);
    ResetGlows();
}

// Accepts a null model and still removes the preset and the extras. The preset needs its own call
// because PlaceModel moved it out from under the model, so it does not go down with it.
void UIRifleView::DestroyModel(Engine::GameObject* model) {
    if (model) Engine::DestroyImmediate(model);
    if (_currentViewPreset) Engine::DestroyImmediate(_currentViewPreset->gameObject());
    for (const auto& extra : _storeAdditionObject)
        if (extra) Engine::DestroyImmediate(extra.get());
    _storeAdditionObject.clear();
    _currentViewPreset = nullptr;
}

void UIRifleView::DestroyWeaponInstance() {
    // The preset and extras belong to whichever model stands: with no weapon shown they stay.
    if (_weaponStoreInstance || _weapon) DestroyModel(_weaponStoreInstance ? _weaponStoreInstance->gameObject() : nullptr);
    // DestroyModel does not touch these two. Clearing `_weapon` also makes a later ShowWeapon of
    // the same weapon build it anew instead of taking the early return for a weapon already
    // standing.
    _weaponStoreInstance = nullptr;
    _weapon = nullptr;
    // ShowBulletSkin calls this first, so the lights are set for the kind about to be shown, even
    // when no weapon stood.
    Engine::SetActiveIfPresent(_sunLightBulletSkin.get(), true);
    Engine::SetActiveIfPresent(_sunLightWeapon.get(), false);
}

void UIRifleView::DestroyBulletSkinInstance() {
    if (_bulletStoreInstance || _bullet) DestroyModel(_bulletStoreInstance ? _bulletStoreInstance->gameObject() : nullptr);
    _bulletStoreInstance = nullptr;
    _bullet = nullptr;
    Engine::SetActiveIfPresent(_sunLightBulletSkin.get(), false);
    Engine::SetActiveIfPresent(_sunLightWeapon.get(), true);
}

void UIRifleView::MakeExtras(const std::vector<Engine::GameObject*>& templates, Engine::Transform* follow) {
    // A null first entry means no extras at all, whatever follows it; a null further down the list
    // is just skipped.
    if (templates.empty() || !templates.front() || !_turnTable) return;
    for (Engine::GameObject* extra : templates) {
        if (!extra) continue;
        // The mark counts anywhere in the name, not just at its start.
        const bool backdrop = extra->name().find("beijing_") != std::string::npos;
        Engine::Transform* parent = backdrop ? _turnTable->transform() : follow;
        Engine::GameObject* made = Engine::Instantiate(extra, parent);
        // Position alone is reset here; rotation and scale stay as instantiation left them.
        made->transform()->set_localPosition(Engine::Vector3::zero());
        _storeAdditionObject.emplace_back(made);
    }
}

// Needs a turntable: both callers check `_turnTable` before they get here. The preset may be null;
// the part views then have no effect beyond locking the turntable, as SetView by name finds no
// preset.
void UIRifleView::PlaceModel(Engine::Transform* model, RifleViewPreset* preset) {
    Engine::Transform* around = _turnTable->TurnAround();
    model->SetParent(around ? around : _turnTable->transform(), false);
    model->set_localPosition(Engine::Vector3::zero());
    model->set_localRotation(Engine::Quaternion::identity());
    _currentViewPreset = preset;
    if (preset) {
        // The view points stay put while the model turns.
        preset->transform()->SetParent(_turnTable->transform()->parent(), false);
        ResetLocal(preset->transform());
    }
}

void UIRifleView::ShowWeapon(WeaponDatas::WeaponData* weapon, bool) {
    DestroyBulletSkinInstance();
    if (weapon != _weapon.get()) _pendingWeapon = nullptr;
    if (!weapon) {
        // Called without asking whether a weapon stands, so a leftover preset and extras go as
        // well.
        DestroyModel(_weaponStoreInstance ? _weaponStoreInstance->gameObject() : nullptr);
        _weaponStoreInstance = nullptr;
        _weapon = nullptr;
        if (_turnTable) _turnTable->gameObject()->SetActive(false);
        HandOver(_weaponDownloadStatu.get(), static_cast<WeaponDatas::WeaponData*>(nullptr), &UIWeaponDownloadStatus::SetSelectedWeapon);
        return;
    }
    // The weapon already standing keeps its model, and the camera and turntable are left as they
    // are; its parts alone are reset, which drops a previewed part.
    if (weapon == _weapon.get()) {
        if (_weaponStoreInstance) _weaponStoreInstance->ResetParts();
        return;
    }
    DestroyModel(_weaponStoreInstance ? _weaponStoreInstance->gameObject() : nullptr);
    _weaponStoreInstance = nullptr;
    _weapon = nullptr;
    if (_turnTable) _turnTable->gameObject()->SetActive(false);
    Engine::GameObject* prefab = weapon->IsReady() ? weapon->PrefabStore() : nullptr;
    if (prefab && _turnTable) {
        // Set before UpdateData below, which passes `_weapon` on to the store.
        _weapon = weapon;
        Engine::GameObject* made = Engine::Instantiate(prefab);
        auto* store = made->GetComponent<WeaponStore>();
        if (!store) {
            // The weapon is not made pending here: it is ready, so Update would build it, fail and
            // log again in every frame.
            Engine::Debug::LogError("UIRifleView: the store model of " + weapon->Name() + " has no WeaponStore", this);
            Engine::DestroyImmediate(made);
            _weapon = nullptr;
        } else {
            _weaponStoreInstance = store;
            store->SetShowMaxPart(!weapon->Owend());
            MakeExtras(weapon->AdditionalPrefabStore(), store->Body() ? store->Body() : store->transform());
            PlaceModel(store->transform(), store->ViewPreset());
            UpdateData();
            if (store->RoPosition()) _turnTable->SetRoPosition(store->RoPosition());
            _turnTable->gameObject()->SetActive(true);
            _turnTable->ResetRotation();
        }
    } else {
        // `_weapon` is null at this point, so a weapon is either standing or awaited, not both.
        // Update polls it from the next frame on.
        _pendingWeapon = weapon;
        weapon->Request();
    }
    // Has to follow PlaceModel, which sets the preset this call looks in. It locks the turntable,
    // and that lock makes Update fly the camera to the base view and unlock on arrival.
    SetView(std::string());
    HandOver(_weaponDownloadStatu.get(), weapon, &UIWeaponDownloadStatus::SetSelectedWeapon);
}

// Follows the same course as ShowWeapon, but a bullet skin has no parts to fit, so there is no
// UpdateData step and showing the same one again does nothing.
void UIRifleView::ShowBulletSkin(WeaponDatas::BulletSkinData* bullet, bool) {
    DestroyWeaponInstance();
    if (bullet != _bullet.get()) _pendingBullet = nullptr;
    if (!bullet) {
        DestroyModel(_bulletStoreInstance ? _bulletStoreInstance->gameObject() : nullptr);
        _bulletStoreInstance = nullptr;
        _bullet = nullptr;
        if (_turnTable) _turnTable->gameObject()->SetActive(false);
        HandOver(_bulletDownloadStatu.get(), static_cast<WeaponDatas::BulletSkinData*>(nullptr),
                 &BulletSkin::UIBulletDownloadStatus::SetSelectedBulletSkin);
        return;
    }
    if (bullet == _bullet.get()) return;
    DestroyModel(_bulletStoreInstance ? _bulletStoreInstance->gameObject() : nullptr);
    _bulletStoreInstance = nullptr;
    _bullet = nullptr;
    if (_turnTable) _turnTable->gameObject()->SetActive(false);
    Engine::GameObject* prefab = bullet->IsReady() ? bullet->StorePrefab() : nullptr;
    if (prefab && _turnTable) {
        Engine::GameObject* made = Engine::Instantiate(prefab);
        auto* store = made->GetComponent<BulletSkinStore>();
        if (!store) {
            Engine::Debug::LogError("UIRifleView: the store model of " + bullet->Name() + " has no BulletSkinStore", this);
            Engine::DestroyImmediate(made);
        } else {
            // Set once the store component is found, so the failure branch above has nothing to
            // undo.
            _bullet = bullet;
            _bulletStoreInstance = store;
            MakeExtras(bullet->AdditionalPrefabStore(), store->ParticleSlot() ? store->ParticleSlot() : store->transform());
            PlaceModel(store->transform(), store->ViewPreset());
            _turnTable->gameObject()->SetActive(true);
            _turnTable->ResetRotation();
        }
    } else {
        _pendingBullet = bullet;
        bullet->Request();
    }
    SetView(std::string());
    HandOver(_bulletDownloadStatu.get(), bullet, &BulletSkin::UIBulletDownloadStatus::SetSelectedBulletSkin);
}

void UIRifleView::UpdateData() {
    if (_weaponStoreInstance) _weaponStoreInstance->SetData(_weapon.get());
}

// Ignored while a bullet skin stands, since its preset would otherwise answer to weapon part
// names.
void UIRifleView::SetPartPreview(const std::string& partName) {
    if (_weaponStoreInstance) SetView(partName);
}

// SetView locks the turntable, so the unlocking must come after it. With both flags off the finger
// turns the model at once, while Update still glides the camera because CanRo is off.
void UIRifleView::SetBulletSkinView() {
    SetView("BulletSkinView");
    if (!_turnTable) return;
    _turnTable->SetCanRo(false);
    _turnTable->SetLock(false);
    if (_turnTable->TurnAround()) ResetLocal(_turnTable->TurnAround());
}

void UIRifleView::SwitchToMainCamera() {
    ActivateOnly(_cameras, _camera.get());
    // No fixed angle also means unlocked.
    if (_turnTable) _turnTable->SetFixedAngle(std::nullopt);
}

void UIRifleView::SetView(const std::string& partName) {
    // Locks even without a preset. The lock stops the finger from turning the model and keeps
    // Update gliding until the base view is reached.
    if (_turnTable) _turnTable->SetLock(true);
    if (!_currentViewPreset) return;
    SetView(ViewFor(*_currentViewPreset, partName));
}

void UIRifleView::SetView(Engine::Transform* view) {
    Engine::Transform* ammo = _currentViewPreset ? _currentViewPreset->AmmoView() : nullptr;
    // `_preView` is the view the camera last arrived at and is null while it travels. Leaving for
    // the ammunition view and turning back before arrival therefore gathers nothing, as the
    // cartridges were not laid out yet.
    if (ammo && view != ammo && _preView.get() == ammo) {
        _currentViewPreset->RunAmmoTweenerBackward();
        StartCoroutine(DelayHideAmmoGameObject());
    }
    _targetView = view;
    _preView = nullptr;
    EnableCurrentView();
}

// Runs after `_targetView` is set. If the target is not one of the preset's own points, such as
// the `_baseView` fallback, all of the preset's points go inactive.
void UIRifleView::EnableCurrentView() {
    if (!_currentViewPreset) return;
    for (Engine::Transform* point : _currentViewPreset->AllViews())
        if (point) Engine::SetActiveIfPresent(point->gameObject(), point == _targetView.get());
}

void UIRifleView::SetAmmoSlotsActive(bool active) {
    // Also covers a weapon that was removed during the wait in DelayHideAmmoGameObject.
    if (!_weaponStoreInstance) return;
    for (Engine::Transform* slot : _weaponStoreInstance->GetSlot("Ammo")) Engine::SetActiveIfPresent(slot->gameObject(), active);
}

Engine::IEnumerator UIRifleView::DelayHideAmmoGameObject() {
    co_yield Engine::WaitForSeconds{0.1f};
    SetAmmoSlotsActive(false);
}

void UIRifleView::Update() {
    if (_pendingWeapon && _pendingWeapon->IsReady()) {
        WeaponDatas::WeaponData* weapon = _pendingWeapon.get();
        // Cleared before the call because ShowWeapon may set it again; clearing it afterwards
        // would lose that request.
        _pendingWeapon = nullptr;
        ShowWeapon(weapon, false);
    }
    if (_pendingBullet && _pendingBullet->IsReady()) {
        WeaponDatas::BulletSkinData* bullet = _pendingBullet.get();
        _pendingBullet = nullptr;
        ShowBulletSkin(bullet, false);
    }
    if (!_targetView) _targetView = _baseView;
    if (!_turnTable || !_camera || !_targetView) return;
    // The camera moves while the turntable is locked or in free mode. Coming back from the scope,
    // for example, Lock is on and the glide runs each frame; on arrival Lock goes off and CanRo
    // on, and from the next frame Update stops here.
    if (!_turnTable->Lock() && _turnTable->CanRo()) return;
    // True means arrived. `_velocity` carries the motion from one frame to the next, so it must
    // not be reset in between.
    if (!GlideTowards(*_camera->transform(), *_targetView, _lookSpeed, _moveTime, _velocity)) return;
    if (RifleViewPreset* preset = _currentViewPreset.get()) {
        if (_targetView.get() == preset->BaseView()) {
            _turnTable->SetLock(false);
            // A part view stays locked after arrival, so this block is reached again each frame;
            // the `_preView` test in the next branch makes the cartridges be laid out once per
            // arrival.
            _turnTable->SetCanRo(true);
        } else if (_targetView.get() == preset->AmmoView() && _preView.get() != _targetView.get()) {
            SetAmmoSlotsActive(true);
            preset->RunAmmoTweenerForward();
        }
    }
    _preView = _targetView;
}

void UIRifleView::ShowUpgradeFeedback(const std::string& partName) {
    if (!gameObject()->activeInHierarchy() || !_weaponStoreInstance || !_weapon) return;
    std::vector<Engine::Ref<Engine::Transform>> slots;
    // Collected before SetPart changes the weapon and held as references, so the coroutine can
    // skip a slot that is gone by the time it wakes.
    for (Engine::Transform* slot : _weaponStoreInstance->GetSlot(partName)) slots.emplace_back(slot);
    // Reads the upgrade parameters as they stand now, so an upgrade must be applied to the weapon
    // before this call.
    _weaponStoreInstance->SetPart(partName, _weapon->UpgradeParams().GetPrefabForPart(partName));
    StartCoroutine(DoUpgradeFeedback(std::move(slots)));
}

void UIRifleView::GlowWholeWeapon() {
    for (WeaponParts part : GlowingParts()) ShowUpgradeFeedback(std::string(PartName(part)));
}

// Takes the list by value: the coroutine outlives its caller, and a reference to the caller's list
// would dangle after the wait.
Engine::IEnumerator UIRifleView::DoUpgradeFeedback(std::vector<Engine::Ref<Engine::Transform>> slots) {
    co_yield Engine::WaitForSeconds{0.3f};
    if (!_upgradeFeedback) co_return;
    for (const auto& slot : slots) {
        if (!slot) continue;
        // Spawned at the slot's world pose without a parent, so it does not turn with the model.
        // It appears 0.3 s after the upgrade and is gone about 3.3 s after it.
        Engine::GameObject* effect = Engine::Instantiate(_upgradeFeedback.get(), slot->position(), slot->rotation());
        Engine::Destroy(effect, 3.0f);
    }
}

std::vector<Engine::Material*> UIRifleView::GetPartMaterials(std::string_view partName) const {
    std::vector<Engine::Material*> materials;
    // Empty without a weapon, so ResetGlows does nothing while a bullet skin stands.
    if (!_weaponStoreInstance) return materials;
    for (Engine::Transform* slot : _weaponStoreInstance->GetSlot(partName))
        for (Engine::Renderer* renderer : slot->gameObject()->GetComponentsInChildren<Engine::Renderer>())
            if (Engine::Material* material = renderer->material()) materials.push_back(material);
    return materials;
}

void UIRifleView::ResetGlows() {
    for (WeaponParts part : GlowingParts())
        for (Engine::Material* material : GetPartMaterials(PartName(part)))
            material->SetColor("_emission", Engine::Color(0, 0, 0, 0));
}

// Free rotation by double tap.
void UIRifleView::OnTouchClick() {
    UIScreen* current = _menus ? _menus->CurrentScreen() : nullptr;
    if (!current || (current != _asenalScreen.get() && current != _myWeaponScreen.get())) return;
    const float now = Engine::Time::realtimeSinceStartup();
    if (touchCount == 0) {
        lastTouchTime = now;
        touchCount = 1;
        return;
    }
    // With a delay of 0.8, taps at 10.0 and 10.5 make a pair and switch the mode. Taps at 10.0 and
    // 11.0 do not: the count falls to 0 and rises to 1, so the second tap opens a new pair that
    // one at 11.4 completes.
    if (now - lastTouchTime > _touchDelay) touchCount = 0;
    ++touchCount;
    lastTouchTime = now;
    if (touchCount < 2 || !_turnTable) return;
    // The pages are authored as plain behaviours, so the interface is found by a cast; a page that
    // is inactive or lacks it is passed over.
    auto pageInFront = [this]() -> IWeaponTipPage* {
        for (Engine::Behaviour* page : {_arsenalObject.get(), _myWeaponObject.get()})
            if (page && page->isActiveAndEnabled())
                if (auto* tipPage = dynamic_cast<IWeaponTipPage*>(page)) return tipPage;
        return nullptr;
    };
    RifleViewPreset* preset = _currentViewPreset.get();
    if (_turnTable->CanRo()) {
        _turnTable->SetCanRo(false);
        // This overload takes a view point and, unlike the one by name, does not lock the
        // turntable.
        SetView(preset && preset->WholeWatchView() ? preset->WholeWatchView() : _baseView.get());
        if (IWeaponTipPage* page = pageInFront()) page->ShowWeaponTipText(false);
        _turnTable->SetLock(false);
    } else {
        _turnTable->SetCanRo(true);
        if (IWeaponTipPage* page = pageInFront()) page->ShowWeaponTipText(true);
        // With CanRo on again, Update would return early if the lock were off, and the camera
        // would stay at the whole view. Arrival at the preset's base view releases it.
        _turnTable->SetLock(true);
        SetView(preset && preset->BaseView() ? preset->BaseView() : _baseView.get());
    }
    // In both directions the model snaps back to its unturned pose at once, while the camera
    // glides.
    if (Engine::Transform* around = _turnTable->TurnAround()) {
        around->set_localPosition({0, 0, 0});
        around->set_localRotation(Engine::Quaternion::identity());
        around->set_localScale({1, 1, 1});
    }
    // A quick third tap thus starts a new pair instead of switching straight back.
    touchCount = 0;
}

}  // namespace Kestrova::UI::Menus
