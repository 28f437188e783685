/*
 * Drives two mission windows that show the selected level and start it. In UIMissions, profile and
 * region events redraw the panel through UpdateUI, while a start request passes the energy and
 * upgrade checks in TryStartMission before StartMission hands the level to App::PlayLevel. The
 * flag _allowUpdateUI links the two halves: StartMission closes it and the next OnEnable opens it
 * again. UIMissionWindow has its own StartMission, with no energy check.
 */
#include "ui/menus/mission/ui_missions.hpp"

#include "engine/localization/localization.hpp"
#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/menus/mission/ui_level_item.hpp"
#include "ui/menus/mission/ui_mission_type_window.hpp"

namespace Kestrova::UI::Menus::Mission {

namespace {

// Accepts null, so callers can pass popup references that were not authored.
void DismissPopup(HVFramework::Menu::UIWindow* window) {
    if (window) window->Dismiss();
}

// A level outside the regions never counts as locked, while one that belongs to a region but has
// no region object does.
bool LockedRegionLevel(const LevelData& level) {
    return level.BelongsToRegion() && (!level.Region() || !level.Region()->IsUnlocked());
}

}  // namespace

WeaponDatas::WeaponData* UIMissions::MissionWeapon() { return App::MissionWeapon(); }

void UIMissions::ShowUpgradeRecommendedPopup() {
    if (_recommendPopup) _recommendPopup->Show();
}

void UIMissions::Awake() {
    UIWindow::Awake();
    if (User::Profile* profile = App::User()) {
        User::RegionList& regions = profile->Regions();
        _hooks.push_back(regions.SelectedRegionChanged.Subscribe([this](RegionData*, RegionData*) {
            if (MenuMusic* music = MenuMusic::Current()) music->PlayChangeRegionClip();
            UpdateUI();
        }));
        _hooks.push_back(regions.RegionSelectedLevelChanged.Subscribe(
            [this](RegionData&, RegionData::OptionalType, LevelData*, LevelData*) { UpdateUI(); }));
        _hooks.push_back(regions.RegionLevelWon.Subscribe([this](RegionData&, LevelData::Type, LevelData&) { UpdateUI(); }));
        _hooks.push_back(regions.RegionUnlocked.Subscribe([](RegionData&) {}));
        _hooks.push_back(profile->EnergyChanged.Subscribe([this](int32_t oldValue, int32_t newValue) {
            // Only a rise in energy while the popup is open retries the start. With a cost of 5,
            // going from 3 to 4 shows the popup again, and going from 4 to 5 passes the energy
            // check.
            if (_notEnoughEnergy && _notEnoughEnergy->gameObject()->activeSelf() && App::SelectedLevel() && newValue > oldValue)
                TryStartMission();
        }));
    }
    _hooks.push_back(HVFramework::Menu::BindButton(_missionStartButton, [this] { TryStartMission(); }));
    _hooks.push_back(HVFramework::Menu::BindButton(_missionNextButton, [this] { NextMission(); }));
    _hooks.push_back(HVFramework::Menu::BindButton(_missionPrevButton, [this] { PrevMission(); }));
    // The button stays off until UpdateUI has filled the panel for an unlocked region's level, and
    // TryStartMission refuses region levels until then.
    if (_missionStartButton) _missionStartButton->set_interactable(false);
}

void UIMissions::OnDestroy() {
    // Each connection leaves its event, or finds it already gone with the hub.
    _hooks.clear();
    UIWindow::OnDestroy();
}

void UIMissions::OnEnable() {
    UIWindow::OnEnable();
    // Must be set before the coroutine's UpdateUI runs, which would otherwise return at once after
    // an earlier start.
    _allowUpdateUI = true;
    StartCoroutine(RefreshNextFrame());
}

Engine::IEnumerator UIMissions::RefreshNextFrame() {
    co_await Engine::NextFrame{};
    UpdateUI();
}

void UIMissions::SetAllowRegionChange(bool value) {
    if (value == _allowRegionChange) return;
    _allowRegionChange = value;
    UpdateUI();
}

void UIMissions::UpdateUI() {
    LevelData* selected = App::SelectedLevel();
    // A selected level outside the regions leaves the panel untouched. With no selection the
    // method goes on and relies on the region list's own selected level.
    if (!_allowUpdateUI || (selected && !selected->BelongsToRegion())) return;
    // Hidden first and shown again only at the end, so a missing or locked region, or a missing
    // level, leaves no stale details on screen.
    if (_missionTypeInfo) _missionTypeInfo->SetActive(false);
    User::Profile* profile = App::User();
    RegionData* region = profile ? profile->Regions().Selected() : nullptr;
    LevelData* level = profile ? profile->Regions().SelectedLevel() : nullptr;
    if (!region || !region->IsUnlocked() || !level) return;

    const auto [place, count] = UILevelItem::PlaceInSelectedList(*level);
    // Places count from zero: in a list of 3, place 0 allows only next, place 2 only previous, and
    // place 1 both. A single level allows neither.
    if (_missionNextButton) _missionNextButton->set_interactable(place < count - 1);
    if (_missionPrevButton) _missionPrevButton->set_interactable(place > 0);

    const bool repeatable = level->IsRepetition() || level->IsDaily() || level->IsTimeEvent() || level->IsTournament();
    const RegionData::LevelList* list = profile->Regions().SelectedLevelList();
    const std::string line = UILevelItem::NumberLine(*level, _missionTypeNumberText, _missionRepetitionLabelNumberText,
                                                     list ? list->Count() : 0);
    if (repeatable && _missionRepetitionLabelNumbers) _missionRepetitionLabelNumbers->set_text(line);
    if (!repeatable && _missionTypeLabelNumbers) _missionTypeLabelNumbers->set_text(line);
    if (_missionTitleLabel) _missionTitleLabel->set_text(level->Title());
    if (_missionDescriptionLabel) _missionDescriptionLabel->set_text(level->BriefMenus());
    if (_missionEnergyCostLabel) _missionEnergyCostLabel->set_text(std::to_string(level->EnergyCost()));

    const bool stepping = !level->IsRepetition() && !level->IsDaily();
    if (_missionNextButton) _missionNextButton->gameObject()->SetActive(stepping);
    if (_missionPrevButton) _missionPrevButton->gameObject()->SetActive(stepping);
    if (_missionTypeLabelNumbers) _missionTypeLabelNumbers->gameObject()->SetActive(stepping);
    if (_missionRepetitionLabelNumbers) _missionRepetitionLabelNumbers->gameObject()->SetActive(!stepping);
    if (_missionCompletedObject) _missionCompletedObject->SetActive(level->IsCompleted());
    if (_missionTypeInfo) _missionTypeInfo->SetActive(true);
    // Comes last, once the details match the level that a press would start.
    if (_missionStartButton) _missionStartButton->set_interactable(true);
}

// Only changes the selection; the redraw is left to the RegionSelectedLevelChanged handler set up
// in Awake.
void UIMissions::ChangeMission(LevelData& level) {
    if (MenuMusic* music = MenuMusic::Current()) music->PlayChangeLevelClip();
    if (User::Profile* profile = App::User()) profile->Regions().SetSelectedLevel(level);
}

void UIMissions::NextMission() { UIMissionTypeWindow::StepSelectedLevel(1); }

void UIMissions::PrevMission() { UIMissionTypeWindow::StepSelectedLevel(-1); }

// Runs the checks in a fixed order, and the first that applies shows its popup and ends the
// attempt: energy, required upgrade, recommended upgrade. Reached from the start button and from
// the energy handler.
void UIMissions::TryStartMission() {
    LevelData* level = App::SelectedLevel();
    User::Profile* profile = App::User();
    if (!level || !profile) return;
    // Only region levels depend on the button state, because UpdateUI returns early for other
    // levels and would not enable the button for them.
    if (level->BelongsToRegion() && _missionStartButton && !_missionStartButton->interactable()) return;
    // Energy equal to the cost is enough: 5 against 5 passes, 4 against 5 does not.
    if (profile->Energy() < level->EnergyCost()) {
        if (_notEnoughEnergy) _notEnoughEnergy->Show();
        return;
    }
    if (profile->IsUpgradeRequired()) {
        // The other popups are closed first, so the one for the current obstacle is not stacked on
        // an older one.
        DismissPopup(_notEnoughEnergy.get());
        DismissPopup(_recommendPopup.get());
        if (_requiredPopup) {
            // Set before Show, so the popup opens with this choice already made.
            _requiredPopup->SetStartMissionOnDismiss(true);
            _requiredPopup->Show();
        }
        return;
    }
    if (profile->IsUpgradeRecommended()) {
        DismissPopup(_notEnoughEnergy.get());
        DismissPopup(_requiredPopup.get());
        if (_recommendPopup) _recommendPopup->Show();
        return;
    }
    DismissPopup(_notEnoughEnergy.get());
    StartMission();
}

// Goes on without repeating the energy and upgrade checks. With a listener on MissionStartCall,
// nothing is started here and the listener takes over; without one, StartMission closes the
// recommendation popup itself.
void UIMissions::CheckStartMission() {
    if (!MissionStartCall.HasListeners()) {
        StartMission();
        return;
    }
    DismissPopup(_recommendPopup.get());
    MissionStartCall.Invoke();
}

void UIMissions::StartMission() {
    LevelData* level = App::SelectedLevel();
    if (!level || LockedRegionLevel(*level)) return;
    // From here until the next OnEnable, region events can no longer redraw the panel or switch
    // the start button back on.
    _allowUpdateUI = false;
    DismissPopup(_recommendPopup.get());
    DismissPopup(_requiredPopup.get());
    // Listeners run before the level is played on either path below.
    WillStartMission.Invoke();
    // An uncompleted special level is started one frame later and without the start sound; once
    // completed, it starts like the others.
    if (level->LevelType() == LevelData::Type::Special && !level->IsCompleted()) {
        StartCoroutine(PlayNextFrame(level));
        return;
    }
    if (_missionStartButton) _missionStartButton->set_interactable(false);
    if (MenuMusic* music = MenuMusic::Current()) music->PlayMissionStartSound();
    App::PlayLevel(level);
}

// Holds the level by reference across the frame and tests it again, since it may be gone by the
// time the coroutine resumes.
Engine::IEnumerator UIMissions::PlayNextFrame(Engine::Ref<LevelData> level) {
    co_await Engine::NextFrame{};
    if (level) App::PlayLevel(level.get());
}

}  // namespace Kestrova::UI::Menus::Mission

namespace Kestrova::UI::Menus {

WeaponDatas::WeaponData* UIMissionWindow::MissionWeapon() { return App::MissionWeapon(); }

void UIMissionWindow::StartMission() {
    LevelData* level = App::SelectedLevel();
    if (!level) return;
    // Levels outside the regions skip this whole test, so neither the button nor a region can hold
    // them back.
    if (level->BelongsToRegion() && ((_missionStartButton && !_missionStartButton->enabled()) || !level->Region() ||
                                     !level->Region()->IsUnlocked()))
        return;
    if (_recommendPopup) _recommendPopup->Dismiss();
    if (_requiredPopup) _requiredPopup->Dismiss();
    // Reported only when the level starts while an upgrade is still recommended, and after the
    // tests above, so refused attempts are not counted.
    if (App::User() && App::User()->IsUpgradeRecommended()) KestrovaAnalystics::PressedStartMissionFromRecommended();
    WillStartMission.Invoke();
    if (_missionStartButton) _missionStartButton->set_interactable(false);
    if (_startLine) _startLine->set_material(_grayMaterial);
    // The cast yields null for levels of other classes, which then take the immediate start below.
    // It also gives the coroutine the special level's own type.
    auto* special = dynamic_cast<SpecialLevelData*>(level);
    if (special && !special->IsCompleted()) {
        StartCoroutine(SpecOpsStart(special));
        return;
    }
    if (MenuMusic* music = MenuMusic::Current()) music->PlayMissionStartSound();
    App::PlayLevel(level);
}

// The start sound is not played on this path, and the level is tested again after the wait.
Engine::IEnumerator UIMissionWindow::SpecOpsStart(Engine::Ref<SpecialLevelData> specialLevel) {
    co_await Engine::NextFrame{};
    if (specialLevel) App::PlayLevel(specialLevel.get());
}

void UIMissionWindow::ShowUpgradeRecommended(bool) {
    // Both other popups close first, leaving the recommendation as the only one of the three on
    // show.
    if (_notEnoughEnergy) _notEnoughEnergy->Dismiss();
    if (_requiredPopup) _requiredPopup->Dismiss();
    if (_recommendPopup) _recommendPopup->ShowPopUp(false);
}

}  // namespace Kestrova::UI::Menus
