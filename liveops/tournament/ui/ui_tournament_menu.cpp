/*
 * Runs the tournament menu as a chain of steps: enabling the window leads to registration, a
 * successful registration to the prize check, and the answer to the prize check lets the rank
 * labels refresh. Picking a pin feeds a second path, which stores the chosen level here, in the
 * manager and in App, where starting a mission finds it. Both paths lean on state that outlives
 * the window: the class-wide difficulty index, the App selection and the current
 * TournamentManager. Manager and navigator are looked up afresh at each use and may be null, so
 * the steps test them first.
 */
#include "liveops/tournament/ui/ui_tournament_menu.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/localization/localization.hpp"
#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/timed/time_utils.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/ui/tournament_difficulty_choice.hpp"
#include "liveops/tournament/ui/ui_tournament_mission_info_view.hpp"
#include "liveops/tournament/ui/ui_tournament_screen.hpp"

namespace Kestrova::UI::Menus::Tournament {

// Returns a reference to one function-local static, so OnLateEnable and OnDifficultySelected write
// the same number and a new window instance finds the last choice again.
int32_t& UITournamentMenu::SelectedDifficultyLevel() {
    static int32_t selected = -1;
    return selected;
}

TournamentManager* UITournamentMenu::Manager() { return TournamentManager::Current(); }

bool UITournamentMenu::CanShowToturial() const {
    TournamentManager* manager = Manager();
    return manager && !manager->HasShowedTutorial();
}

// The cast yields null both when _control is unset and when the component is no
// ITournamentNavigator, so callers have to test the result.
ITournamentNavigator* UITournamentMenu::Navigator() const { return dynamic_cast<ITournamentNavigator*>(_control.get()); }

LevelData* UITournamentMenu::SelectedLevel() {
    LevelData* current = App::SelectedLevel();
    // A tournament level already selected in App is kept even if it differs from the remembered
    // one. With nothing remembered, App's selection is returned as it stands, possibly null.
    if (_currentSelectedTournamentLevel && (!current || !current->IsTournament()))
        App::SetSelectedLevel(_currentSelectedTournamentLevel.get());
    return App::SelectedLevel();
}

void UITournamentMenu::Awake() {
    UIWindow::Awake();
    Engine::Ref<UITournamentMenu> self(this);
    // The pin event is class-wide rather than owned by this window, so the connection is kept in a
    // field for OnDestroy to drop, and the handler tests self before using it.
    _pinSelection = UITournamentPin::OnSelectedChanged().Subscribe([self](int32_t index) {
        if (self) self->OnDifficultySelected(index);
    });
    if (_modEquippedList) {
        _slotClicked = _modEquippedList->SlotClicked.Subscribe([self](auto*) {
            if (self && self->Navigator()) self->Navigator()->ShowScreenOf(self->_tournamentPerkScreen.get());
        });
    }
    _rankClick = HVFramework::Menu::BindButton(_rankButton, [self] { if (self) self->OnRankButtonClicked(); });
    _mileStoneClick = HVFramework::Menu::BindButton(_mileStoneButton, [self] { if (self) self->OnMileStoneButtonClicked(); });
    // Going back waits while the loading overlay covers the screen. The guard stays with the navigator.
    if (ITournamentNavigator* navigator = Navigator()) {
        // The guard captures the control instead of this window because it remains registered
        // after the window is gone. If the control no longer gives a navigator, the guard answers
        // true and does not hold the player back.
        Engine::Ref<Engine::Component> control = _control;
        navigator->AddBackGuard([control] {
            auto* nav = dynamic_cast<ITournamentNavigator*>(control.get());
            return !nav || !nav->LoadingShown();
        });
    }
}

void UITournamentMenu::Start() {
    Engine::Ref<UITournamentMenu> self(this);
    InvokeRepeating([self] { if (self) self->UpdateTimer(); }, 0.0f, 1.0f, "UpdateTimer");
}

// Assigning an empty connection ends each subscription made in Awake or Register, so later events
// no longer reach this window.
void UITournamentMenu::OnDestroy() {
    _pinSelection = {};
    _slotClicked = {};
    _registered = {};
    _rankClick = {};
    _mileStoneClick = {};
}

// Runs once at zero delay and then every second; a tick without a manager or label changes
// nothing, and the next one tries again.
void UITournamentMenu::UpdateTimer() {
    TournamentManager* manager = Manager();
    if (!manager || !_tournamentTimeLeftLabel) return;
    _tournamentTimeLeftLabel->set_text(
        Engine::Localization::Format(_tournamentTimeLeftKey, {TimeUtils::FormatTimeSpanShorter(manager->TournamentTimeLeft())}));
}

void UITournamentMenu::ShowDialog(const std::string& title, const std::string& content) {
    if (!_dialogPopup) return;
    _dialogPopup->SetInfo(title, content);
    _dialogPopup->Show();
}

void UITournamentMenu::GoBack() {
    if (ITournamentNavigator* navigator = Navigator()) navigator->NavigateBack();
}

// Stepping back does not depend on the dialog: without an authored popup ShowDialog returns
// quietly and the window is still left. Callers take the loading overlay down first, since the
// guard from Awake refuses going back while it is up.
void UITournamentMenu::ShowFailure(bool serverError) {
    if (serverError) ShowDialog(_errorMaintenanceTitle, _errorMaintenanceText);
    else ShowDialog(_errorConnectionTitle, _errorConnectionText);
    GoBack();
}

void UITournamentMenu::OnLateEnable() {
    if (!App::ZevadEreEnabled) {
        ShowDialog(_errorBetaModeTitle, _errorBetaModeText);
        GoBack();
        return;
    }
    TournamentManager* manager = Manager();
    if (!manager) return;
    // The first showing in the player's life only marks the tutorial as seen.
    if (CanShowToturial()) manager->SetHasShowedTutorial(true);
    else Register();
    // Held by reference, so the first choice made on the next line is stored for later showings
    // too.
    int32_t& selected = SelectedDifficultyLevel();
    if (selected == -1) selected = FirstTournamentDifficulty(*manager, true);
    // Checks the index against the authored pins, since the stored number may not fit them: with
    // three pins, 2 is selected if that entry is set, while 3 is skipped.
    if (selected >= 0 && selected < static_cast<int32_t>(_tournamentPins.size()) && _tournamentPins[selected])
        _tournamentPins[selected]->SetSelected(true);
    RefreshRankLabels();
}

void UITournamentMenu::Register() {
    Hub::INetworkUser* user = App::NetworkUser();
    if (!user) return;
    Engine::Ref<UITournamentMenu> self(this);
    // Releases the connection of an earlier showing before subscribing again, so one answer is not
    // handled twice. The subscription also has to precede StartCoroutine, because the answer can
    // come in the routine's first step.
    _registered = {};
    _registered = user->UserRegiestered.Subscribe([self](bool success, bool serverError) {
        if (self) self->OnRegistered(success, serverError);
    });
    // The overlay goes up before the routine starts: a routine that answers in its first step (no
    // network, already registered) must find it up to take it down.
    if (ITournamentNavigator* navigator = Navigator()) navigator->SetLoadingShown(true);
    StartCoroutine(user->RegisterPlayer());
}

void UITournamentMenu::OnRegistered(bool success, bool serverError) {
    if (ITournamentNavigator* navigator = Navigator()) navigator->SetLoadingShown(false);
    _registered = {};
    if (success) CheckRewards();
    else ShowFailure(serverError);
}

void UITournamentMenu::CheckRewards() {
    Engine::Debug::Log("CheckRewards", this);
    if (ITournamentNavigator* navigator = Navigator()) navigator->SetLoadingShown(true);
    StartCoroutine(CheckRewardsTask());
}

Engine::IEnumerator UITournamentMenu::CheckRewardsTask() {
    // The flag is shared between this coroutine and the callback, so the callback can still write
    // it if the coroutine has ended before the answer arrives.
    auto ready = std::make_shared<bool>(false);
    if (TournamentManager* manager = Manager()) {
        Engine::Ref<UITournamentMenu> self(this);
        manager->SyncCurrentPrize([self, ready](bool success, bool serverError, bool) {
            *ready = true;
            if (!self) return;
            Engine::Debug::Log(success ? "SyncCurrentPrize:True" : "SyncCurrentPrize:False", self.get());
            if (ITournamentNavigator* navigator = self->Navigator()) navigator->SetLoadingShown(false);
            if (!success) self->ShowFailure(serverError);
        });
    } else {
        *ready = true;
    }
    while (!*ready) co_await Engine::NextFrame{};
    // Reached after a failed check as well as a successful one, so the labels show whatever the
    // manager holds by then.
    RefreshRankLabels();
    // A prize the manager holds would go to this menu's prize presentation, which shows nothing.
}

void UITournamentMenu::RefreshRankLabels() {
    TournamentManager* manager = Manager();
    if (!manager) return;
    if (_mySkullCoinLbl) _mySkullCoinLbl->set_text(Engine::FormatText("{0:N0}", {manager->PlayerScore()}));
    if (_myRankLbl) {
        const int32_t position = manager->PlayerPosition();
        // Positions start at 1; zero or below means no rank and shows a dash, so 0 gives "-" and 7
        // gives "7".
        _myRankLbl->set_text(position <= 0 ? std::string("-") : std::to_string(position));
    }
}

// Stores the index before any lookup, so the choice is remembered even without a manager. The
// level and the difficulty record are found separately, and either may be null.
void UITournamentMenu::OnDifficultySelected(int32_t index) {
    SelectedDifficultyLevel() = index;
    TournamentManager* manager = Manager();
    if (!manager) return;
    TournamentDifficultyData* record = manager->GetDifficultyData(index);
    _selectedDifficultyData = Engine::Ref<TournamentDifficultyData>(record);
    const std::vector<LevelData*> levels = manager->Levels();
    // With three levels, index 2 gives the last one, while 3 or -1 gives null. A null level also
    // clears the remembered one, which makes TryStartMission stop early, and leaves App's
    // selection as it was.
    LevelData* level = index >= 0 && index < static_cast<int32_t>(levels.size()) ? levels[index] : nullptr;
    _currentSelectedTournamentLevel = Engine::Ref<LevelData>(level);
    manager->SetDifficultyLevel(index);
    if (level) {
        App::SetSelectedLevel(level);
        if (record) manager->SetCurrentLevelTargetScore(record->TargetScore());
    } else {
        Engine::Debug::LogWarning("The selected tournament level is nul", this);
    }
    if (record && _missionView) _missionView->UpdateLevelSetting(*record);
    if (level && _missionView) _missionView->SetMissionEnergyCost(std::to_string(level->EnergyCost()));
}

void UITournamentMenu::TryStartMission() {
    TournamentManager* manager = Manager();
    // Cooldown is tested before the level, so the player is taken back even when no level has been
    // chosen.
    if (manager && manager->IsInCooldown()) {
        GoBack();
        return;
    }
    if (!_currentSelectedTournamentLevel) return;
    LevelData* current = App::SelectedLevel();
    // The panel is started without being handed a level, so App's selection has to be a tournament
    // level before that call.
    if (!current || !current->IsTournament()) App::SetSelectedLevel(_currentSelectedTournamentLevel.get());
    if (!_missionView) return;
    if (IMissionStartPanel* panel = _missionView->StartPanel()) panel->StartPanelMission();
}

void UITournamentMenu::OnRankButtonClicked() {
    if (ITournamentNavigator* navigator = Navigator()) navigator->ShowScreenOf(_tournamentRankScreen.get());
}

void UITournamentMenu::OnMileStoneButtonClicked() {
    // The default tab is set before the ranking screen is shown, so that it opens there; the plain
    // rank button leaves this setting untouched.
    RankWindowDefaultScreen() = UITournamentScreen::MileStone;
    OnRankButtonClicked();
}

}  // namespace Kestrova::UI::Menus::Tournament
