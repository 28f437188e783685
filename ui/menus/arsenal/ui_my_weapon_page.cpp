/*
 * Keeps one weapon choice in step across the cell strip, the scroller, the 3D view and the
 * buttons. Enabling builds the weapon list, fills the cells and then calls UpdateUI, which pushes
 * the choice out to all of them. A turned-on cell, a scroller move or a change of the profile's
 * weapon comes back through SetSelectWeapon, which calls UpdateUI again. That loop ends because
 * selecting the weapon already held does nothing.
 */
#include "ui/menus/arsenal/ui_my_weapon_page.hpp"

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"

namespace Kestrova::UI::Menus::Arsenal {

using WeaponDatas::WeaponData;

namespace {
// Asks for the user only once an App exists; callers take null as having no profile and carry on.
User::Profile* Profile() { return App::Instance() ? App::User() : nullptr; }
}  // namespace

void UIMyWeaponPage::SetSelectWeapon(WeaponData* weapon) {
    // Null gets past this check even when nothing is selected: it clears the choice, and UpdateUI
    // then picks a default.
    if (weapon && weapon == _selectWeapon.get()) return;
    _selectWeapon = weapon;
    UpdateUI();
}

void UIMyWeaponPage::AddCell(UIArsenalWeaponToggle* cell) {
    _cellConnections.push_back(Strip::WatchCell(cell, [this](UIArsenalWeaponToggle* changed) { ToggleBulletSkinOn(changed); }));
}

void UIMyWeaponPage::Awake() {
    UIWindow::Awake();
    if (User::Profile* profile = Profile()) {
        _connections.push_back(profile->SelectedWeaponChanged.Subscribe([this](WeaponData*, WeaponData* weapon) { SetSelectWeapon(weapon); }));
        _connections.push_back(profile->Inventory().ItemAmountChanged.Subscribe([this](ItemData* item, int32_t, int32_t) {
            if (dynamic_cast<WeaponData*>(item)) UpdateUI();
        }));
    }
    if (_equipBtn) _connections.push_back(_equipBtn->onClick.Subscribe([this] { Equip(); }));
    // Placed cells join the strip before Fill runs, so they are used first: with 2 placed and 5
    // weapons, Fill copies the template 3 times.
    Strip::CollectPlaced(_MyWeaponToggleList, _weaponSaleGrid.get(), [this](UIArsenalWeaponToggle* cell) { AddCell(cell); });
}

void UIMyWeaponPage::OnEnable() {
    Engine::SetActiveIfPresent(_mask.get(), true);
    // The list and the cells come before UpdateUI, which may fall back to the first listed weapon
    // and turns on the cell of the chosen one.
    CreateSaleList();
    SetWeaponInfo();
    UpdateUI();
}

void UIMyWeaponPage::CreateSaleList() {
    if (!_listMade) {
        // Set even without a profile. The later branch then starts from an empty list, where an
        // unowned weapon's position 1 exceeds the size 0, so only owned ones join.
        _listMade = true;
        if (User::Profile* profile = Profile())
            for (WeaponData* weapon : profile->AllWeapons())
                if (weapon && weapon->Owend()) _weaponShowList.push_back(weapon);
    } else if (User::Profile* profile = Profile()) {
        // The list only grows: weapons bought since the last build join in inventory order.
        std::vector<WeaponData*> owned;
        // A position within the list's size means the weapon is already listed, and it stays
        // whatever Owend says now. With {A, C} listed and B just bought, A and C pass at 1 and 2,
        // B passes as owned, and an unowned D at 3 is left out, giving {A, B, C}. The old list is
        // read throughout, so it is replaced only after the loop.
        for (WeaponData* weapon : profile->AllWeapons())
            if (weapon && (weapon->Owend() || Strip::PositionOf(_weaponShowList, weapon) <= static_cast<int>(_weaponShowList.size())))
                owned.push_back(weapon);
        _weaponShowList = std::move(owned);
    }
    Strip::Fill(_MyWeaponToggleList, _weaponItem.get(), _weaponSaleGrid.get(), _weaponShowList,
                [this](UIArsenalWeaponToggle* cell) { AddCell(cell); });
    if (_rectCenter) {
        _rectCenter->ResetChildPos();
        _rectCenter->WeaponChoiceMove = [this](int index) { OnToggleWeaponChanged(index); };
    }
}

void UIMyWeaponPage::SetWeaponInfo() {
    if (!_weaponInfo) return;
    _weaponInfo->SetSelectedUpgradePartName(std::string());
    _weaponInfo->SetShowMissionRecommended(false);
    _weaponInfo->SetShowMaxUpgrades(true);
}

void UIMyWeaponPage::UpdateUI() {
    // A hidden page skips the refresh; OnEnable does it on the next showing.
    if (!gameObject()->activeInHierarchy()) return;
    User::Profile* profile = Profile();
    if (!_selectWeapon) {
        WeaponData* selected = profile ? profile->SelectedWeapon() : nullptr;
        // The equipped weapon is the default, then the first listed one; null remains only when
        // there is neither.
        _selectWeapon = selected ? selected : (_weaponShowList.empty() ? nullptr : _weaponShowList.front());
    }
    WeaponData* weapon = _selectWeapon.get();
    if (!weapon) {
        if (_equipBtn) _equipBtn->gameObject()->SetActive(false);
        Engine::SetActiveIfPresent(_updateButton.get(), false);
        Engine::SetActiveIfPresent(_isMaxButton.get(), false);
        if (_weaponSaleGrid)
            for (UIArsenalWeaponToggle* cell : _weaponSaleGrid->gameObject()->GetComponentsInChildren<UIArsenalWeaponToggle>(true))
                cell->SetValue(false);
        return;
    }
    if (_myWeaponName) _myWeaponName->set_text(Engine::Localization::Get(weapon->Title()));
    if (_refleView) {
        _refleView->ShowWeapon(weapon, true);
        _refleView->SetPartPreview(std::string());
    }
    if (_weaponInfo) _weaponInfo->SetSelectedWeapon(weapon);
    // Turning the cell on can call back into SetSelectWeapon, which returns at once because
    // _selectWeapon already holds this weapon.
    Strip::SetOn(_MyWeaponToggleList, weapon);
    StartCoroutine(MoveToChoice());
    const bool owned = weapon->Owend();
    // An owned weapon shows either the upgrade button or the maxed mark, and one not owned shows
    // neither.
    const bool maxed = owned && weapon->IsAllMaxedOut();
    if (_equipBtn) _equipBtn->gameObject()->SetActive(owned && (!profile || profile->SelectedWeapon() != weapon));
    Engine::SetActiveIfPresent(_updateButton.get(), owned && !maxed);
    UpdateUpgradesArrived();
    Engine::SetActiveIfPresent(_isMaxButton.get(), maxed);
}

void UIMyWeaponPage::UpdateUpgradesArrived() {
    if (_upgradesArrived) _upgradesArrived->SetActive(UIArsenalWeaponToggle::HasArrivedUpgrade(_selectWeapon.get()));
}

Engine::IEnumerator UIMyWeaponPage::MoveToChoice() {
    co_await Engine::WaitForEndOfFrame{};
    // Both references are tested after the wait, since either may have gone by then. The third
    // weapon of the list gives Click(3), as positions count from 1.
    if (_rectCenter && _selectWeapon) _rectCenter->Click(Strip::PositionOf(_weaponShowList, _selectWeapon.get()));
}

void UIMyWeaponPage::ToggleBulletSkinOn(UIArsenalWeaponToggle* cell) {
    // A cell going off yields null, which must not reach SetSelectWeapon or it would clear the
    // choice.
    if (WeaponData* weapon = Strip::CellTurnedOn(cell, _isfirstSound)) SetSelectWeapon(weapon);
}

void UIMyWeaponPage::OnToggleWeaponChanged(int index) { Strip::TurnOnAt(_MyWeaponToggleList, index); }

void UIMyWeaponPage::Equip() {
    // The profile's change event brings back the weapon already selected here, which
    // SetSelectWeapon ignores, so the equip button is hidden by this direct refresh.
    if (Strip::Equip(_selectWeapon.get())) UpdateUI();
}

void UIMyWeaponPage::ShowUpdateUI() {
    if (_selectWeapon && _control && _updateScreen) _control->ShowScreen(_updateScreen.get());
}

void UIMyWeaponPage::ShowWeaponTipText(bool isShow) { Strip::ShowWeaponTipText(*this, _selectWeapon.get(), isShow); }

void UIMyWeaponPage::OnDisable() {
    UIWindow::OnDisable();
    Engine::SetActiveIfPresent(_mask.get(), false);
    _isfirstSound = false;
    // Turning the cells off keeps _selectWeapon, so the same weapon is chosen at the next showing.
    for (const auto& cell : _MyWeaponToggleList)
        if (cell && cell->Value()) cell->SetValue(false);
    ShowWeaponTipText(true);
}

void UIMyWeaponPage::OnDestroy() {
    _connections.clear();
    _cellConnections.clear();
}

}  // namespace Kestrova::UI::Menus::Arsenal
