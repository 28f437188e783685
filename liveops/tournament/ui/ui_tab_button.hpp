#pragma once
// Kestrova::UI::UITabButton: a tab of a numbered group. Selecting one tab unselects the other enabled
// tabs of its group; a selected tab shows its "_selected" object and paints its label with
// "_selectedTextColor", an unselected one hides it and paints the label with the colour the label had
// at creation (white without a label). The class-wide TabsList holds each group's enabled tabs.
//
// Authored: "_button" (the pressable button), "_selected" (object shown while selected), "_text" (label),
// "_selectedTextColor", "_group" (group number), "_onClick" (the click action, installed as the button's
// click action at creation).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/mission/action.hpp"

namespace Kestrova::UI {

class UITabButton : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_button", &UITabButton::_button)
            .Field("_selected", &UITabButton::_selected)
            .Field("_text", &UITabButton::_text)
            .Field("_selectedTextColor", &UITabButton::_selectedTextColor)
            .Field("_group", &UITabButton::_group)
            .Field("_onClick", &UITabButton::_onClick);
    }

    // Group number to that group's enabled tabs, in enabling order (borrowed; a tab leaves on disabling).
    static std::map<int32_t, std::vector<UITabButton*>>& TabsList();
    // Every tab of the group becomes (not) pressable; a group without an entry changes nothing.
    static void DisableGroup(int32_t group);
    static void EnableGroup(int32_t group);

    Engine::Color TextColor() const;
    void SetTextColor(Engine::Color color);
    bool Interactable() const;
    void SetInteractable(bool value);
    bool Selected() const { return _isSelected; }
    void SetSelected(bool value);
    int32_t Group() const { return _group; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::GameObject> _selected;
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Color _selectedTextColor = Engine::Color::white();
    int32_t _group = 0;
    Mission::Action _onClick;

private:
    static void SetGroupInteractable(int32_t group, bool value);
    void Leave();

    Engine::Color _normalTextColor = Engine::Color::white();
    bool _isSelected = false;
    Engine::Connection _click;
};

}  // namespace Kestrova::UI
