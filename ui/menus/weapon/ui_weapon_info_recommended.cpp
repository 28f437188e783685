/*
 * Fills the rows that compare the chosen weapon with the selected level. Profile, upgrade and
 * level events all lead to UpdateUI, which gathers the inputs and hands them to the static
 * UpdateInfoGrid. The weapon is cached in _selectedWeapon, which the profile event sets and
 * OnEnable reads again, while the part name decides whether an upgrade preview is added.
 */
#include "ui/menus/weapon/ui_weapon_info_recommended.hpp"

#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "ui/menus/weapon/ui_weapon_comparers.hpp"

namespace Kestrova::UI::Menus::Weapon {

void UIWeaponInfoRecommended::SetSelectedUpgreadePartName(const std::string& name) {
    // An unchanged name skips the refill. An empty name is valid and turns the preview off.
    if (name == _selectedUpgradePartName) return;
    _selectedUpgradePartName = name;
    UpdateUI();
}

bool UIWeaponInfoRecommended::CanShowDifference() const { return _selectedWeapon && App::SelectedLevel(); }

void UIWeaponInfoRecommended::Awake() {
    User::Profile* profile = App::User();
    // Without a profile none of the three subscriptions is made, not even the level one, so the
    // grid then refreshes only on enable or by direct calls.
    if (!profile) return;
    _connections.push_back(profile->SelectedWeaponChanged.Subscribe([this](WeaponDatas::WeaponData*, WeaponDatas::WeaponData* weapon) {
        _selectedWeapon = weapon;
        UpdateUI();
    }));
    _connections.push_back(profile->Inventory().ItemUpgradeChanged.Subscribe(
        [this](ItemData* item, const std::string&, int32_t, int32_t) {
            // Both sides are compared as ItemData pointers; testing item first keeps a null item
            // from matching an empty selection.
            if (item && item == static_cast<ItemData*>(_selectedWeapon.get())) UpdateUI();
        }));
    _connections.push_back(App::OnSelectedLevelChanged().Subscribe([this] { UpdateUI(); }));
}

void UIWeaponInfoRecommended::OnEnable() {
    if (User::Profile* profile = App::User()) _selectedWeapon = profile->SelectedWeapon();
    StartCoroutine(RefreshNextFrame());
}

Engine::IEnumerator UIWeaponInfoRecommended::RefreshNextFrame() {
    co_yield Engine::NextFrame{};
    UpdateUI();
}

void UIWeaponInfoRecommended::OnDestroy() { _connections.clear(); }

void UIWeaponInfoRecommended::UpdateUI() {
    LevelData* level = App::SelectedLevel();
    WeaponDatas::WeaponData* weapon = _selectedWeapon.get();
    if (!weapon || !level) return;
    User::Profile* profile = App::User();
    std::unique_ptr<WeaponDatas::Params> preview;
    // Owned here and freed when UpdateUI returns, so the raw pointer given to the grid is valid
    // only during that call. Null means no preview.
    if (!_selectedUpgradePartName.empty()) preview = weapon->GetUpgradeParamsForPart(_selectedUpgradePartName, 1);
    UpdateInfoGrid(_paramsRoot ? _paramsRoot.get() : transform(), weapon->UpgradeParams(), level->WeaponRequirements(),
                   level->AllowedWeaponCategories(), preview.get(), *weapon, profile && profile->IsUpgradeRequired(),
                   App::BlockUseWeaponTiers() && level->IsProgressLevel(), profile ? profile->CurrentProgressTier() : 1);
}

void UIWeaponInfoRecommended::UpdateInfoGrid(Engine::Transform* root, const WeaponDatas::IParams& currentParams,
                                             const WeaponDatas::IParams& weaponRequirements,
                                             const std::vector<WeaponDatas::Category>& allowedCategories,
                                             const WeaponDatas::IParams* upgradedParams,
                                             const WeaponDatas::WeaponData& selectedWeapon, bool blockProgress,
                                             bool shouldShowMaxTier, int maxTier) {
    if (!root) return;
    UIWeaponInfoComparer* last = nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::GameObject* row = root->GetChild(i)->gameObject();
        for (auto* param : row->GetComponents<UIWeaponInfoParamComparer>())
            param->SetParams(&currentParams, &weaponRequirements, blockProgress, upgradedParams);
        for (auto* category : row->GetComponents<UIWeaponInfoComparer>()) {
            category->SetParams(selectedWeapon.WeaponCatagory(), allowedCategories, blockProgress);
            // Each flag is cleared here and one is set after the loop, since the last shown row is
            // not known until all are filled. With three category rows and the third inactive, the
            // second is marked last.
            category->SetIsLast(false);
            // The joint goes between shown rows, so the last one shown ends the list.
            if (row->activeSelf()) last = category;
        }
        for (auto* tier : row->GetComponents<UIWeaponTierComparer>()) {
            // When tiers do not apply, the row is hidden and Setup is not called.
            row->SetActive(shouldShowMaxTier);
            if (shouldShowMaxTier) tier->Setup(selectedWeapon.IsTierUsabe(), maxTier);
        }
    }
    if (last) last->SetIsLast(true);
}

}  // namespace Kestrova::UI::Menus::Weapon
