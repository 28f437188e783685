/*
 * Runs the popup that stands between the player and a mission the equipped weapon is too weak for.
 * ShowPopUp stores the form in _isRequire, picks a suggested weapon, then lays out texts and
 * buttons from the profile and the selected level. The button handlers open another screen, close
 * the popup, or ask the mission window to start, after equipping the suggestion if that was
 * chosen.
 */
#include "ui/menus/weapon/ui_weapon_info_recommended_popup.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/menus/mission/ui_mission_type_window.hpp"

namespace Kestrova::UI::Menus::Weapon {

namespace {

std::string Localized(const std::string& key) { return Engine::Localization::Get(key); }

// The level allows the category: its list holds it, or holds None (any category).
bool CategoryAllowed(const LevelData& level, WeaponDatas::Category category) {
    // Kept in one local so that begin and end come from the same list in both searches. An empty
    // list allows no category; only an explicit None opens the level to all of them.
    const auto allowed = level.AllowedWeaponCategories();
    return std::find(allowed.begin(), allowed.end(), category) != allowed.end() ||
           std::find(allowed.begin(), allowed.end(), WeaponDatas::Category::None) != allowed.end();
}

}  // namespace

void UIWeaponInfoRecommendedPopup::Awake() {
    UIPopupWindow::Awake();
    using HVFramework::Menu::BindButton;
    _buttons.push_back(BindButton(_cancelClick, [this] { OnCancelClick(); }));
    _buttons.push_back(BindButton(_upgradeClick, [this] { OnUpgradeWeaponClick(); }));
    _buttons.push_back(BindButton(_arealClick, [this] { OnArealClick(); }));
    _buttons.push_back(BindButton(_startClick, [this] { OnStartMissionClick(); }));
    _buttons.push_back(BindButton(_equipClick, [this] { OnSuggestWeaponEquip(); }));
}

// _isRequire must be set before UpdateUI, which reads it for texts and layout. Show comes before
// the activeInHierarchy test, which decides whether the dialog coroutine is started.
void UIWeaponInfoRecommendedPopup::ShowPopUp(bool IsRequired) {
    _isRequire = IsRequired;
    Show();
    ShowSuggestWeapon();
    UpdateUI();
    User::Profile* profile = App::User();
    if (_dialogPopup && profile && !profile->BetterWeaponNeededNotify && WeaponNotEnough() && gameObject()->activeInHierarchy())
        StartCoroutine(ShowDialogRequired());
}

bool UIWeaponInfoRecommendedPopup::WeaponNotEnough() const {
    const LevelData* level = App::SelectedLevel();
    const WeaponDatas::WeaponData* weapon = App::User() ? App::User()->SelectedWeapon() : nullptr;
    if (!level || !weapon) return false;
    // HasRecommendedWeaponParams is read here as true when the given params fall short. MaxParams
    // is used, so a weapon that could still be upgraded far enough does not count as too weak
    // unless its tier blocks it.
    return level->HasRecommendedWeaponParams(weapon->MaxParams()) || weapon->BlockedUseByTier();
}

Engine::IEnumerator UIWeaponInfoRecommendedPopup::ShowDialogRequired() {
    Engine::Ref<Kestrova::UI::Menus::UIDialogPopup> dialog = _dialogPopup;
    dialog->SetInfo(_dialogRequiredText, true, nullptr);
    // The notice is marked as seen only after the dialog has closed; if this coroutine ends
    // earlier, the flag stays unset and the next ShowPopUp can show the dialog again.
    dialog->Show();
    while (dialog && dialog->gameObject()->activeSelf()) co_await Engine::NextFrame{};
    if (User::Profile* profile = App::User()) profile->BetterWeaponNeededNotify = true;
}

// Looks for an owned, unequipped weapon of an allowed category that is usable by tier and meets
// the level with its current upgrades, not its maximum ones. The loop does not stop at a match, so
// the last one wins: if the second and fifth weapons qualify, the fifth is suggested. With no
// match the equip button is hidden.
void UIWeaponInfoRecommendedPopup::ShowSuggestWeapon() {
    _suggestedWeapon = nullptr;
    User::Profile* profile = App::User();
    const LevelData* level = App::SelectedLevel();
    if (profile && level) {
        const WeaponDatas::WeaponData* equipped = profile->SelectedWeapon();
        for (WeaponDatas::WeaponData* weapon : profile->AllWeapons()) {
            if (!weapon || weapon->Amount() <= 0 || weapon == equipped) continue;
            if (!CategoryAllowed(*level, weapon->WeaponCatagory())) continue;
            if (level->HasRecommendedWeaponParams(weapon->UpgradeParams()) || !weapon->IsTierUsabe()) continue;
            _suggestedWeapon = weapon;
        }
    }
    if (!_suggestedWeapon) {
        Engine::SetActiveIfPresent(_equipButton, false);
        return;
    }
    Engine::SetActiveIfPresent(_equipButton, true);
    if (_equipWeaponName) _equipWeaponName->set_text(Localized("EquipButtonOnce") + " " + Localized(_suggestedWeapon->Title()));
}

bool UIWeaponInfoRecommendedPopup::HasMadeAnyUpgrade() {
    User::Profile* profile = App::User();
    if (!profile) return false;
    for (WeaponDatas::WeaponData* weapon : profile->AllWeapons())
        if (weapon && weapon->Amount() > 0 && weapon->TotalUpgrades() > 0) return true;
    return false;
}

// Shows the button even when there is no anchor; it then keeps its old position. Otherwise it
// takes the anchor's position and size, so a 300 by 80 anchor gives a sizeDelta of 300 by 80.
void UIWeaponInfoRecommendedPopup::Place(const Engine::Ref<Engine::GameObject>& button,
                                         const Engine::Ref<Engine::RectTransform>& anchor) {
    if (!button) return;
    button->SetActive(true);
    if (!anchor) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform());
    button->transform()->set_localPosition(anchor->localPosition());
    if (rect) {
        rect->anchoredPosition = anchor->anchoredPosition;
        const auto size = anchor->rect();
        rect->set_sizeDelta({size.width, size.height});
    }
}

void UIWeaponInfoRecommendedPopup::UpdateUI() {
    if (_goUpgradeHint) _goUpgradeHint->gameObject()->SetActive(!HasMadeAnyUpgrade());
    if (_title) _title->set_text(Localized(_isRequire ? "SpecOps" : "WeaponRecmdTitle"));
    if (_briefTitle) _briefTitle->set_text(Localized(_isRequire ? "SpecialWarning" : "NotEnoughSoftWarning"));
    Engine::SetActiveIfPresent(_startButton, !_isRequire);
    const WeaponDatas::WeaponData* weapon = App::User() ? App::User()->SelectedWeapon() : nullptr;
    const LevelData* level = App::SelectedLevel();
    // Titles and the start button are already set by now; the upgrade and arsenal buttons stay as
    // they were.
    if (!weapon || !level) return;
    const bool unreachable = level->HasRecommendedWeaponParams(weapon->MaxParams());
    // Upgrading is pointless when even maximum params fall short, so just the arsenal is offered:
    // at the bottom in the required form, where the start button is hidden, or on the left beside
    // it otherwise. If upgrades can suffice, the required form also checks the category, because
    // no upgrade changes that.
    if (unreachable) {
        Engine::SetActiveIfPresent(_updateButton, false);
        Place(_arealButton, _isRequire ? _onlyBottomPosition : _leftMissionPosition);
    } else if (!_isRequire) {
        Engine::SetActiveIfPresent(_updateButton, true);
        Engine::SetActiveIfPresent(_arealButton, false);
    } else if (CategoryAllowed(*level, weapon->WeaponCatagory())) {
        Engine::SetActiveIfPresent(_updateButton, true);
        Place(_arealButton, _rightMissionPosition);
    } else {
        Engine::SetActiveIfPresent(_updateButton, false);
        Place(_arealButton, _onlyBottomPosition);
    }
}

void UIWeaponInfoRecommendedPopup::OnCancelClick() {
    if (MenuMusic* music = MenuMusic::Current()) music->PlayBackButtonClip();
    Dismiss();
}

void UIWeaponInfoRecommendedPopup::OnUpgradeWeaponClick() {
    // The part-upgrade window would take the equipped weapon here; it is not in this layout yet.
    if (_menu) _menu->ShowScreen(_upgradeScreen.get());
    Dismiss();
}

void UIWeaponInfoRecommendedPopup::OnArealClick() {
    // The arsenal would open on the level's first allowed category; it is not in this layout yet.
    if (_menu) _menu->ShowScreen(_arealScreen.get());
    Dismiss();
}

void UIWeaponInfoRecommendedPopup::StartMission() {
    if (_mission) _mission->CheckStartMission();
}

void UIWeaponInfoRecommendedPopup::OnStartMissionClick() { StartMission(); }

void UIWeaponInfoRecommendedPopup::OnSuggestWeaponEquip() {
    // The weapon is switched before StartMission, so the mission window's check runs with the new
    // one selected.
    if (_suggestedWeapon && App::User()) App::User()->SetSelectedWeapon(_suggestedWeapon.get());
    Dismiss();
    StartMission();
}

}  // namespace Kestrova::UI::Menus::Weapon
