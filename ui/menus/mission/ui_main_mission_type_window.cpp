/*
 * Keeps the mode pins in step with the chosen mode and the player's energy, and turns a pin click
 * into a screen change. Awake binds the buttons and OnEnable starts following the energy until
 * OnDisable. A change of mode or energy ends in UpdateUI, which redraws the pins from the profile.
 * A click passes through ButtonValueChanged, which opens the screen first and moves the selection
 * second.
 */
#include "ui/menus/mission/ui_main_mission_type_window.hpp"

#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace Kestrova::UI::Menus::Mission {

void UIMainMissionTypeWindow::Awake() {
    UIWindow::Awake();
    for (const auto& pin : _missionTypeList) {
        if (!pin || !pin->Button()) continue;
        // The handler holds its own reference and tests it at click time, because the pin may be
        // gone while the connection is still kept in _buttons.
        Engine::Ref<UIMainMissionTypePin> bound = pin;
        _buttons.push_back(pin->Button()->onClick.Subscribe([this, bound] {
            if (bound) ButtonValueChanged(bound.get());
        }));
    }
    _buttons.push_back(HVFramework::Menu::BindButton(_upgradeButton, [this] { ShowUpdateUI(); }));
}

void UIMainMissionTypeWindow::OnEnable() {
    UIWindow::OnEnable();
    if (App::Instance() && App::User())
        _energyChanged = App::User()->EnergyChanged.Subscribe([this](int32_t, int32_t) { UpdateUI(); });
    UpdateUI();
}

void UIMainMissionTypeWindow::OnDisable() {
    UIWindow::OnDisable();
    _energyChanged.Disconnect();
}

void UIMainMissionTypeWindow::SetNowtype(TaskType type) {
    // A click on the pin of the current mode therefore still opens its screen but redraws nothing.
    if (type == _nowType) return;
    _nowType = type;
    UpdateUI();
}

void UIMainMissionTypeWindow::UpdateUI() {
    if (_missionTypeList.empty()) return;
    const User::Profile* profile = App::User();
    const RegionData* region = profile ? profile->Regions().Selected() : nullptr;
    const std::string title = region ? region->Title() : std::string();
    for (const auto& pin : _missionTypeList) {
        if (!pin) continue;
        pin->SetSelect(_nowType);
        // Without a profile the pins show 0 of 0 energy and an empty title. Each pin's own lock
        // state is handed back to it, so this window does not decide which modes are locked.
        pin->SetValue(profile ? profile->Energy() : 0, profile ? profile->MaxEnergy() : 0, title, pin->Locked(), 0);
    }
}

void UIMainMissionTypeWindow::ButtonValueChanged(UIMainMissionTypePin* component) {
    if (!component || component->Locked()) return;
    OnButtonClick(component->NowType());
    SetNowtype(component->NowType());
}

void UIMainMissionTypeWindow::OnButtonClick(TaskType missionType) {
    if (!_menu) return;
    switch (missionType) {
        case TaskType::Story:
            _menu->ShowScreen(App::MenusScreen::Task);
            break;
        case TaskType::WorldMission:
            _menu->ShowScreen(App::MenusScreen::TournamentMenu);
            break;
        case TaskType::Pvp:
            _menu->ShowScreen(_pvpScreen.get());
            break;
        case TaskType::Pve:
            _menu->ShowScreen(_pveScreen.get());
            break;
    }
}

void UIMainMissionTypeWindow::ShowUpdateUI() {
    User::Profile* profile = App::User();
    if (!profile) return;
    // Without a selected weapon the first one is taken; if that is null too, _selectWeapon is
    // cleared and no screen opens.
    WeaponDatas::WeaponData* weapon = profile->SelectedWeapon() ? profile->SelectedWeapon() : profile->FirstWeapon();
    _selectWeapon = weapon;
    // The part-upgrade window would take the weapon here; it is not in this layout yet.
    if (weapon && _menu) _menu->ShowScreen(App::MenusScreen::MissionUpgrade);
}

}  // namespace Kestrova::UI::Menus::Mission
