/*
 * Runs the tournament window by passing the TournamentManager's state to the view and the player's
 * actions back to the manager. Awake wires the events; after that, opening the window leads
 * through the tutorial or directly to EntryCheck, then player registration if needed, then the
 * prize check. The chosen difficulty is class-wide state that ApplyDifficulty copies to the
 * manager, the app and the labels. Ranking loads run as a coroutine, and _isLoadingRanking lets
 * the window's dismissal finish the visible part of a load early. The manager is looked up anew in
 * each method and after waits, because it may be absent.
 */
#include "liveops/tournament/ui/ui_tournament_controller.hpp"

#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/timed/time_utils.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/identity/flag_data.hpp"
#include "liveops/tournament/ranking/tournament_rank_data.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_difficulty_data.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/ui/tournament_difficulty_choice.hpp"
#include "liveops/tournament/ui/tournament_rank_fetch_throttle.hpp"
#include "liveops/tournament/ui/ui_tournament_mission_info_view.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_view.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_view.hpp"
#include "mods/mod_manager.hpp"

namespace Kestrova::UI::Menus::Tournament {

// Holds the difficulty index for the whole class, so it outlives a single controller. -1 means
// that nothing has been chosen yet; ControllerOnWillShow replaces it on the first opening. It
// returns a reference so that callers can write the choice.
int32_t& UITournamentController::SelectDiffcultyLevel() {
    static int32_t selected = -1;
    return selected;
}

TournamentManager* UITournamentController::Manger() { return TournamentManager::Current(); }

bool UITournamentController::CanShowTutorial() const {
    TournamentManager* manager = Manger();
    return manager && !manager->HasShowedTutorial();
}

// Gives -1 when there is no rank controller to ask.
int32_t UITournamentController::PointsForNextReward() const {
    return _tournamentRankController ? _tournamentRankController->PointsForNextReward() : -1;
}

ITournamentNavigator* UITournamentController::Navigator() const { return dynamic_cast<ITournamentNavigator*>(_control.get()); }

void UITournamentController::Awake() {
    // The callbacks hold a Ref and test it before use, so an event that arrives after this object
    // is gone does nothing.
    Engine::Ref<UITournamentController> self(this);
    if (TournamentManager* manager = Manger()) {
        _tournamentChanged = {};
        _tournamentChanged = manager->OnTournamentChanged.Subscribe([self] {
            if (self) self->OnTournamentChanged();
        });
    }
    // Without an authored navigator, the first behaviour found that implements the interface is
    // taken. This must come before the popup and the screen event, as Navigator() only casts
    // _control.
    if (!_control) {
        for (Engine::Behaviour* candidate : Engine::FindObjectsOfType<Engine::Behaviour>(true)) {
            if (dynamic_cast<ITournamentNavigator*>(candidate)) {
                _control = Engine::Ref<Engine::Component>(candidate);
                break;
            }
        }
    }
    if (!_loadingPopup)
        if (ITournamentNavigator* navigator = Navigator()) _loadingPopup = Engine::Ref<UILoadingPopup>(navigator->LoadingPopup());
    if (ITournamentNavigator* navigator = Navigator()) {
        _screenChanged = navigator->ScreenComponentChanged.Subscribe([self](Engine::Component* screen) {
            if (self) self->OnScreenChanged(screen);
        });
    }
    if (_viewTournament) {
        if (UITournamentRankView* rankView = _viewTournament->RankView()) {
            _dragUpdate = rankView->OnDragUpdateList.Subscribe([self] {
                if (self) self->OnPressTournamentRanking();
            });
        }
        _windowWillShow = _viewTournament->WillShow.Subscribe([self](HVFramework::Menu::UIWindow*) {
            if (self) self->ControllerOnWillShow();
        });
        _windowWillDismiss = _viewTournament->WillDismiss.Subscribe([self](HVFramework::Menu::UIWindow*) {
            if (self) self->ControllerOnWillDismiss();
        });
    }
}

void UITournamentController::Start() {
    Engine::Ref<UITournamentController> self(this);
    InvokeRepeating([self] { if (self) self->UpdateTimer(); }, 0.0f, 1.0f, "UpdateTimer");
}

// The start button is polled each frame, so it follows changes in the manager's state that raise
// no event here.
void UITournamentController::Update() { RefreshStartButton(); }

void UITournamentController::OnEnable() {
    // The subscription lasts only from enabling to disabling, so a disabled controller does not
    // count mission starts.
    if (auto* missions = dynamic_cast<IMissionStartPanel*>(_missions.get())) {
        Engine::Ref<UITournamentController> self(this);
        _willStartMission = missions->WillStartMissionEvent().Subscribe([self] {
            if (self) self->OnWillStartMission();
        });
    }
}

void UITournamentController::OnDisable() { _willStartMission = {}; }

void UITournamentController::OnDestroy() {
    // The manager's subscription goes only while the hub still stands.
    if (App::Instance()) _tournamentChanged = {};
    else _tournamentChanged.Release();
    _dragUpdate = {};
    _screenChanged = {};
    _willStartMission = {};
    _tutorialDismiss = {};
    _registered = {};
    _windowWillShow = {};
    _windowWillDismiss = {};
}

void UITournamentController::UpdateTimer() {
    TournamentManager* manager = Manger();
    if (!manager || !_viewTournament) return;
    _viewTournament->SetTimeLeft(
        Engine::Localization::Format(_tournamentTimeKey, {TimeUtils::FormatTimeSpanShorter(manager->TournamentTimeLeft())}));
}

void UITournamentController::RefreshStartButton() {
    TournamentManager* manager = Manger();
    if (!manager || !_viewTournament) return;
    // Both conditions must hold: a playable tournament that is not cached yet keeps the button
    // off. While it is off, the expected server return is written on each refresh.
    const bool play = manager->IsCached() && manager->IsPlayButtonEnabled();
    _viewTournament->SetIsStartMissionButtonEnabled(play);
    if (!play) _viewTournament->SetZevadEreReturnLable(manager->EstimatedServerReturn());
}

void UITournamentController::OnScreenChanged(Engine::Component* screen) {
    // The test for a null screen comes first; otherwise null would match an unassigned screen
    // reference and select the tournament bar.
    const bool tournamentView = screen && (screen == _tournamentScreen.get() || screen == _modStoreScreen.get());
    if (ITournamentNavigator* navigator = Navigator())
        navigator->SetTopBarView(tournamentView ? ITournamentNavigator::TopBarView::Tournament : ITournamentNavigator::TopBarView::Default);
    TournamentManager* manager = Manger();
    UITournamentBuyEnergyView* buyEnergy = _viewTournament ? _viewTournament->BuyEnergy() : nullptr;
    // Energy 0 gives the not-enough title, and 1 or more gives the buy title.
    if (manager && buyEnergy)
        buyEnergy->SetTitle(Engine::Localization::Get(manager->Energy() < 1 ? _notEnoughEnergyKey : _buyEnergyKey));
}

void UITournamentController::TournamentChangedFirstStep() {
    TournamentManager* manager = Manger();
    if (!manager) return;
    // The download view is handed over before Cache, so the manager already has it when caching
    // starts.
    if (auto* download = dynamic_cast<::Player::Mod::IBundleDownloaderView*>(_download.get())) manager->InjectDownloader(*download);
    RefreshStartButton();
    manager->Cache();
}

void UITournamentController::OnTournamentChanged() {
    TournamentChangedFirstStep();
    ApplyDifficulty();
}

// Applies the selected index to everything that depends on it. The same index picks the difficulty
// record and the level, which are looked up separately, so either can be missing without the
// other.
void UITournamentController::ApplyDifficulty() {
    TournamentManager* manager = Manger();
    if (!manager) return;
    const int32_t d = SelectDiffcultyLevel();
    // The view expects the highest index, hence the count minus one: 3 difficulties give 2.
    if (_viewTournament) _viewTournament->OnChangedDifficulty(d, manager->DifficultyCount() - 1);
    TournamentDifficultyData* record = manager->GetDifficultyData(d);
    const std::vector<LevelData*> levels = manager->Levels();
    // An index of -1 or past the end gives a null level. That is logged, the app keeps its earlier
    // level, and the difficulty texts are still written if there is a record.
    LevelData* level = d >= 0 && d < static_cast<int32_t>(levels.size()) ? levels[d] : nullptr;
    _currentSelectedTournamentLevel = Engine::Ref<LevelData>(level);
    manager->SetDifficultyLevel(d);
    if (level) {
        App::SetSelectedLevel(level);
        if (record) manager->SetCurrentLevelTargetScore(record->TargetScore());
    } else {
        Engine::Debug::LogWarning("The selected tournament level is null", this);
    }
    // Without a record, the texts for score, name and energy keep their earlier content.
    if (!record) return;
    UITournamentMissionInfoView* panel = _viewTournament ? _viewTournament->MissionView() : nullptr;
    const std::string name = record->DifficultyName();
    if (panel) {
        panel->SetMissionScoreValue(Engine::Localization::Format(_tournamentTargetScoreKey, {record->TargetScore()}),
                                    record->TargetScore());
        panel->SetMissionDifficultyName(name);
    }
    if (_difficultyLabel) _difficultyLabel->set_text(Engine::Localization::Format(_playButtonText, {name}));
    // The energy cost comes from the level and not from the record, so this text needs both the
    // panel and a level.
    if (panel && level) panel->SetMissionEnergyCost(std::to_string(level->EnergyCost()));
}

void UITournamentController::ShowDialog(const std::string& title, const std::string& content) {
    if (!_dialogPopup) return;
    _dialogPopup->SetInfo(title, content);
    _dialogPopup->Show();
}

// Shows the maintenance text for a server error and the no-connection text otherwise, then leaves
// the screen, since the tournament cannot go on without the server's answer.
void UITournamentController::ShowFailure(bool serverError) {
    if (serverError) ShowDialog(_errorMaintenanceTitle, _errorMaintenaceContent);
    else ShowDialog(_errorNoConnectionTitle, _errorNoConnectionContent);
    if (ITournamentNavigator* navigator = Navigator()) navigator->NavigateBack();
}

void UITournamentController::ShowLoading() {
    if (_loadingPopup) _loadingPopup->Show();
}

void UITournamentController::DismissLoading() {
    if (_loadingPopup) _loadingPopup->Dismiss();
}

// Prepares the window just before it appears. The entry check starts either at once or when the
// tutorial dialog is dismissed, while the rest of this method runs without waiting for it.
void UITournamentController::ControllerOnWillShow() {
    TournamentManager* manager = Manger();
    if (!manager) return;
    if (CanShowTutorial() && _dialogPopup) {
        Engine::Ref<UITournamentController> self(this);
        // Clearing first keeps a second opening from leaving two handlers on the dialog. The
        // handler also drops itself after its run, because the same popup shows the failure texts,
        // and dismissing one of those must not start the entry check again.
        _tutorialDismiss = {};
        _tutorialDismiss = _dialogPopup->WillDismiss.Subscribe([self](HVFramework::Menu::UIWindow*) {
            if (!self) return;
            self->EntryCheck();
            self->_tutorialDismiss = {};
            if (TournamentManager* m = Manger()) m->SetHasShowedTutorial(true);
        });
        ShowDialog(_toturialTournamentBeginTitle, _toturialTournamentBeginContent);
    } else {
        EntryCheck();
    }
    int32_t& selected = SelectDiffcultyLevel();
    // Only the first opening picks a default; a choice made earlier is kept when the window opens
    // again. The pick has to come before ApplyDifficulty, which reads it.
    if (selected == -1) selected = FirstTournamentDifficulty(*manager, false);
    ApplyDifficulty();
    TournamentChangedFirstStep();
    // The reward weapons and the current mission weapon are requested on opening, ahead of the
    // views that show them.
    if (TournamentRewardRepository* repository = manager->RewardRepository())
        for (WeaponDatas::WeaponData* weapon : repository->AllWeapons())
            if (weapon) weapon->Request();
    if (WeaponDatas::WeaponData* weapon = App::MissionWeapon()) weapon->Request();
    if (App::AllowMod)
        if (auto* mods = dynamic_cast<::Player::Mod::ModManager*>(App::ModManager()); mods && !mods->IsCached()) mods->Cache();
}

// Lets a registered player go straight to the prize check, as it does when there is no name
// controller. Anyone else must register first, and OnRegistered carries on from there.
void UITournamentController::EntryCheck() {
    if (!_playerNameController || _playerNameController->Registered()) {
        CheckPrize();
        return;
    }
    // The popup's input lock does nothing: nothing below it takes input while it covers the screen.
    ShowLoading();
    Engine::Ref<UITournamentController> self(this);
    // Subscribing before TryRegisterPlayer means that an answer given during the call itself is
    // not missed.
    _registered = _playerNameController->OnReigstered.Subscribe([self](bool success, bool serverError) {
        if (self) self->OnRegistered(success, serverError);
    });
    _playerNameController->TryRegisterPlayer();
}

// Takes the single answer to a registration attempt and drops its subscription. A failure shows
// its dialog and navigates back without a prize check. On success the loading popup is dismissed
// first, because CheckPrize shows it again for its own wait.
void UITournamentController::OnRegistered(bool success, bool serverError) {
    _registered = {};
    if (!success) ShowFailure(serverError);
    DismissLoading();
    if (success) CheckPrize();
}

void UITournamentController::CheckPrize() {
    ShowLoading();
    StartCoroutine(CheckPrizeTask());
}

Engine::IEnumerator UITournamentController::CheckPrizeTask() {
    // The flag is shared because the callback may run after this coroutine has ended, when a local
    // variable would be gone. If the answer comes during the call, the loop below does not wait at
    // all.
    auto ready = std::make_shared<bool>(false);
    TournamentManager* manager = Manger();
    if (!manager) co_return;
    Engine::Ref<UITournamentController> self(this);
    manager->SyncCurrentPrize([self, ready](bool success, bool serverError, bool) {
        *ready = true;
        if (!self) return;
        self->DismissLoading();
        if (!success) self->ShowFailure(serverError);
    });
    while (!*ready) co_await Engine::NextFrame{};
    // Frames may have passed during the wait, so the earlier manager pointer is not used again.
    manager = Manger();
    TournamentReward* reward = manager ? manager->CurrentReward() : nullptr;
    if (!reward) {
        co_await StartCoroutine(ClanPrizeStep());
        co_return;
    }
    // The prize popup's show does nothing, so its collect step is never reached.
    UITournamentRewardView* popup = reward->Weapon() ? _popupRewardWithWeapon.get() : _popupReward.get();
    if (popup) popup->Show(reward->Currency().HardCurrency(), reward->Currency().SoftCurrency(), manager->PlayerPosition(),
                           reward->Currency().Energy(), reward->Weapon(), [] {}, false);
}

// Waits a single frame and then ends, so the prize check finishes one frame later when there is no
// reward.
Engine::IEnumerator UITournamentController::ClanPrizeStep() { co_await Engine::NextFrame{}; }

// Shows the ranking view at once and loads fresh rows only when the throttle allows it. The list's
// drag event leads here too, so this can be called often.
void UITournamentController::OnPressTournamentRanking() {
    if (_viewTournament) _viewTournament->ShowRankingView();
    TournamentManager* manager = Manger();
    UITournamentRankView* rankView = _viewTournament ? _viewTournament->RankView() : nullptr;
    if (!manager || !rankView) return;
    // The throttle decides from the last rank update, whether the list is still empty, and whether
    // this object is active in the scene.
    if (!TournamentRankFetchThrottle::ShouldFetch(manager->RankUpdateTime(), !rankView->IsFilled(), gameObject()->activeInHierarchy()))
        return;
    // The mark is set when the load starts and not when it ends, so drags during a slow load are
    // already measured against it.
    TournamentRankFetchThrottle::MarkFetched();
    StartCoroutine(LoadRanking());
}

// Loads the player's rank and rebuilds the ranking list over several frames. The loading item goes
// up first and a frame passes before the work starts. The window, manager or rank controller may
// go away during a wait, so they are tested again after the fetch.
Engine::IEnumerator UITournamentController::LoadRanking() {
    Engine::Ref<UITournamentRankView> rankView(_viewTournament ? _viewTournament->RankView() : nullptr);
    if (!rankView || !_tournamentRankController) co_return;
    rankView->ShowLoadingItem();
    _isLoadingRanking = true;
    co_await Engine::NextFrame{};
    TournamentManager* manager = Manger();
    TournamentRewardRepository* repository = manager ? manager->RewardRepository() : nullptr;
    if (!manager || !repository) co_return;
    // The list has its own vector of references, so it does not change if the repository's list
    // does while the rank is being fetched.
    const std::vector<Engine::Ref<TournamentReward>> rewards = repository->Rewards();
    co_await _tournamentRankController->FetchPlayerRank();
    manager = Manger();
    if (!manager || !rankView || !_tournamentRankController) co_return;
    TournamentRankData player(manager->PlayerName(), manager->PlayerPosition(), manager->PlayerScore(), FlagData{});
    UITournamentRankView::Rows rows;
    // Only the mapped rows are passed on, in the container's order; the keys are dropped.
    for (const auto& entry : _tournamentRankController->RankData()) rows.push_back(entry.second);
    const int32_t tier = _tournamentRankController->CurrentRewardTier();
    // The view gets the current tier and the one numbered just below it: tier 3 passes 3 and 2.
    co_await rankView->PopulateRewardList(rewards, std::move(rows), std::move(player), tier, tier - 1);
    EndRankingLoad();
}

// Ends the visible part of a ranking load, either when LoadRanking completes or when the window is
// dismissed during it. Clearing the flag tells a later dismissal that there is nothing left to
// end.
void UITournamentController::EndRankingLoad() {
    _isLoadingRanking = false;
    if (_viewTournament) _viewTournament->SetRankingTabEnabled();
    if (UITournamentRankView* rankView = _viewTournament ? _viewTournament->RankView() : nullptr) rankView->RemoveLoadingItem();
}

void UITournamentController::OnPressTournamentRewardByTier() {
    if (!_viewTournament) return;
    _viewTournament->ShowRewardPerTierView();
    UITournamentRewardPerTierView* view = _viewTournament->RewardPerTierView();
    TournamentManager* manager = Manger();
    TournamentRewardRepository* repository = manager ? manager->RewardRepository() : nullptr;
    // The tier list is built once and kept while the view reports itself filled, so returning to
    // this tab does not rebuild it.
    if (view && repository && !view->IsFilled()) view->PopulateRewardsList(repository->ScoreRewards());
}

void UITournamentController::ViewWeaponDetailOnArsenal(WeaponDatas::WeaponData* weapon) {
    TournamentManager* manager = Manger();
    TournamentRewardRepository* repository = manager ? manager->RewardRepository() : nullptr;
    // The arsenal receives the weapon together with the other reward weapons, or an empty list
    // without a repository. It is filled before its screen is opened.
    if (auto* arsenal = dynamic_cast<IArsenalWeaponView*>(_arsenal.get()))
        arsenal->ShowWeaponAmong(weapon, repository ? repository->AllWeapons() : std::vector<WeaponDatas::WeaponData*>{});
    if (ITournamentNavigator* navigator = Navigator()) navigator->ShowScreenOf(_arsenalScreen.get());
}

void UITournamentController::OnWillStartMission() {
    Engine::Debug::Log("OnWillStartMission: " + std::to_string(SelectDiffcultyLevel()), this);
    // The tournament screen is remembered before the mission takes over, so the navigator can
    // return to it afterwards.
    if (ITournamentNavigator* navigator = Navigator()) navigator->RememberScreenForReturn(_tournamentScreen.get());
    if (TournamentManager* manager = Manger()) manager->IncrementPlayCount();
}

// Resets the window for its next opening. A running load is ended first, so its loading item is
// removed before the list is cleared, and the ranking tab is then put back in front.
void UITournamentController::ControllerOnWillDismiss() {
    UITournamentRankView* rankView = _viewTournament ? _viewTournament->RankView() : nullptr;
    if (_isLoadingRanking) EndRankingLoad();
    if (rankView) rankView->ClearList();
    if (_viewTournament) _viewTournament->ShowRankingView();
}

}  // namespace Kestrova::UI::Menus::Tournament
