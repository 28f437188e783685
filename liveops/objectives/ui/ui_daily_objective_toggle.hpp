#pragma once
// DailyObjective::UI::UIDailyObjectiveToggle: one tab toggle of the daily objective page. Every value
// change of its toggle recolours its label (white while on, `_inActiveColor` while off) and hands the
// change to the page; assigning the toggle recolours the label too.
//
// Authored: "_dailyWindow" (the page), "_type" (the tab), "_toggle", "_name" (label), "_inActiveColor",
// "_middleScroll" (the strip's scroller, an IObjectiveTabScroller), "num" (1-based position in the strip).
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "liveops/objectives/ui/daily_type.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"

namespace DailyObjective::UI {

class UIDailyObjectivePage;

class UIDailyObjectiveToggle : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_dailyWindow", &UIDailyObjectiveToggle::_dailyWindow)
            .Field("_type", &UIDailyObjectiveToggle::_type)
            .Field("_toggle", &UIDailyObjectiveToggle::_toggle)
            .Field("_name", &UIDailyObjectiveToggle::_name)
            .Field("_inActiveColor", &UIDailyObjectiveToggle::_inActiveColor)
            .Field("_middleScroll", &UIDailyObjectiveToggle::_middleScroll)
            .Field("num", &UIDailyObjectiveToggle::num);
        t.Method("Test", &UIDailyObjectiveToggle::Test).Method("UpdateUI", &UIDailyObjectiveToggle::UpdateUI);
    }

    Engine::UI::Toggle* Toggle() const { return _toggle.get(); }
    // Stores the toggle and recolours the label.
    void SetToggle(Engine::UI::Toggle* toggle);
    DailyType Type() const { return _type; }
    void SetType(DailyType type) { _type = type; }
    // Asks the scroller to centre this tab's position.
    void Test();
    // Recolours the label from the toggle's state.
    void UpdateUI();

    void Awake() override;

    Engine::Ref<UIDailyObjectivePage> _dailyWindow;
    DailyType _type = DailyType::Task;
    Engine::Ref<Engine::UI::Toggle> _toggle;
    Engine::Ref<Engine::UI::Text> _name;
    Engine::Color _inActiveColor = Engine::Color::white();
    Engine::Ref<IObjectiveTabScroller> _middleScroll;
    int num = 1;

private:
    void Hook();
    Engine::Connection _valueChanged;
};

}  // namespace DailyObjective::UI
