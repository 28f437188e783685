/*
 * Keeps a single subscription on the tab's toggle, renewed on waking and on assignment, and
 * handles each change by recolouring the label before the page is told.
 */
#include "liveops/objectives/ui/ui_daily_objective_toggle.hpp"

#include "liveops/objectives/ui/ui_daily_objective_page.hpp"

namespace DailyObjective::UI {

void UIDailyObjectiveToggle::Awake() { Hook(); }

void UIDailyObjectiveToggle::SetToggle(Engine::UI::Toggle* toggle) {
    _toggle = toggle;
    Hook();
    UpdateUI();
}

void UIDailyObjectiveToggle::Hook() {
    // Awake and SetToggle both come through here, so the earlier subscription ends first; a null
    // toggle then leaves none.
    _valueChanged.Disconnect();
    if (!_toggle) return;
    _valueChanged = _toggle->onValueChanged.Subscribe([this](bool) {
        UpdateUI();
        if (_dailyWindow) _dailyWindow->OnToggleChanged(this);
    });
}

void UIDailyObjectiveToggle::Test() {
    if (_middleScroll) _middleScroll->Click(num);
}

void UIDailyObjectiveToggle::UpdateUI() {
    if (!_name) return;
    // An unassigned toggle counts as off.
    _name->set_color(_toggle && _toggle->isOn() ? Engine::Color::white() : _inActiveColor);
}

}  // namespace DailyObjective::UI
