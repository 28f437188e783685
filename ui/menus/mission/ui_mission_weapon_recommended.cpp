/*
 * Fills the comparer rows for the selected weapon and level. The subscriptions made in Awake and
 * the delayed coroutine from OnEnable all end in Refresh, which raises a flag that the next Update
 * uses up to recount the visible rows.
 */
#include "ui/menus/mission/ui_mission_weapon_recommended.hpp"

#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "ui/menus/weapon/ui_weapon_info_recommended.hpp"

namespace Kestrova::UI::Menus::Mission {

void UIMissionWeaponRecommended::Awake() {
    User::Profile* profile = App::User();
    if (!profile) return;
    // The new weapon is stored first because Refresh reads _selectWeapon, not the profile.
    _connections.push_back(profile->SelectedWeaponChanged.Subscribe([this](WeaponDatas::WeaponData*, WeaponDatas::WeaponData* weapon) {
        _selectWeapon = weapon;
        Refresh();
    }));
    _connections.push_back(profile->Inventory().ItemUpgradeChanged.Subscribe(
        [this](ItemData* item, const std::string&, int32_t, int32_t) {
            // The null test matters: without it a null item would match an empty _selectWeapon.
            if (item && item == static_cast<ItemData*>(_selectWeapon.get())) Refresh();
        }));
    _connections.push_back(App::OnSelectedLevelChanged().Subscribe([this] { Refresh(); }));
}

void UIMissionWeaponRecommended::OnEnable() {
    if (User::Profile* profile = App::User()) _selectWeapon = profile->SelectedWeapon();
    StartCoroutine(RefreshNextFrame());
}

Engine::IEnumerator UIMissionWeaponRecommended::RefreshNextFrame() {
    co_yield Engine::NextFrame{};
    Refresh();
}

void UIMissionWeaponRecommended::OnDestroy() { _connections.clear(); }

void UIMissionWeaponRecommended::Refresh() {
    // Raised before the early return, so the rows are recounted even when a missing weapon or
    // level leaves them as they were.
    _missionScrollChanged = true;
    LevelData* level = App::SelectedLevel();
    WeaponDatas::WeaponData* weapon = _selectWeapon.get();
    if (!weapon || !level) return;
    User::Profile* profile = App::User();
    Weapon::UIWeaponInfoRecommended::UpdateInfoGrid(
        _paramsRoot.get(), weapon->UpgradeParams(), level->WeaponRequirements(), level->AllowedWeaponCategories(),
        nullptr, *weapon, profile && profile->IsUpgradeRequired(), App::BlockUseWeaponTiers() && level->IsProgressLevel(),
        profile ? profile->CurrentProgressTier() : 1);
    if (_regionPos && _paramsRoot) _paramsRoot->set_localPosition(_regionPos->localPosition());
}

void UIMissionWeaponRecommended::Update() {
    if (!_missionScrollView || !_missionScrollChanged) return;
    int visible = 0;
    if (_paramsRoot)
        for (int i = 0; i < _paramsRoot->childCount(); ++i)
            if (_paramsRoot->GetChild(i)->gameObject()->activeInHierarchy()) ++visible;
    // Four visible rows leave scrolling off, a fifth turns it on. Rows under an inactive parent
    // count as hidden.
    _missionScrollView->set_enabled(visible > 4);
    _missionScrollChanged = false;
}

}  // namespace Kestrova::UI::Menus::Mission
