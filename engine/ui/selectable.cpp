/*
 * Turns clicks, drags and setter calls into widget state, then raises the matching event. Pointer
 * input is checked against IsInteractable first; the Toggle and Slider setters skip that check, so
 * game code can change a locked widget. State is written before its event is raised, so a handler
 * reads the new value. Toggles and their group work through the group's list of Refs, tested
 * before use because handlers may destroy widgets.
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/call_scope.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Engine::UI {

bool Selectable::IsInteractable() {
    return interactable_ && enabled() && gameObject()->activeInHierarchy() && CanvasGroup::For(gameObject()).interactable;
}

void Button::Press() {
    if (!IsInteractable()) return;
    CallScope scope;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Toggle::set_isOn(bool value) {
    if (isOn_ == value) return;
    // A group that does not allow switching off keeps its only toggle that is on.
    if (!value && group_ && !group_->allowSwitchOff) {
        // With A the only toggle on, switching A off finds no other and returns without an event.
        bool otherOn = false;
        for (Toggle* t : group_->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    isOn_ = value;
    Ref<Toggle> self(this);
    CallScope scope;
    if (value && group_) group_->NotifyOn(this);
    // The other toggles' handlers ran inside NotifyOn and may have destroyed this one, so no
    // member is touched before this test.
    if (!self) return;
    onValueChanged.Invoke(isOn_);
}

void Toggle::set_group(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (group_) group_->Unregister(this);
    group_ = g;
    if (group_) group_->Register(this);
}

void Toggle::OnEnable() {
    // Reflection fills group_ directly, without set_group, so registration happens here; Register
    // ignores a toggle it already holds.
    if (group_) group_->Register(this);
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) set_isOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = allowSwitchOff;
    // Without this, set_isOn(false) would refuse to switch off the last toggle that is on.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> copy = toggles_;
    for (auto& t : copy)
        if (t) t->set_isOn(false);
    allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* on) {
    // Handlers may register or unregister toggles, which would invalidate a loop over toggles_
    // itself.
    std::vector<Ref<Toggle>> copy = toggles_;
    for (auto& t : copy) {
        if (!t || t.get() == on || !t->isOn()) continue;
        // Written directly, past set_isOn and its group check. With A on and B tapped, A raises
        // false before B raises true.
        t->isOn_ = false;
        Ref<Toggle> other = t;
        other->onValueChanged.Invoke(false);
    }
}

void Slider::set_value(float v) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::isnan(v) ? lo : std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding: with wholeNumbers, going from 3.6 to 4.2 stays at 4
    // and raises nothing.
    if (v == value_) return;
    value_ = v;
    CallScope scope;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Reversed limits work too: min 10, max 0 and value 2.5 give -7.5 / -10 = 0.75.
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::set_normalizedValue(float t) { set_value(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

void Slider::SetFromPointer(Vector2 position) {
    if (!IsInteractable()) return;
    ScreenRect r = GetScreenRect(gameObject()->rectTransform());
    Vector2 size = r.size();
    float t = direction == SliderDirection::LeftToRight ? (size.x > 0 ? (position.x - r.min.x) / size.x : 0)
                                                        : (size.y > 0 ? (position.y - r.min.y) / size.y : 0);
    set_normalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace Engine::UI
