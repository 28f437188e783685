#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentController: the logic of the tournament home window
// (UITournament) beside it. On every showing it shows the score tutorial once in a player's life, then
// registers the player and checks for a prize (a failure: the maintenance dialog for a server error, else
// the connection dialog, and one step back); it keeps the selected difficulty's target, name and energy
// cost on screen, refreshes the time left every second and the start button every frame, fetches the
// leaderboard at most every RankUpdateTime seconds across both ranking windows (a first visit with an
// empty list fetches), opens the milestone tab, and, when the mission panel starts the run, records the
// tournament screen for the return and adds one to the play counts. The prize popup shows nothing.
//
// The window's show and dismiss run ControllerOnWillShow and ControllerOnWillDismiss (subscribed at
// creation); the tab buttons call OnPressTournamentRanking and OnPressTournamentRewardByTier by name.
//
// Authored: "_viewTournament", "_tournamentRankController", "_playerNameController", "_tournamentScreen",
// "_modStoreScreen", "_arsenalScreen" (screen components), "_arsenal" (an IArsenalWeaponView), "_control"
// (an ITournamentNavigator; found in the scene when unset), "_missions" (an IMissionStartPanel),
// "_dialogPopup", "_loadingPopup" (the navigator's when unset), "_download" (an IBundleDownloaderView),
// "_popupReward", "_popupRewardWithWeapon", "_difficultyLabel", and the keys "_toturialTournamentBeginTitle",
// "_toturialTournamentBeginContent", "_tournamentTimeKey", "_tournamentTargetScoreKey", "_playButtonText",
// "_buyEnergyKey", "_notEnoughEnergyKey", "_errorNoConnectionTitle", "_errorNoConnectionContent",
// "_errorMaintenanceTitle", "_errorMaintenaceContent".
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_small_popups.hpp"
#include "game/state/levels/level_data.hpp"
#include "liveops/tournament/identity/ui_player_name.hpp"
#include "liveops/tournament/ranking/tournament_rank_controller.hpp"
#include "liveops/tournament/ui/i_tournament_rank_host.hpp"
#include "liveops/tournament/ui/tournament_menu_faces.hpp"
#include "liveops/tournament/ui/ui_tournament.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_view.hpp"

class TournamentManager;
namespace WeaponDatas {
class WeaponData;
}

namespace Kestrova::UI::Menus::Tournament {

class UITournamentController : public Engine::Behaviour, public ITournamentRankHost {
public:
    static void Reflect(auto& t) {
        t.Field("_viewTournament", &UITournamentController::_viewTournament)
            .Field("_tournamentRankController", &UITournamentController::_tournamentRankController)
            .Field("_playerNameController", &UITournamentController::_playerNameController)
            .Field("_tournamentScreen", &UITournamentController::_tournamentScreen)
            .Field("_modStoreScreen", &UITournamentController::_modStoreScreen)
            .Field("_arsenalScreen", &UITournamentController::_arsenalScreen)
            .Field("_arsenal", &UITournamentController::_arsenal)
            .Field("_control", &UITournamentController::_control)
            .Field("_missions", &UITournamentController::_missions)
            .Field("_dialogPopup", &UITournamentController::_dialogPopup)
            .Field("_loadingPopup", &UITournamentController::_loadingPopup)
            .Field("_download", &UITournamentController::_download)
            .Field("_popupReward", &UITournamentController::_popupReward)
            .Field("_popupRewardWithWeapon", &UITournamentController::_popupRewardWithWeapon)
            .Field("_difficultyLabel", &UITournamentController::_difficultyLabel)
            .Field("_toturialTournamentBeginTitle", &UITournamentController::_toturialTournamentBeginTitle)
            .Field("_toturialTournamentBeginContent", &UITournamentController::_toturialTournamentBeginContent)
            .Field("_tournamentTimeKey", &UITournamentController::_tournamentTimeKey)
            .Field("_tournamentTargetScoreKey", &UITournamentController::_tournamentTargetScoreKey)
            .Field("_playButtonText", &UITournamentController::_playButtonText)
            .Field("_buyEnergyKey", &UITournamentController::_buyEnergyKey)
            .Field("_notEnoughEnergyKey", &UITournamentController::_notEnoughEnergyKey)
            .Field("_errorNoConnectionTitle", &UITournamentController::_errorNoConnectionTitle)
            .Field("_errorNoConnectionContent", &UITournamentController::_errorNoConnectionContent)
            .Field("_errorMaintenanceTitle", &UITournamentController::_errorMaintenanceTitle)
            .Field("_errorMaintenaceContent", &UITournamentController::_errorMaintenaceContent);
        t.Method("OnPressTournamentRanking", &UITournamentController::OnPressTournamentRanking)
            .Method("OnPressTournamentRewardByTier", &UITournamentController::OnPressTournamentRewardByTier)
            .Method("ControllerOnWillShow", &UITournamentController::ControllerOnWillShow)
            .Method("ControllerOnWillDismiss", &UITournamentController::ControllerOnWillDismiss);
    }

    // The selected difficulty, class-wide for the whole run; -1 before the first choice.
    static int32_t& SelectDiffcultyLevel();

    static TournamentManager* Manger();
    bool CanShowTutorial() const;
    // ITournamentRankHost (the ranking tab's list reads the points through this window)
    int32_t PointsForNextReward() const override;
    bool IsLoadingRanking() const { return _isLoadingRanking; }

    void OnPressTournamentRanking();
    void OnPressTournamentRewardByTier();
    void ViewWeaponDetailOnArsenal(WeaponDatas::WeaponData* weapon) override;
    void ControllerOnWillShow();
    void ControllerOnWillDismiss();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<UITournament> _viewTournament;
    Engine::Ref<TournamentRankController> _tournamentRankController;
    Engine::Ref<UIPlayerNameController> _playerNameController;
    Engine::Ref<Engine::Component> _tournamentScreen, _modStoreScreen, _arsenalScreen, _arsenal, _control, _missions;
    Engine::Ref<UIDialogPopup> _dialogPopup;
    Engine::Ref<UILoadingPopup> _loadingPopup;
    Engine::Ref<Engine::Component> _download;
    Engine::Ref<UITournamentRewardView> _popupReward, _popupRewardWithWeapon;
    Engine::Ref<Engine::UI::Text> _difficultyLabel;
    std::string _toturialTournamentBeginTitle, _toturialTournamentBeginContent, _tournamentTimeKey,
        _tournamentTargetScoreKey, _playButtonText, _buyEnergyKey, _notEnoughEnergyKey, _errorNoConnectionTitle,
        _errorNoConnectionContent, _errorMaintenanceTitle, _errorMaintenaceContent;

private:
    ITournamentNavigator* Navigator() const;
    void ShowDialog(const std::string& title, const std::string& content);
    void ShowFailure(bool serverError);
    void ShowLoading();
    void DismissLoading();
    void UpdateTimer();
    void RefreshStartButton();
    void OnScreenChanged(Engine::Component* screen);
    void OnTournamentChanged();
    void TournamentChangedFirstStep();
    void ApplyDifficulty();
    void EntryCheck();
    void OnRegistered(bool success, bool serverError);
    void CheckPrize();
    Engine::IEnumerator CheckPrizeTask();
    Engine::IEnumerator ClanPrizeStep();
    Engine::IEnumerator LoadRanking();
    void EndRankingLoad();
    void OnWillStartMission();

    bool _isLoadingRanking = false;
    Engine::Ref<LevelData> _currentSelectedTournamentLevel;
    Engine::Connection _tournamentChanged, _dragUpdate, _screenChanged, _willStartMission, _tutorialDismiss,
        _registered, _windowWillShow, _windowWillDismiss;
};

}  // namespace Kestrova::UI::Menus::Tournament
