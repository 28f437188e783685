/*
 * Groups tab buttons through one static map from group number to raw tab pointers, which lets a
 * tab reach its siblings without knowing the window they sit in. OnEnable enters a tab in the map,
 * and OnDisable and OnDestroy take it out, so no pointer outlives its tab. SetSelected and the
 * group switches work on whatever tabs are entered at that moment.
 */
#include "liveops/tournament/ui/ui_tab_button.hpp"

#include <algorithm>

namespace Kestrova::UI {

std::map<int32_t, std::vector<UITabButton*>>& UITabButton::TabsList() {
    static std::map<int32_t, std::vector<UITabButton*>> tabs;
    return tabs;
}

void UITabButton::SetGroupInteractable(int32_t group, bool value) {
    auto found = TabsList().find(group);
    if (found == TabsList().end()) return;
    const std::vector<UITabButton*> tabs = found->second;  // a tab may leave while it changes
    for (UITabButton* tab : tabs) tab->SetInteractable(value);
}

void UITabButton::DisableGroup(int32_t group) { SetGroupInteractable(group, false); }
void UITabButton::EnableGroup(int32_t group) { SetGroupInteractable(group, true); }

Engine::Color UITabButton::TextColor() const { return _text ? _text->color() : Engine::Color::white(); }

void UITabButton::SetTextColor(Engine::Color color) {
    if (_text) _text->set_color(color);
}

bool UITabButton::Interactable() const { return _button ? _button->interactable() : false; }

void UITabButton::SetInteractable(bool value) {
    if (_button) _button->set_interactable(value);
}

void UITabButton::SetSelected(bool value) {
    _isSelected = value;
    if (_selected) _selected->SetActive(value);
    SetTextColor(value ? _selectedTextColor : _normalTextColor);
    // Unselecting stops here. This ends the recursion below after one level, since the siblings
    // are called with false.
    if (!value) return;
    auto found = TabsList().find(_group);
    if (found == TabsList().end()) return;
    const std::vector<UITabButton*> tabs = found->second;
    for (UITabButton* tab : tabs)
        if (tab != this) tab->SetSelected(false);
}

void UITabButton::Awake() {
    // The label's colour has to be read before the first SetSelected, which paints over it.
    _normalTextColor = TextColor();
    if (_button) {
        Engine::Ref<UITabButton> self(this);
        _click = _button->onClick.Subscribe([self] {
            if (self) self->_onClick.PerformAction(self->gameObject());
        });
    }
}

void UITabButton::OnEnable() {
    std::vector<UITabButton*>& tabs = TabsList()[_group];
    // The search keeps a tab from being entered twice if it is enabled again without leaving.
    if (std::find(tabs.begin(), tabs.end(), this) == tabs.end()) tabs.push_back(this);
}

void UITabButton::Leave() {
    auto found = TabsList().find(_group);
    if (found == TabsList().end()) return;
    // Erasing a tab that is not in the list does nothing, so OnDestroy may follow OnDisable.
    std::erase(found->second, this);
}

void UITabButton::OnDisable() { Leave(); }
void UITabButton::OnDestroy() { Leave(); }

}  // namespace Kestrova::UI
