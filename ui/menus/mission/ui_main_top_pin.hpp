#pragma once
// Kestrova::UI::Menus::Mission::UIMainTopPin: a badge of the mission modes window, refreshed when
// enabled. MyWeapon: a ready part delivery for a weapon other than the selected one; MyUpgrades: one
// for the selected weapon; MyTask: how many daily objectives can be claimed (followed while enabled).
//
// Authored: "_topType", "_upgradesArrivedTip", "_taskTip", "_taskNum".
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "ui/menus/mission/mission_menu_types.hpp"

namespace Kestrova::UI::Menus::Mission {

class UIMainTopPin : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_topType", &UIMainTopPin::_topType)
            .Field("_upgradesArrivedTip", &UIMainTopPin::_upgradesArrivedTip)
            .Field("_taskTip", &UIMainTopPin::_taskTip)
            .Field("_taskNum", &UIMainTopPin::_taskNum);
    }

    void OnEnable() override;
    void OnDisable() override { _objectivesUpdated.Disconnect(); }

private:
    void ShowTasks();

    MainTopItemType _topType = MainTopItemType::MyWeapon;
    Engine::Ref<Engine::GameObject> _upgradesArrivedTip;
    Engine::Ref<Engine::GameObject> _taskTip;
    Engine::Ref<Engine::UI::Text> _taskNum;
    Engine::Connection _objectivesUpdated;
};

}  // namespace Kestrova::UI::Menus::Mission
