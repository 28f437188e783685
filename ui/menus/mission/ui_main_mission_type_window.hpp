#pragma once
// Kestrova::UI::Menus::Mission::UIMainMissionTypeWindow: the mission modes window of the hub screen.
// Each mode pin opens its screen (Story the map, WorldMission the tournament menu, Pvp and Pve their
// authored screens); a locked pin opens nothing and keeps the selection. The pins follow the energy
// while the window is enabled. The upgrade button hands the selected (else the first) weapon on and
// opens the part-upgrade screen.
//
// Authored: "_pvpScreen", "_pveScreen", "_menu", "_missionTypeList", "_nowType", "_upgradeButton".
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/menus/mission/ui_main_mission_type_pin.hpp"

namespace Kestrova::UI::Menus::Mission {

class UIMainMissionTypeWindow : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_pvpScreen", &UIMainMissionTypeWindow::_pvpScreen)
            .Field("_pveScreen", &UIMainMissionTypeWindow::_pveScreen)
            .Field("_menu", &UIMainMissionTypeWindow::_menu)
            .Field("_missionTypeList", &UIMainMissionTypeWindow::_missionTypeList)
            .Field("_nowType", &UIMainMissionTypeWindow::_nowType)
            .Field("_upgradeButton", &UIMainMissionTypeWindow::_upgradeButton);
        t.Method("ShowUpdateUI", &UIMainMissionTypeWindow::ShowUpdateUI);
    }

    TaskType Nowtype() const { return _nowType; }
    void SetNowtype(TaskType type);
    void ButtonValueChanged(UIMainMissionTypePin* component);
    void OnButtonClick(TaskType missionType);
    void ShowUpdateUI();
    void UpdateUI();
    WeaponDatas::WeaponData* SelectedWeapon() const { return _selectWeapon.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<UIScreen> _pvpScreen;
    Engine::Ref<UIScreen> _pveScreen;
    Engine::Ref<UIControl> _menu;
    std::vector<Engine::Ref<UIMainMissionTypePin>> _missionTypeList;
    TaskType _nowType = TaskType::Story;
    Engine::Ref<WeaponDatas::WeaponData> _selectWeapon;
    Engine::Ref<Engine::UI::Button> _upgradeButton;
    std::vector<Engine::Connection> _buttons;
    Engine::Connection _energyChanged;
};

}  // namespace Kestrova::UI::Menus::Mission
