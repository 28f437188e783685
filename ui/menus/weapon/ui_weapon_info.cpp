/*
 * Fills the weapon panel from the shown weapon, the previewed part and the full-upgrade flag. The
 * setters store a value and call UpdateUI only when it differs, and the profile's events reach the
 * same UpdateUI, which rebuilds the whole content each time. The subscriptions are made in Awake
 * and last until OnDestroy, so the panel also follows the profile while it is disabled.
 */
#include "ui/menus/weapon/ui_weapon_info.hpp"

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"

namespace Kestrova::UI::Menus::Weapon {

void UIWeaponInfo::SetSelectedWeapon(WeaponDatas::WeaponData* weapon) {
    if (weapon == _selectedWeapon.get()) return;
    _selectedWeapon = weapon;
    UpdateUI();
}

// An empty name means that no part is previewed.
void UIWeaponInfo::SetSelectedUpgradePartName(const std::string& name) {
    if (name == _selectedUpgradePartName) return;
    _selectedUpgradePartName = name;
    UpdateUI();
}

void UIWeaponInfo::SetShowMissionRecommended(bool value) {
    if (value == _showMissionRecommended) return;
    _showMissionRecommended = value;
    UpdateUI();
}

void UIWeaponInfo::SetShowMaxUpgrades(bool value) {
    if (value == _showMaxUpgrades) return;
    _showMaxUpgrades = value;
    UpdateUI();
}

bool UIWeaponInfo::NowType() const {
    App* hub = App::Instance();
    return hub && hub->RecommendSliderType();
}

void UIWeaponInfo::SetNowType(bool value) {
    // The flag lives in the hub, not in the panel; without a hub the call changes nothing and
    // NowType reads false.
    App* hub = App::Instance();
    if (!hub || hub->RecommendSliderType() == value) return;
    hub->SetRecommendSliderType(value);
    UpdateUI();
}

const std::vector<Engine::Ref<UIWeaponInfoParam>>& UIWeaponInfo::WeaponParams() {
    // Searches the children once at most. The flag keeps a panel that has no rows from searching
    // again at every refresh.
    if (_weaponParams.empty() && !_paramsCollected) {
        for (UIWeaponInfoParam* row : GetComponentsInChildren<UIWeaponInfoParam>(true)) _weaponParams.emplace_back(row);
    }
    _paramsCollected = true;
    return _weaponParams;
}

bool UIWeaponInfo::CanShowDifference() const {
    LevelData* level = App::SelectedLevel();
    return level && (level->LevelType() == LevelData::Type::Normal || level->LevelType() == LevelData::Type::Special);
}

void UIWeaponInfo::Awake() {
    UIWindow::Awake();
    User::Profile* profile = App::User();
    if (!profile) return;
    _connections.push_back(profile->Inventory().ItemUpgradeChanged.Subscribe(
        [this](ItemData* item, const std::string&, int32_t, int32_t) {
            // The event covers the whole inventory, so upgrades of items other than the shown
            // weapon are filtered out.
            if (item && item == static_cast<ItemData*>(_selectedWeapon.get())) UpdateUI();
        }));
    _connections.push_back(profile->SelectedWeaponChanged.Subscribe([this](WeaponDatas::WeaponData*, WeaponDatas::WeaponData* weapon) {
        // A null selection is taken over too, and UpdateUI then hides the content.
        _selectedWeapon = weapon;
        UpdateUI();
    }));
}

void UIWeaponInfo::OnEnable() {
    // A weapon already set through SetSelectedWeapon takes precedence over the profile's.
    if (!_selectedWeapon) {
        if (User::Profile* profile = App::User()) _selectedWeapon = profile->SelectedWeapon();
    }
    UpdateUI();
}

void UIWeaponInfo::OnDestroy() { _connections.clear(); }

void UIWeaponInfo::UpdateUI() {
    WeaponDatas::WeaponData* weapon = _selectedWeapon.get();
    if (!weapon) {
        if (_info) _info->SetActive(false);
        if (_recommend) _recommend->gameObject()->SetActive(false);
        return;
    }
    if (_recommend) {
        const bool show = _menu && _updateScreen && _menu->CurrentScreen() == _updateScreen.get() && CanShowDifference();
        // The part name is set before the grid is activated, so the grid has it by the time it
        // appears.
        if (show) _recommend->SetSelectedUpgreadePartName(_selectedUpgradePartName);
        _recommend->gameObject()->SetActive(show);
    }
    if (_weaponNameLabel) _weaponNameLabel->set_text(Engine::Localization::Get(weapon->Title()));
    const WeaponDatas::IParams& current = weapon->UpgradeParams();
    // Owned by this call alone. The rows clone the set in SetParams, so it may go at the end.
    std::unique_ptr<WeaponDatas::Params> preview;
    if (!_selectedUpgradePartName.empty()) preview = weapon->GetUpgradeParamsForPart(_selectedUpgradePartName, 1);
    const WeaponDatas::IParams* maxed = _showMaxUpgrades ? &weapon->MaxParams() : nullptr;
    if (_infoTitle) _infoTitle->set_text(Engine::Localization::Get(_showMaxUpgrades ? _maxKey : _upgradeKey));
    for (const auto& row : WeaponParams()) {
        if (!row) continue;
        // A row gets either the preview or the full-upgrade set, never both; a previewed part wins
        // over _showMaxUpgrades.
        if (_selectedUpgradePartName.empty()) {
            row->SetParamsColor(Engine::Color::white());
            row->SetParams(&current, nullptr, maxed);
        } else {
            row->SetParams(&current, preview.get(), nullptr);
        }
    }
    // Shown last, once the title and rows hold the new weapon's values.
    if (_info) _info->SetActive(true);
}

}  // namespace Kestrova::UI::Menus::Weapon
