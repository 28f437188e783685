/*
 * Picks what a badge shows from its authored type each time it is enabled. The two weapon types
 * read the delivery state once per enable, while the task type also subscribes, so ShowTasks runs
 * again on each objectives update until OnDisable disconnects it.
 */
#include "ui/menus/mission/ui_main_top_pin.hpp"

#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "ui/framework/hub/ui_hub.hpp"

namespace Kestrova::UI::Menus::Mission {

void UIMainTopPin::OnEnable() {
    switch (_topType) {
        case MainTopItemType::MyWeapon:
            if (_upgradesArrivedTip) _upgradesArrivedTip->SetActive(UIHub::ReadyPartArrivals().otherWeapon);
            break;
        case MainTopItemType::MyUpgrades:
            if (_upgradesArrivedTip) _upgradesArrivedTip->SetActive(UIHub::ReadyPartArrivals().selectedWeapon);
            break;
        case MainTopItemType::MyTask:
            if (App::Instance())
                if (Hub::IDailyObjectives* objectives = App::DailyObjectives())
                    _objectivesUpdated = objectives->ObjectivesUpdated.Subscribe([this] { ShowTasks(); });
            ShowTasks();
            break;
        case MainTopItemType::MyVip:
            break;
    }
}

void UIMainTopPin::ShowTasks() {
    const Hub::IDailyObjectives* objectives = App::DailyObjectives();
    // If either widget or the objectives are absent, neither widget is touched and the badge keeps
    // its last look.
    if (!_taskNum || !_taskTip || !objectives) return;
    const int count = objectives->CanGotObjectiveCount();
    _taskTip->SetActive(count > 0);
    _taskNum->set_text(std::to_string(count));
}

}  // namespace Kestrova::UI::Menus::Mission
