#pragma once
// Selectable widgets: Button, Toggle with ToggleGroup, Slider. A selectable takes presses only while it
// is interactable: its own `interactable`, enabled on an active object, and every CanvasGroup above it
// interactable. A press it does not take changes nothing (the test driver records it as refused).
//
// Handlers are game code: each is called inside a CallScope and may destroy anything, the widget too.
//
// Authored fields: Selectable "interactable"; Toggle "isOn", "group"; ToggleGroup "allowSwitchOff";
// Slider "minValue", "maxValue", "value", "wholeNumbers", "direction" (0 LeftToRight, 1 BottomToTop).
#include <vector>

#include "engine/core/event.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Engine::UI {

class Selectable : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    // Interactable, enabled, active, and not locked by a canvas group.
    bool IsInteractable();

    static void Reflect(auto& t) { t.Field("interactable", &Selectable::interactable_); }

protected:
    bool interactable_ = true;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    // Raises onClick when interactable (as a tap does).
    void Press();
    void OnPointerClick(PointerEventData& e) override;

    static void Reflect(auto& t) {
        Selectable::Reflect(t);
        t.Method("Press", &Button::Press);
    }
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Setting a new value raises onValueChanged like a tap (and switches the group's others off);
    // setting the value it has raises nothing. SetIsOnWithoutNotify changes it silently.
    void set_isOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* g);

    Event<bool> onValueChanged;
    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        Selectable::Reflect(t);
        t.Field("isOn", &Toggle::isOn_).Field("group", &Toggle::group_);
    }

private:
    friend class ToggleGroup;
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    // The toggles registered with the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff();

    static void Reflect(auto& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // `on` was switched on: the others go off (each raising its change).
    void NotifyOn(Toggle* on);
    std::vector<Ref<Toggle>> toggles_;
};

enum class SliderDirection { LeftToRight = 0, BottomToTop = 1 };

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;

    float value() const { return value_; }
    // Clamped to [min, max] (rounded with wholeNumbers); a change raises onValueChanged.
    void set_value(float v);
    float normalizedValue() const;
    void set_normalizedValue(float t);

    Event<float> onValueChanged;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    static void Reflect(auto& t) {
        Selectable::Reflect(t);
        t.Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("value", &Slider::value_)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("direction", &Slider::direction);
    }

private:
    void SetFromPointer(Vector2 position);
    float value_ = 0.0f;
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct FieldIO<UI::SliderDirection> : detail::RangedEnumIO<UI::SliderDirection, 1> {};
}  // namespace Engine
