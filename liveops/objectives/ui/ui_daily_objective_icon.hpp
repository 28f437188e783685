#pragma once
// UIDailyObjectiveIcon: the hub's entry to the daily objectives. Its button is interactable exactly while
// the feature runs; its mark shows the number of completed, unclaimed objectives while the feature runs
// and that number is above 0, and hides otherwise. Refreshed when enabled and from authored events.
//
// Its button opens the daily objective screen through the navigator.
//
// Authored: "_markGroup" (the mark's object), "_markCountLabel" (its count text), "_button", "_menus"
// (the navigator, an IObjectiveNavigator).
// Methods for authored bindings: "UpdateUI", "SetEnable".
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"

class UIDailyObjectiveIcon : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_markGroup", &UIDailyObjectiveIcon::_markGroup)
            .Field("_markCountLabel", &UIDailyObjectiveIcon::_markCountLabel)
            .Field("_button", &UIDailyObjectiveIcon::_button)
            .Field("_menus", &UIDailyObjectiveIcon::_menus);
        t.Method("UpdateUI", &UIDailyObjectiveIcon::UpdateUI).Method("SetEnable", &UIDailyObjectiveIcon::SetEnable);
    }

    void UpdateUI();
    // The button's interactable state.
    void SetEnable(bool enable);

    void Awake() override;
    void OnEnable() override { UpdateUI(); }

    Engine::Ref<Engine::GameObject> _markGroup;
    Engine::Ref<Engine::UI::Text> _markCountLabel;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<DailyObjective::UI::IObjectiveNavigator> _menus;

private:
    Engine::Connection _click;
};
