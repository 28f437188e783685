/*
 * Runs the weapon page: it picks the weapon to show, fills the strip of cells and redraws the
 * panels, buttons and markers around the selection. Opening goes through OnEnable, which settles
 * the selection and its category, then calls UpdateWeaponList to build the strip, then UpdateUI to
 * draw. A drag ends in the scroller's callback, which turns a cell on; the cell's change event
 * leads to SetSelectWeapon and so to UpdateUI, which scrolls back to the choice. _selectWeapon,
 * _selectWeaponCategory and _showSpecial must agree before UpdateUI runs, since it replaces a
 * selection that does not fit them. Offers and promotions add a guard on the navigator's way back.
 */
#include "ui/menus/arsenal/ui_arsenal.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "services/analytics/kestrova_analystics.hpp"

namespace Kestrova::UI::Menus::Arsenal {

using WeaponDatas::WeaponData;

namespace {
// Null while there is no App instance, so callers test the result before using it.
User::Profile* Profile() { return App::Instance() ? App::User() : nullptr; }

bool Contains(const std::vector<WeaponData*>& list, const WeaponData* weapon) {
    return std::find(list.begin(), list.end(), weapon) != list.end();
}

// The profile's weapons, in inventory order, that pass the filter.
template <class Filter>
std::vector<WeaponData*> Weapons(Filter filter) {
    std::vector<WeaponData*> found;
    if (User::Profile* profile = Profile())
        for (WeaponData* weapon : profile->AllWeapons())
            if (weapon && filter(*weapon)) found.push_back(weapon);
    return found;
}
}  // namespace

// The equality test ends the loop in which UpdateUI turns a cell on and that cell's event comes
// back here. Null is stored without a redraw.
void UIArsenal::SetSelectWeapon(WeaponData* weapon) {
    if (weapon == _selectWeapon.get()) return;
    _selectWeapon = weapon;
    if (weapon) UpdateUI();
}

void UIArsenal::SetSelecetedCategory(Category category) {
    if (category == _selectWeaponCategory) return;
    _selectWeaponCategory = category;
    UpdateUI();
}

// The guard replaces whatever the navigator held before. Its lambda tests its reference to the
// page, and if the page is gone, going back is allowed.
void UIArsenal::InstallGuard(bool (UIArsenal::*guard)()) {
    if (!_control) return;
    Engine::Ref<UIArsenal> self(this);
    _control->CanGoBack().Set([self, guard] { return self ? (self.get()->*guard)() : true; });
}

void UIArsenal::SetOffer(WeaponData* weapon) {
    _offer = weapon;
    if (!weapon) return;
    KestrovaAnalystics::SetCurrentOffer(weapon->Name());
    // Category and weapon are both set before the redraw: UpdateUI would otherwise find the weapon
    // outside the old category and swap it for the first one listed. Setting the selection here
    // also makes OnEnable skip its own choice, so the guard is installed here as well.
    _selectWeaponCategory = weapon->WeaponCatagory();
    _selectWeapon = weapon;
    InstallGuard(&UIArsenal::CheckCanGoBack);
    UpdateUI();
}

void UIArsenal::SetPromo(WeaponData* weapon) {
    if (!weapon || weapon == _selectWeapon.get()) return;
    _selectWeapon = weapon;
    _selectWeaponCategory = weapon->WeaponCatagory();
    InstallGuard(&UIArsenal::CheckCanGoBackPromo);
    UpdateUI();
}

void UIArsenal::ShowUpdateUI() {
    if (!_selectWeapon) return;
    // Opening the upgrade screen can disable this page, and OnDisable clears _showSpecial. The
    // flag lets the next OnEnable bring the special list back.
    if (_showSpecial) _isUpdate = true;
    if (_control && _updateScreen) _control->ShowScreen(_updateScreen.get());
}

void UIArsenal::ShowThanksSelectWeapon() {
    if (_buyTanks && _selectWeapon)
        _buyTanks->Show(_selectWeapon.get(), Engine::Localization::Get(_selectWeapon->Title()), std::string(), false, nullptr);
}

void UIArsenal::ShowWeaponTipText(bool isShow) {
    Strip::ShowWeaponTipText(*this, _selectWeapon.get(), isShow, _buyPanel ? _buyPanel->transform() : nullptr);
}

void UIArsenal::Equip() {
    if (!Strip::Equip(_selectWeapon.get())) return;
    if (_rifleView) _rifleView->GlowWholeWeapon();
    // A redraw is needed here because SetSelectWeapon returns early for the weapon already
    // selected, which would leave the equip button showing.
    UpdateUI();
}

void UIArsenal::OnWeaponToggleChanged(UIArsenalWeaponToggle* toggle) {
    if (WeaponData* weapon = Strip::CellTurnedOn(toggle, _isfirstSound)) SetSelectWeapon(weapon);
}

void UIArsenal::OnToggleWeaponOn(int index) { Strip::TurnOnAt(_weaponToggleList, index); }

// Refuses the navigator's request while an offer is on an active page and hands the decision to
// ConfirmLeavingOffer, which calls GoBack itself once leaving is settled.
bool UIArsenal::CheckCanGoBack() {
    if (!_offer || !gameObject()->activeInHierarchy()) return true;
    StartCoroutine(ConfirmLeavingOffer());
    return false;
}

// An offered weapon that is already owned leaves without a question. Otherwise the dialog is shown
// and polled once a frame until it closes or is destroyed.
Engine::IEnumerator UIArsenal::ConfirmLeavingOffer() {
    KestrovaAnalystics::DeclineOfferAttempt();
    if (_offer && _offer->Owend()) {
        KestrovaAnalystics::DeclineOffer(true);
        ClearOffer();
        if (_control) _control->GoBack();
        co_await Engine::NextFrame{};
        co_return;
    }
    if (!_buttonDialogPopup) co_return;
    _buttonDialogPopup->SetInfo(_buttonDialogPopupText, true);
    _buttonDialogPopup->Show();
    Engine::Ref<UIButtonDialogPopup> dialog = _buttonDialogPopup;
    while (dialog && dialog->gameObject()->activeSelf()) co_await Engine::NextFrame{};
    // Cancel is the answer that leaves the offer; with another result, the offer and its guard
    // stay in place.
    if (!dialog || dialog->Result() != UIButtonDialogPopup::ResultType::Cancel) co_return;
    KestrovaAnalystics::DeclineOffer(true);
    // Must come before GoBack: with _offer still set, the guard would refuse again and open
    // another dialog.
    ClearOffer();
    if (_control) _control->GoBack();
}

// Takes the guard and the discount off while _offer still points to the weapon, then drops it.
// Clearing both categories makes the next UpdateWeaponList choose a category and see it as
// changed. The explicit list is emptied even when there was no offer.
void UIArsenal::ClearOffer() {
    if (_offer) {
        if (_control) _control->CanGoBack().Set(nullptr);
        _offer->SetDiscount(0);
        _offer = nullptr;
        _selectWeaponCategory = Category::None;
        _currentWeaponCategory = Category::None;
    }
    _weaponShowList.clear();
}

// Never refuses; it uses the navigator's question as the moment to forget the promoted weapon, so
// that the next OnEnable chooses afresh.
bool UIArsenal::CheckCanGoBackPromo() {
    _selectWeapon = nullptr;
    _selectWeaponCategory = Category::None;
    _currentWeaponCategory = Category::None;
    return true;
}

void UIArsenal::ForceChoosingCategory() {
    if (_selectWeaponCategory != Category::None) return;
    _selectWeaponCategory = _selectWeapon ? _selectWeapon->WeaponCatagory() : Category::KestrovaRifle;
}

// Takes the front of whichever list was displayed last, so the result depends on UpdateWeaponList
// or OnEnable having filled it; null when it is empty.
WeaponData* UIArsenal::FirstWeaponOfCategory() const {
    return _currentDisplayWeapons.empty() ? nullptr : _currentDisplayWeapons.front();
}

void UIArsenal::AddCell(UIArsenalWeaponToggle* cell) {
    _cellConnections.push_back(Strip::WatchCell(cell, [this](UIArsenalWeaponToggle* changed) { OnWeaponToggleChanged(changed); }));
}

void UIArsenal::Awake() {
    UIWindow::Awake();
    if (User::Profile* profile = Profile()) {
        _connections.push_back(profile->SelectedWeaponChanged.Subscribe([this](WeaponData*, WeaponData* weapon) { SetSelectWeapon(weapon); }));
        _connections.push_back(profile->Inventory().ItemAmountChanged.Subscribe([this](ItemData* item, int32_t, int32_t) {
            if (dynamic_cast<WeaponData*>(item)) UpdateUI();
        }));
        for (WeaponData* weapon : profile->AllWeapons())
            if (weapon) _connections.push_back(weapon->OnAvailabilityChanged.Subscribe([this] { UpdateUI(); }));
    }
    if (_equipButton) _connections.push_back(_equipButton->onClick.Subscribe([this] { Equip(); }));
    if (_weaponsParent) _weaponScroll = _weaponsParent->gameObject()->GetComponentInParent<Engine::UI::ScrollRect>(true);
    if (_weaponButtonPrefab) {
        // The authored cell serves as the first cell of the strip, so a list longer than one means
        // that further cells have been added.
        _weaponToggleList.emplace_back(_weaponButtonPrefab.get());
        AddCell(_weaponButtonPrefab.get());
    }
}

void UIArsenal::OnEnable() {
    // Restored first, because the choice of weapon and the list below both read _showSpecial.
    if (_isUpdate) {
        _isUpdate = false;
        _showSpecial = true;
    }
    Engine::SetActiveIfPresent(_mask.get(), true);
    if (!_selectWeapon) {
        if (_offer) {
            _selectWeaponCategory = _offer->WeaponCatagory();
            _selectWeapon = _offer;
            InstallGuard(&UIArsenal::CheckCanGoBack);
        } else {
            if (User::Profile* profile = Profile()) _selectWeapon = profile->SelectedWeapon() ? profile->SelectedWeapon() : profile->FirstWeapon();
            ForceChoosingCategory();
            const Category category = _selectWeaponCategory;
            const bool special = _showSpecial;
            // The selection must belong to the category and kind being shown. For example, with a
            // normal rifle equipped and _showSpecial set, the list holds the available special
            // rifles and the first of them is selected, or null if there are none.
            _currentDisplayWeapons = Weapons([&](const WeaponData& w) {
                return w.WeaponCatagory() == category && w.IsSpecial() == special && w.Available();
            });
            if (!Contains(_currentDisplayWeapons, _selectWeapon.get())) _selectWeapon = FirstWeaponOfCategory();
        }
    }
    if (_weaponInfo) {
        _weaponInfo->SetSelectedUpgradePartName(std::string());
        _weaponInfo->SetShowMissionRecommended(false);
        _weaponInfo->SetShowMaxUpgrades(true);
    }
    // The list comes first: UpdateUI marks its cells and falls back to its first weapon.
    UpdateWeaponList();
    UpdateUI();
}

void UIArsenal::UpdateWeaponList() {
    // An unchanged category needs no rebuild unless specials are or were showing. Going from
    // special rifles to normal rifles keeps the category the same, and _wasSpecial is what forces
    // the rebuild.
    if (!_showSpecial && !_wasSpecial) {
        ForceChoosingCategory();
        if (_selectWeaponCategory == _currentWeaponCategory) return;
    }
    _rectCenter = _weaponScroll ? _weaponScroll->gameObject()->GetComponent<UIScrollToMiddle>() : nullptr;
    _currentWeaponCategory = _selectWeaponCategory;
    _wasSpecial = _showSpecial;
    if (_weaponToggleList.size() > 1) {
        for (const auto& cell : _weaponToggleList)
            if (cell) cell->gameObject()->SetActive(false);
        if (_rectCenter) _rectCenter->WeaponChoiceMove = nullptr;
    }
    std::vector<WeaponData*> source;
    const Category category = _selectWeaponCategory;
    // The first source that applies wins: explicit list, offer, specials, category. Entries of an
    // explicit list must not be null, as the filter below dereferences them.
    if (!_weaponShowList.empty()) source = _weaponShowList;
    else if (_offer) source = {_offer.get()};
    else if (_showSpecial) source = Weapons([](const WeaponData& w) { return w.IsSpecial() && w.Available(); });
    else source = Weapons([&](const WeaponData& w) { return w.WeaponCatagory() == category && !w.IsSpecial() && w.Available(); });

    std::vector<WeaponData*> kept;
    for (WeaponData* weapon : source)
        if (_showSpecial || weapon->WeaponCatagory() == category) kept.push_back(weapon);
    Strip::Fill(_weaponToggleList, _weaponButtonPrefab.get(), _weaponsParent.get(), kept,
                [this](UIArsenalWeaponToggle* cell) { AddCell(cell); });
    // The centring counts over the whole source, the cells over the kept ones: an explicit list with
    // weapons of other categories centres by its own order.
    _currentDisplayWeapons = source;
    // Positions are measured after the cells are filled, and the callback is attached last, once
    // they are up to date.
    if (_rectCenter) {
        _rectCenter->ResetChildPos();
        _rectCenter->WeaponChoiceMove = [this](int index) { OnToggleWeaponOn(index); };
    }
}

void UIArsenal::UpdateUI() {
    if (!gameObject()->activeInHierarchy()) return;
    WeaponData* weapon = _selectWeapon.get();
    // Repairs the selection. Without an explicit list, a weapon must match _showSpecial and,
    // unless special, the category; with one, it must be in that list. The field is written
    // directly because SetSelectWeapon would enter UpdateUI again.
    if (weapon && _weaponShowList.empty()) {
        const bool inList = weapon->WeaponCatagory() == _selectWeaponCategory || weapon->IsSpecial();
        if (!inList || weapon->IsSpecial() != _showSpecial) _selectWeapon = FirstWeaponOfCategory();
    } else if (weapon) {
        if (!Contains(_weaponShowList, weapon)) _selectWeapon = _weaponShowList.front();
    } else {
        _selectWeapon = !_weaponShowList.empty() ? _weaponShowList.front() : FirstWeaponOfCategory();
    }
    weapon = _selectWeapon.get();
    if (!weapon) {
        Engine::SetActiveIfPresent(_updateButton.get(), false);
        Engine::SetActiveIfPresent(_buyAreasParent.get(), false);
        if (_equipButton) _equipButton->gameObject()->SetActive(false);
        Engine::SetActiveIfPresent(_specialButton.get(), false);
        Engine::SetActiveIfPresent(_isMaxButton.get(), false);
        if (_weaponsParent)
            for (UIArsenalWeaponToggle* cell : _weaponsParent->gameObject()->GetComponentsInChildren<UIArsenalWeaponToggle>(true))
                cell->SetValue(false);
        return;
    }
    if (_rifleView) {
        _rifleView->ShowWeapon(weapon, true);
        _rifleView->SetPartPreview(std::string());
    }
    if (_weaponInfo) _weaponInfo->SetSelectedWeapon(weapon);
    if (_equipButton) _equipButton->gameObject()->SetActive(false);
    const bool owned = weapon->Owend();
    Engine::SetActiveIfPresent(_specialButton.get(), !owned && weapon->IsSpecial());

    Strip::SetOn(_weaponToggleList, weapon);
    StartCoroutine(MoveToChoice());

    User::Profile* profile = Profile();
    if (_buyPanel) _buyPanel->SetItem(weapon);
    // The panel's own options count only if it holds this weapon after SetItem; otherwise they are
    // worked out from the weapon.
    const int32_t options = _buyPanel && _buyPanel->Item() == weapon ? _buyPanel->EnabledOptions() : Buy::UIBuyPanel::OptionsFor(weapon);
    if (options != Buy::UIBuyPanel::None) {
        Engine::SetActiveIfPresent(_buyAreasParent.get(), !weapon->LockedByTier());
    } else {
        Engine::SetActiveIfPresent(_buyAreasParent.get(), false);
        if (owned && _equipButton) _equipButton->gameObject()->SetActive(!profile || profile->SelectedWeapon() != weapon);
        if (!owned && weapon->IsSpecial() && !weapon->AdditionStoreInfo().empty() && _specialText)
            _specialText->set_text(Engine::Localization::Get(weapon->AdditionStoreInfo()));
    }
    // An unowned weapon gets neither button nor marker; an owned one gets exactly one of them.
    const bool maxed = owned && weapon->IsAllMaxedOut();
    Engine::SetActiveIfPresent(_updateButton.get(), owned && !maxed);
    UpdateUpgradesArrived();
    Engine::SetActiveIfPresent(_isMaxButton.get(), maxed);
}

void UIArsenal::UpdateUpgradesArrived() {
    if (_upgradesArrived) _upgradesArrived->SetActive(UIArsenalWeaponToggle::HasArrivedUpgrade(_selectWeapon.get()));
}

Engine::IEnumerator UIArsenal::MoveToChoice() {
    // Waits for the end of the frame so that the strip's changes are in place, then reads the
    // selection again, as it may have changed meanwhile.
    co_await Engine::WaitForEndOfFrame{};
    _rectCenter = _weaponScroll ? _weaponScroll->gameObject()->GetComponent<UIScrollToMiddle>() : nullptr;
    if (_rectCenter && _selectWeapon) _rectCenter->Click(Strip::PositionOf(_currentDisplayWeapons, _selectWeapon.get()));
}

void UIArsenal::OnDisable() {
    UIWindow::OnDisable();
    for (const auto& cell : _weaponToggleList)
        if (cell && cell->Value()) cell->SetValue(false);
    // The next opening shows normal weapons unless a caller sets this again or _isUpdate restores
    // it.
    _showSpecial = false;
    Engine::SetActiveIfPresent(_mask.get(), false);
    ShowWeaponTipText(true);
    _isfirstSound = false;
}

void UIArsenal::OnDestroy() {
    // The handlers capture this page's raw pointer, so their connections must not outlive it.
    _connections.clear();
    _cellConnections.clear();
}

}  // namespace Kestrova::UI::Menus::Arsenal
