/*
 * Mirrors the manager's current state onto the button and the count mark. Each refresh reads the
 * manager anew and caches nothing, so a change shows only once UpdateUI runs again.
 */
#include "liveops/objectives/ui/ui_daily_objective_icon.hpp"

#include <string>

#include "liveops/objectives/daily_objective_manager.hpp"

void UIDailyObjectiveIcon::Awake() {
    if (_button)
        _click = _button->onClick.Subscribe([this] {
            if (_menus) _menus->ShowMenusScreen(App::MenusScreen::DailyObjective);
        });
}

void UIDailyObjectiveIcon::UpdateUI() {
    const DailyObjective::DailyObjectiveManager* manager = DailyObjective::DailyObjectiveManager::Current();
    const bool enabled = manager && manager->Enabled();
    SetEnable(enabled);
    // With no manager the count is 0, which hides the mark.
    const int count = manager ? manager->GetCompletedObjectivesCount() : 0;
    const bool marked = enabled && count > 0;
    if (_markGroup) _markGroup->SetActive(marked);
    if (marked && _markCountLabel) _markCountLabel->set_text(std::to_string(count));
}

void UIDailyObjectiveIcon::SetEnable(bool enable) {
    if (_button) _button->set_interactable(enable);
}
