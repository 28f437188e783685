/*
 * Keeps the tabs, 3D view, statistics panel and buy panel in step with one weapon and one selected
 * part name. Tab clicks, inventory changes and buy panel updates all end in UpdateUI, which
 * redraws from the current state and can be run repeatedly. UpdateBestPart has to run before it,
 * because the tab markers compare against _bestPartName. After a risen level,
 * _currentBuyPanelDelay and _showingBuyPanel carry the pause of the buying area from the inventory
 * handler through ShowBuyPanel to DelayedBuyPanel. Subscriptions last from Awake to OnDestroy, so
 * events also arrive while the window is closed.
 */
#include "ui/menus/upgrades/ui_upgrades.hpp"

#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "ui/menus/arsenal/weapon_strip.hpp"

namespace Kestrova::UI::Menus {

using WeaponDatas::UpgradablePart;
using WeaponDatas::WeaponData;

namespace {
User::Profile* Profile() { return App::Instance() ? App::User() : nullptr; }
LevelData* RegionsSelectedLevel() {
    User::Profile* profile = Profile();
    return profile ? profile->Regions().SelectedLevel() : nullptr;
}
Engine::Tween* TweenOf(Engine::GameObject* object) { return object ? object->GetComponent<Engine::Tween>() : nullptr; }
}  // namespace

void UIUpgrades::SetSelectedPartName(const std::string& name) {
    // UpdateUI turns on the tab of the selected part, and that tab can report back here through
    // ToggleValueChanged. Returning on an unchanged name ends that loop.
    if (name == _selectedPartName) return;
    _selectedPartName = name;
    // Without a weapon the name is only remembered for a later refresh.
    if (!_selectWeapon) return;
    if (_rifleView) _rifleView->SetPartPreview(name);
    Engine::SetActiveIfPresent(_buyAreasParent.get(), false);
    UpdateUI();
}

void UIUpgrades::SetShowMissionRecommended(bool value) {
    if (value == _showMissionRecommended) return;
    _showMissionRecommended = value;
    UpdateUI();
}

void UIUpgrades::Awake() {
    UIWindow::Awake();
    if (User::Profile* profile = Profile()) {
        _connections.push_back(profile->Inventory().ItemUpgradeChanged.Subscribe(
            [this](ItemData* item, const std::string& name, int32_t oldValue, int32_t newValue) {
                OnInventoryUpgradeChanged(item, name, oldValue, newValue);
            }));
        _connections.push_back(profile->SelectedWeaponChanged.Subscribe(
            [this](WeaponData* oldWeapon, WeaponData* newWeapon) { OnWeaponChanged(oldWeapon, newWeapon); }));
    }
    if (_buyPanel) _connections.push_back(_buyPanel->Updated.Subscribe([this] { OnBuyPanelUpdated(); }));
    // The layout's value-change bindings of the tabs.
    for (const auto& tab : _upgradePartName)
        _connections.push_back(Arsenal::Strip::WatchCell<UIUpgradePartName>(
            tab.get(), [this](UIUpgradePartName* changed) { ToggleValueChanged(changed); }));
}

void UIUpgrades::OnEnable() {
    Engine::SetActiveIfPresent(_mask.get(), true);
    // A stopped DelayedBuyPanel never reaches the line that clears _showingBuyPanel, so the flag
    // is reset just below. Left set, it would make ShowBuyPanel return early on later calls.
    StopAllCoroutines();
    Engine::SetActiveIfPresent(_buyAreasParent.get(), true);
    _showingBuyPanel = false;
    UpdateBestPart();
    // A best part replaces the part selected at the last opening; without one, the earlier
    // selection stays.
    if (!_bestPartName.empty()) _selectedPartName = _bestPartName;
    WeaponData* weapon = _selectWeapon.get();
    if (_rifleView) _rifleView->ShowWeapon(weapon, false);
    if (_weaponInfo) _weaponInfo->SetSelectedWeapon(weapon);
    UpdateUI();
    // Tabs for parts this weapon does not have are hidden.
    if (weapon)
        for (const auto& tab : _upgradePartName)
            if (tab) tab->gameObject()->SetActive(weapon->GetPartUpgrade(tab->PartName()) != nullptr);
    _rectScrollCenter = _weaponsScroll ? _weaponsScroll->gameObject()->GetComponent<UIScrollToMiddle>() : nullptr;
    if (_rectScrollCenter) _rectScrollCenter->UpgradeChoiceMove = [this](int index) { OnToggleUpgradeOn(index); };
}

void UIUpgrades::UpdateBestPart() {
    _bestPartName.clear();
    WeaponData* weapon = _selectWeapon.get();
    if (!weapon) return;
    LevelData* regionLevel = RegionsSelectedLevel();
    LevelData* selected = App::Instance() ? App::SelectedLevel() : nullptr;
    // The App's selected level decides whether to look for a part, but the region's selected level
    // supplies the requirements that choose it. A part with neither a soft nor a hard currency
    // cost is not taken.
    if (regionLevel && selected && !selected->HasRecommendedWeaponParams(weapon->MaxParams()))
        if (UpgradablePart* part = weapon->GetBestPartUpgrade(&regionLevel->WeaponRequirements()))
            if (part->SoftCurrencyCost() || part->HardCurrencyCost()) _bestPartName = part->PartName();
    // Only the preview moves to the best part here. Changing _selectedPartName is left to OnEnable
    // and OnInventoryUpgradeChanged.
    if (!_bestPartName.empty()) {
        if (_rifleView) _rifleView->SetPartPreview(_bestPartName);
        return;
    }
    if (_selectedPartName.empty()) _selectedPartName = "Body";
    if (_rifleView) _rifleView->SetPartPreview(_selectedPartName);
}

void UIUpgrades::SetMarkers(UIUpgradePartName& tab, WeaponData& weapon, LevelData* regionLevel) const {
    // Without a region level the recommended marker keeps its last state, while the order marker
    // below is still refreshed.
    if (regionLevel)
        tab.SetRecommended(tab.PartName() == _bestPartName && regionLevel->HasRecommendedWeaponParams(weapon.UpgradeParams()));
    Hub::IStoreManager* store = App::Instance() ? App::Store() : nullptr;
    const auto order = store ? store->GetPendingOrderForItem(weapon.GetPartUpgrade(tab.PartName())) : nullptr;
    tab.SetOrderReady(order && order->IsReady());
}

void UIUpgrades::BindBuyPanel(UpgradablePart* part, int32_t levelNum) {
    if (!_buyPanel) return;
    _buyPanel->SetUpgradeLevelNum(levelNum);
    // The panel ignores a rebinding of the same part, but a risen level changes what it can offer.
    if (_buyPanel->Item() == part && std::exchange(_rereadBuyPanel, false)) _buyPanel->Refresh();
    else _buyPanel->SetItem(part);
    // For a different part the condition stops before the exchange, so the flag is cleared here.
    // For the same part the exchange clears it before Refresh, so an Updated event raised during
    // Refresh would not cause a second one.
    _rereadBuyPanel = false;
}

void UIUpgrades::UpdateUI() {
    // Events can arrive while the window is closed; OnEnable draws the current state when it opens
    // again.
    if (!gameObject()->activeInHierarchy()) return;
    WeaponData* weapon = _selectWeapon.get();
    LevelData* regionLevel = RegionsSelectedLevel();
    if (_selectedPartName.empty() || !weapon) {
        if (_weaponInfo) {
            _weaponInfo->SetSelectedUpgradePartName(std::string());
            _weaponInfo->SetShowMissionRecommended(_showMissionRecommended);
            _weaponInfo->SetShowMaxUpgrades(false);
        }
        if (_rifleView) _rifleView->ResetView();
        Engine::SetActiveIfPresent(_buyAreasParent.get(), false);
        Engine::SetActiveIfPresent(_isMaxObject.get(), false);
        if (!_upgradePartName.empty() && _upgradePartName.front()) _upgradePartName.front()->SetValue(true);
        if (weapon)
            for (const auto& tab : _upgradePartName)
                if (tab) SetMarkers(*tab, *weapon, regionLevel);
        return;
    }
    if (_weaponInfo) {
        _weaponInfo->SetSelectedUpgradePartName(_selectedPartName);
        _weaponInfo->SetShowMissionRecommended(true);
        _weaponInfo->SetShowMaxUpgrades(false);
    }
    UpgradablePart* part = weapon->GetPartUpgrade(_selectedPartName);
    // The weapon lacks this part, so there is nothing to sell and the tabs stay as they were.
    if (!part) {
        Engine::SetActiveIfPresent(_buyAreasParent.get(), false);
        return;
    }
    for (const auto& tab : _upgradePartName) {
        if (!tab) continue;
        if (tab->PartName() == _selectedPartName) tab->SetValue(true);
        SetMarkers(*tab, *weapon, regionLevel);
        tab->ShowLevel(true);
        tab->ShowColor();
    }
    // The stored value counts from zero and the title names the level for sale: a stored 0 is
    // level 1 on the stars, so the title shows 2.
    const int32_t levelNum = weapon->Upgrades().Get(_selectedPartName) + 2;
    if (_buyAreaTitleLabel) _buyAreaTitleLabel->set_text(Engine::Localization::Format(_buyAreaTitleText, {levelNum}));
    BindBuyPanel(part, levelNum);

    Hub::IStoreManager* store = App::Instance() ? App::Store() : nullptr;
    const auto order = store ? store->GetPendingOrderForItem(part) : nullptr;
    // Countdown and delivered exclude each other through IsReady. An order that is not ready and
    // has a zero delivery time shows neither.
    const bool countdown = order && part->DeliveryTime().count() != 0 && !order->IsReady();
    const bool delivered = order && order->IsReady();
    Engine::SetActiveIfPresent(_deliveryTimeObject.get(), countdown);
    Engine::SetActiveIfPresent(_orderDeliveryedObject.get(), delivered);
    if (_buyAreaTitleLabel) _buyAreaTitleLabel->gameObject()->SetActive(!countdown && delivered);
    Engine::SetActiveIfPresent(_dliveryGroupObject.get(), countdown || delivered);

    if (_buyPanel && _buyPanel->EnabledOptions() != Buy::UIBuyPanel::None) ShowBuyPanel();
    else Engine::SetActiveIfPresent(_buyAreasParent.get(), false);
    Engine::SetActiveIfPresent(_isMaxObject.get(), !weapon->Upgrades().CanUpgrade(_selectedPartName, 1));
}

void UIUpgrades::ShowBuyPanel() {
    // While the delayed return is pending, further refreshes must not bring the buying area back
    // early.
    if (_showingBuyPanel) return;
    if (_currentBuyPanelDelay > 0) {
        Engine::SetActiveIfPresent(_buyAreasParent.get(), false);
        _showingBuyPanel = true;
        StartCoroutine(DelayedBuyPanel(_currentBuyPanelDelay));
        // The delay serves one pause only; the next call after it shows the area at once.
        _currentBuyPanelDelay = 0;
        return;
    }
    Engine::SetActiveIfPresent(_buyAreasParent.get(), true);
    if (Engine::Tween* tween = TweenOf(_buyAreasParent.get())) {
        // Rewinding first makes the animation play from its start even if it has already finished.
        tween->Rewind();
        tween->PlayForward();
    }
}

Engine::IEnumerator UIUpgrades::DelayedBuyPanel(float delay) {
    co_yield Engine::WaitForSeconds{delay};
    Engine::SetActiveIfPresent(_buyAreasParent.get(), true);
    if (Engine::Tween* tween = TweenOf(_buyAreasParent.get())) tween->PlayForward();
    _showingBuyPanel = false;
}

void UIUpgrades::OnInventoryUpgradeChanged(ItemData* item, const std::string& name, int32_t, int32_t) {
    WeaponData* weapon = _selectWeapon.get();
    if (!weapon || item != weapon) return;
    // This flag and the delay below are consumed inside UpdateUI, so both must be set before it is
    // called.
    _rereadBuyPanel = true;
    UpdateBestPart();
    _currentBuyPanelDelay = _buyPanelDelay;
    UpdateUI();
    if (_rifleView && _rifleView->isActiveAndEnabled()) {
        _rifleView->UpdateData();
        // UpdateBestPart may have turned the preview to the best part, so it is put back on the
        // selected one before the feedback plays.
        _rifleView->SetPartPreview(_selectedPartName);
        _rifleView->ShowUpgradeFeedback(name);
    }
    Framework::AudioSourceExtensions::PlayOneShot(gameObject()->GetComponent<Engine::AudioSource>(), &_upgradeSound);
    LevelData* regionLevel = RegionsSelectedLevel();
    // Moves the selection on to the next best part. If the buying area is still pausing,
    // ShowBuyPanel returns early for the new part and the running coroutine reveals it.
    if (_showMissionRecommended && regionLevel && !regionLevel->HasRecommendedWeaponParams(weapon->MaxParams()) &&
        !_bestPartName.empty())
        SetSelectedPartName(_bestPartName);
}

void UIUpgrades::ToggleValueChanged(UIUpgradePartName* toggle) {
    if (!toggle || !Arsenal::Strip::TurnedOnClick(toggle->Value(), _isfirstSound)) return;
    toggle->test();
    SetSelectedPartName(toggle->PartName());
}

void UIUpgrades::OnToggleUpgradeOn(int index) { Arsenal::Strip::TurnOnAt(_upgradePartName, index); }

void UIUpgrades::OnDisable() {
    UIWindow::OnDisable();
    // Tabs are switched off so that the next opening does not start with an old tab still on.
    for (const auto& tab : _upgradePartName)
        if (tab && tab->Value()) tab->SetValue(false);
    Engine::SetActiveIfPresent(_mask.get(), false);
    // The callback captures this window, so the scroll must not keep it while the window is
    // closed.
    if (_rectScrollCenter) _rectScrollCenter->UpgradeChoiceMove = nullptr;
    _isfirstSound = false;
}

// The subscribed handlers capture this window, so their connections must not outlive it.
void UIUpgrades::OnDestroy() { _connections.clear(); }

}  // namespace Kestrova::UI::Menus
