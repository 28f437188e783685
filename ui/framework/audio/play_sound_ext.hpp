#pragma once
// The button sound on any interface element without code: every sound is the menu music's
// PlayButtonClick. `UIPlaySoundExt` hears hover, press, click and select notifications called by the
// interface toolkit; `Kestrova::UI::Menus::UGUIPlaySoundExt` is the same component driven by the
// engine's pointer events (click, enter, down).
//
// A sound plays only when the component is enabled and the element has no button or an interactable one
// (`canPlay`), and `trigger` names the notification; the enable and disable triggers play whatever the
// button says. The hover and press triggers ignore a repeat of the state they saw last.
//
// Authored: "trigger" (0 OnClick, 1 OnMouseOver, 2 OnMouseOut, 3 OnPress, 4 OnRelease, 5 Custom,
// 6 OnEnable, 7 OnDisable). Method "Play" (for Custom bindings).
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

class UIPlaySoundExt : public Engine::Behaviour {
public:
    enum class Trigger : int32_t {
        OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, Custom = 5, OnEnable = 6, OnDisable = 7,
    };

    static void Reflect(auto& t) {
        t.Field("trigger", &UIPlaySoundExt::trigger);
        t.Method("Play", &UIPlaySoundExt::Play);
    }

    Trigger trigger = Trigger::OnClick;

    bool canPlay() const;
    void Play();
    void OnClick();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool isSelected);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool mIsOver = false;
};

namespace Engine {
template <>
struct FieldIO<UIPlaySoundExt::Trigger> : detail::RangedEnumIO<UIPlaySoundExt::Trigger, 7> {};
}  // namespace Engine

namespace Kestrova::UI::Menus {

class UGUIPlaySoundExt : public UIPlaySoundExt,
                         public Engine::UI::IPointerClickHandler,
                         public Engine::UI::IPointerEnterHandler,
                         public Engine::UI::IPointerDownHandler {
public:
    void OnPointerClick(Engine::UI::PointerEventData&) override { OnClick(); }
    void OnPointerEnter(Engine::UI::PointerEventData&) override { OnHover(true); }
    void OnPointerDown(Engine::UI::PointerEventData&) override { OnPress(true); }
};

}  // namespace Kestrova::UI::Menus
