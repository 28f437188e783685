#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentMissionInfoView: the tournament's mission panel. Its
// labels show the selected difficulty's target score (with the cap-bonus badge while a more-skull-coins
// mod is equipped), name and energy cost; its start button checks the tournament energy (the buy-energy
// panel with the not-enough title, starting after a refill), then the upgrade recommendation (its popup,
// whose start choice starts), then starts through the tournament menu.
//
// The plain start panel (a Kestrova::UI::Menus::UIMissionWindow, in the menus below liveops) sits on the
// same object and is reached through IMissionStartPanel: its start, its upgrade-recommended popup and its
// MissionStartCall.
//
// Authored: "_tournament" (the UITournamentMenu that starts the mission), "_labelScoreValue",
// "_labelDifficulty", "_labelEnergyCost", "_labelMissionTitle", "_labelCapbonus", "_recommendedInfo",
// "_capBonusBg", "_capBonusIcon", "_capBonusGroup", "_buyEnergyView", "_tournamentTargetScoreKey" (format
// with {0} = target score), "_notEnoughEnergyKey", "_startButton" (bound to StartTournamentMission).
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "liveops/tournament/ui/tournament_menu_faces.hpp"

class TournamentDifficultyData;

namespace Kestrova::UI::Menus::Tournament {

class UITournamentBuyEnergyView;
class UITournamentMenu;

class UITournamentMissionInfoView : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_tournament", &UITournamentMissionInfoView::_tournament)
            .Field("_labelScoreValue", &UITournamentMissionInfoView::_labelScoreValue)
            .Field("_labelDifficulty", &UITournamentMissionInfoView::_labelDifficulty)
            .Field("_labelEnergyCost", &UITournamentMissionInfoView::_labelEnergyCost)
            .Field("_labelMissionTitle", &UITournamentMissionInfoView::_labelMissionTitle)
            .Field("_labelCapbonus", &UITournamentMissionInfoView::_labelCapbonus)
            .Field("_recommendedInfo", &UITournamentMissionInfoView::_recommendedInfo)
            .Field("_capBonusBg", &UITournamentMissionInfoView::_capBonusBg)
            .Field("_capBonusIcon", &UITournamentMissionInfoView::_capBonusIcon)
            .Field("_capBonusGroup", &UITournamentMissionInfoView::_capBonusGroup)
            .Field("_buyEnergyView", &UITournamentMissionInfoView::_buyEnergyView)
            .Field("_tournamentTargetScoreKey", &UITournamentMissionInfoView::_tournamentTargetScoreKey)
            .Field("_notEnoughEnergyKey", &UITournamentMissionInfoView::_notEnoughEnergyKey)
            .Field("_startButton", &UITournamentMissionInfoView::_startButton);
        t.Method("StartTournamentMission", &UITournamentMissionInfoView::StartTournamentMission);
    }

    void SetMissionScoreValue(const std::string& score, int32_t targetScore);
    void UpdateLevelSetting(const TournamentDifficultyData& record);
    void SetMissionTitle(const std::string& text);
    void SetMissionDifficultyName(const std::string& text);
    void SetMissionEnergyCost(const std::string& text);
    void StartTournamentMission();

    Engine::Behaviour* RecommendedView() const { return _recommendedInfo.get(); }
    // The plain start panel on this object, none when it has none.
    IMissionStartPanel* StartPanel() const;

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<UITournamentMenu> _tournament;
    // The start button, bound to StartTournamentMission at creation (optional).
    Engine::Ref<Engine::UI::Button> _startButton;
    Engine::Ref<Engine::UI::Text> _labelScoreValue, _labelDifficulty, _labelEnergyCost, _labelMissionTitle, _labelCapbonus;
    Engine::Ref<Engine::Behaviour> _recommendedInfo;
    Engine::Ref<Engine::UI::RawImage> _capBonusBg, _capBonusIcon;
    Engine::Ref<Engine::GameObject> _capBonusGroup;
    Engine::Ref<UITournamentBuyEnergyView> _buyEnergyView;
    std::string _tournamentTargetScoreKey, _notEnoughEnergyKey;

private:
    void TryStartTournamentMission();
    void OnBuyEnergyWillDismiss();

    Engine::Connection _missionStartCall, _buyEnergyDismiss, _startClick;
};

}  // namespace Kestrova::UI::Menus::Tournament
