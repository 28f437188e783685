#pragma once
// The two start panels of the tournament screens, sharing the map window's start logic.
//
// Kestrova::UI::Menus::Mission::UIMissions: a window showing the selected level of the selected region
// (number line, title, briefing, energy cost, completed mark, previous and next) and starting it after
// the energy and weapon checks; it refreshes only between being enabled and a start. Its popups are
// shown with the window's plain show (their form is the one the layout or their last use left). An
// energy rise while the not-enough-energy popup is open runs the checks again at once. An uncompleted
// special level plays one frame later, without the special-operations page.
//
// Kestrova::UI::Menus::UIMissionWindow: the plain start panel the tournament mission view derives from.
//
// Authored (UIMissions): "_missionTitleLabel", "_missionDescriptionLabel", "_missionTypeLabelNumbers",
// "_missionRepetitionLabelNumbers", "_missionTypeNumberText", "_missionRepetitionLabelNumberText",
// "_missionCompletedObject", "_missionNextButton", "_missionPrevButton", "_missionEnergyCostLabel",
// "_missionStartButton", "_missionTypeInfo", "_notEnoughEnergy", "_recommendPopup", "_requiredPopup",
// "_allowRegionChange". (UIMissionWindow): "_missionStartButton", "_startLine", "_grayMaterial",
// "_recommendPopup", "_requiredPopup", "_notEnoughEnergy".
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/levels/level_kinds.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/ui/tournament_menu_faces.hpp"
#include "store/ui/ui_not_enough_energy.hpp"
#include "ui/menus/weapon/ui_weapon_info_recommended_popup.hpp"

namespace Kestrova::UI::Menus::Mission {

class UIMissions : public HVFramework::Menu::UIWindow, public Tournament::IMissionStartPanel {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_missionTitleLabel", &UIMissions::_missionTitleLabel)
            .Field("_missionDescriptionLabel", &UIMissions::_missionDescriptionLabel)
            .Field("_missionTypeLabelNumbers", &UIMissions::_missionTypeLabelNumbers)
            .Field("_missionRepetitionLabelNumbers", &UIMissions::_missionRepetitionLabelNumbers)
            .Field("_missionTypeNumberText", &UIMissions::_missionTypeNumberText)
            .Field("_missionRepetitionLabelNumberText", &UIMissions::_missionRepetitionLabelNumberText)
            .Field("_missionCompletedObject", &UIMissions::_missionCompletedObject)
            .Field("_missionNextButton", &UIMissions::_missionNextButton)
            .Field("_missionPrevButton", &UIMissions::_missionPrevButton)
            .Field("_missionEnergyCostLabel", &UIMissions::_missionEnergyCostLabel)
            .Field("_missionStartButton", &UIMissions::_missionStartButton)
            .Field("_missionTypeInfo", &UIMissions::_missionTypeInfo)
            .Field("_notEnoughEnergy", &UIMissions::_notEnoughEnergy)
            .Field("_recommendPopup", &UIMissions::_recommendPopup)
            .Field("_requiredPopup", &UIMissions::_requiredPopup)
            .Field("_allowRegionChange", &UIMissions::_allowRegionChange);
        t.Method("TryStartMission", &UIMissions::TryStartMission)
            .Method("StartMission", &UIMissions::StartMission)
            .Method("CheckStartMission", &UIMissions::CheckStartMission)
            .Method("NextMission", &UIMissions::NextMission)
            .Method("PrevMission", &UIMissions::PrevMission);
    }

    Engine::Event<> MissionStartCall;
    Engine::Event<> WillStartMission;

    void TryStartMission();
    void StartMission();
    void CheckStartMission();
    // Tournament::IMissionStartPanel
    Engine::Event<>& WillStartMissionEvent() override { return WillStartMission; }
    Engine::Event<>& MissionStartCallEvent() override { return MissionStartCall; }
    void StartPanelMission() override { StartMission(); }
    void ShowUpgradeRecommendedPopup() override;
    void NextMission();
    void PrevMission();
    static void ChangeMission(LevelData& level);
    static WeaponDatas::WeaponData* MissionWeapon();
    bool AllowRegionChange() const { return _allowRegionChange; }
    void SetAllowRegionChange(bool value);
    void UpdateUI();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::IEnumerator RefreshNextFrame();
    Engine::IEnumerator PlayNextFrame(Engine::Ref<LevelData> level);

    Engine::Ref<Engine::UI::Text> _missionTitleLabel;
    Engine::Ref<Engine::UI::Text> _missionDescriptionLabel;
    Engine::Ref<Engine::UI::Text> _missionTypeLabelNumbers;
    Engine::Ref<Engine::UI::Text> _missionRepetitionLabelNumbers;
    std::string _missionTypeNumberText;
    std::string _missionRepetitionLabelNumberText;
    Engine::Ref<Engine::GameObject> _missionCompletedObject;
    Engine::Ref<Engine::UI::Button> _missionNextButton;
    Engine::Ref<Engine::UI::Button> _missionPrevButton;
    Engine::Ref<Engine::UI::Text> _missionEnergyCostLabel;
    Engine::Ref<Engine::UI::Button> _missionStartButton;
    Engine::Ref<Engine::GameObject> _missionTypeInfo;
    Engine::Ref<UINotEnoughEnergy> _notEnoughEnergy;
    Engine::Ref<Weapon::UIWeaponInfoRecommendedPopup> _recommendPopup;
    Engine::Ref<Weapon::UIWeaponInfoRecommendedPopup> _requiredPopup;
    bool _allowRegionChange = false;
    bool _allowUpdateUI = false;
    std::vector<Engine::Connection> _hooks;
};

}  // namespace Kestrova::UI::Menus::Mission

namespace Kestrova::UI::Menus {

class UIMissionWindow : public Engine::Behaviour, public Tournament::IMissionStartPanel {
public:
    static void Reflect(auto& t) {
        t.Field("_missionStartButton", &UIMissionWindow::_missionStartButton)
            .Field("_startLine", &UIMissionWindow::_startLine)
            .Field("_grayMaterial", &UIMissionWindow::_grayMaterial)
            .Field("_recommendPopup", &UIMissionWindow::_recommendPopup)
            .Field("_requiredPopup", &UIMissionWindow::_requiredPopup)
            .Field("_notEnoughEnergy", &UIMissionWindow::_notEnoughEnergy);
        t.Method("StartMission", &UIMissionWindow::StartMissionByName);
    }

    Engine::Event<> WillStartMission;
    Engine::Event<> MissionStartCall;

    virtual void StartMission();
    // The argument is not used.
    void ShowUpgradeRecommended(bool startMission);
    // Tournament::IMissionStartPanel
    Engine::Event<>& WillStartMissionEvent() override { return WillStartMission; }
    Engine::Event<>& MissionStartCallEvent() override { return MissionStartCall; }
    void StartPanelMission() override { UIMissionWindow::StartMission(); }
    void ShowUpgradeRecommendedPopup() override { ShowUpgradeRecommended(false); }
    static WeaponDatas::WeaponData* MissionWeapon();

protected:
    // Plays the special level one frame later.
    virtual Engine::IEnumerator SpecOpsStart(Engine::Ref<SpecialLevelData> specialLevel);

private:
    void StartMissionByName() { StartMission(); }

    Engine::Ref<Engine::UI::Button> _missionStartButton;
    Engine::Ref<Engine::UI::Image> _startLine;
    std::string _grayMaterial;
    Engine::Ref<Weapon::UIWeaponInfoRecommendedPopup> _recommendPopup;
    Engine::Ref<Weapon::UIWeaponInfoRecommendedPopup> _requiredPopup;
    Engine::Ref<UINotEnoughEnergy> _notEnoughEnergy;
};

}  // namespace Kestrova::UI::Menus
