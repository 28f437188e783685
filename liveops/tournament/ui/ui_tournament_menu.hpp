#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentMenu: the tournament menu window: the player's points and
// position, the time left in the week (every second), one pin per difficulty, the equipped mod slots, and
// the ranking and perk buttons; its mission panel starts the run through TryStartMission.
//
// Every showing: with the tournament switch off, the beta-mode dialog and one step back. The first
// showing in a player's life only sets the tutorial flag. Otherwise the player is registered (the
// navigator's loading overlay meanwhile), then the prize is checked; a failure of either shows the
// maintenance dialog (server error) or the connection dialog, and goes back one screen. The prize popup
// shows nothing in this window. The difficulty chosen (class-wide) outlives the scene; the first one is
// the last level that the best owned weapon's upgraded damage meets and that is unlocked, else 0.
//
// Authored: "_tournamentPerkScreen", "_tournamentRankScreen" (screen components), "_control" (the
// navigator, an ITournamentNavigator), "_tournamentPins" (by difficulty), "_missionView",
// "_modEquippedList", "_mySkullCoinLbl", "_myRankLbl", "_tournamentTimeLeftLabel", "_dialogPopup",
// "_tournamentTimeLeftKey" (format with {0} = time left), "_errorConnectionTitle", "_errorConnectionText",
// "_errorMaintenanceTitle", "_errorMaintenanceText", "_errorBetaModeTitle", "_errorBetaModeText", and the
// buttons "_rankButton" and "_mileStoneButton" (bound to OnRankButtonClicked and OnMileStoneButtonClicked).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/levels/level_data.hpp"
#include "liveops/tournament/tournament_difficulty_data.hpp"
#include "liveops/tournament/ui/tournament_menu_faces.hpp"
#include "liveops/tournament/ui/ui_tournament_pin.hpp"
#include "mods/ui/ui_mod_equipped.hpp"

class TournamentManager;

namespace Kestrova::UI::Menus::Tournament {

class UITournamentMissionInfoView;

class UITournamentMenu : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_tournamentPerkScreen", &UITournamentMenu::_tournamentPerkScreen)
            .Field("_tournamentRankScreen", &UITournamentMenu::_tournamentRankScreen)
            .Field("_control", &UITournamentMenu::_control)
            .Field("_tournamentPins", &UITournamentMenu::_tournamentPins)
            .Field("_missionView", &UITournamentMenu::_missionView)
            .Field("_modEquippedList", &UITournamentMenu::_modEquippedList)
            .Field("_mySkullCoinLbl", &UITournamentMenu::_mySkullCoinLbl)
            .Field("_myRankLbl", &UITournamentMenu::_myRankLbl)
            .Field("_tournamentTimeLeftLabel", &UITournamentMenu::_tournamentTimeLeftLabel)
            .Field("_dialogPopup", &UITournamentMenu::_dialogPopup)
            .Field("_tournamentTimeLeftKey", &UITournamentMenu::_tournamentTimeLeftKey)
            .Field("_errorConnectionTitle", &UITournamentMenu::_errorConnectionTitle)
            .Field("_errorConnectionText", &UITournamentMenu::_errorConnectionText)
            .Field("_errorMaintenanceTitle", &UITournamentMenu::_errorMaintenanceTitle)
            .Field("_errorMaintenanceText", &UITournamentMenu::_errorMaintenanceText)
            .Field("_errorBetaModeTitle", &UITournamentMenu::_errorBetaModeTitle)
            .Field("_errorBetaModeText", &UITournamentMenu::_errorBetaModeText)
            .Field("_rankButton", &UITournamentMenu::_rankButton)
            .Field("_mileStoneButton", &UITournamentMenu::_mileStoneButton);
        t.Method("TryStartMission", &UITournamentMenu::TryStartMission)
            .Method("OnRankButtonClicked", &UITournamentMenu::OnRankButtonClicked)
            .Method("OnMileStoneButtonClicked", &UITournamentMenu::OnMileStoneButtonClicked);
    }

    // The selected difficulty, class-wide for the whole run; -1 before the first choice.
    static int32_t& SelectedDifficultyLevel();

    static TournamentManager* Manager();
    bool CanShowToturial() const;
    // The tournament level of the selected difficulty, made App::SelectedLevel first when that is unset
    // or no tournament level; answers App::SelectedLevel.
    LevelData* SelectedLevel();
    // One step back during the week's cooldown; else the selected level starts through the panel.
    void TryStartMission();
    void OnRankButtonClicked();
    // The ranking window opens on its milestone tab.
    void OnMileStoneButtonClicked();
    void RefreshRankLabels();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Component> _tournamentPerkScreen, _tournamentRankScreen, _control;
    std::vector<Engine::Ref<UITournamentPin>> _tournamentPins;
    Engine::Ref<UITournamentMissionInfoView> _missionView;
    Engine::Ref<::Player::Mod::UI::UIModEquippedList> _modEquippedList;
    Engine::Ref<Engine::UI::Text> _mySkullCoinLbl, _myRankLbl, _tournamentTimeLeftLabel;
    Engine::Ref<UIDialogPopup> _dialogPopup;
    // The ranking and milestone buttons, bound to their operations at creation (optional).
    Engine::Ref<Engine::UI::Button> _rankButton, _mileStoneButton;
    std::string _tournamentTimeLeftKey, _errorConnectionTitle, _errorConnectionText, _errorMaintenanceTitle,
        _errorMaintenanceText, _errorBetaModeTitle, _errorBetaModeText;

protected:
    void OnLateEnable() override;

private:
    ITournamentNavigator* Navigator() const;
    void ShowDialog(const std::string& title, const std::string& content);
    void ShowFailure(bool serverError);
    void GoBack();
    void Register();
    void OnRegistered(bool success, bool serverError);
    void CheckRewards();
    Engine::IEnumerator CheckRewardsTask();
    void OnDifficultySelected(int32_t index);
    void UpdateTimer();

    Engine::Ref<TournamentDifficultyData> _selectedDifficultyData;
    Engine::Ref<LevelData> _currentSelectedTournamentLevel;
    Engine::Connection _pinSelection, _slotClicked, _registered, _rankClick, _mileStoneClick;
};

}  // namespace Kestrova::UI::Menus::Tournament
