#pragma once
// SpinItem: one slice of the wheel window: its light, icon and amount. A light fades on or off over
// `_tweenTime`; a won slice carries the looping highlight (the light pulsing to full and its scale to
// 1.2, every half second) until the next light change rewinds it. Tapping a slice opens the item
// bubble with the shown item's title and description, the tapped object lifted over the particles.
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/state/items/long_item_data.hpp"
#include "mods/ui/ui_mod_popup.hpp"

namespace Kestrova::UI::Menus::Wheel {

// The wheel's tick, through the hub's menu music (nothing without the hub).
void PlayWheelTick();

class SpinItem final : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_clickEffect", &SpinItem::_clickEffect)
            .Field("_icon", &SpinItem::_icon)
            .Field("_mount", &SpinItem::_mount)
            .Field("_modPopup", &SpinItem::_modPopup)
            .Field("_tweenTime", &SpinItem::_tweenTime);
        t.Method("ShowInfo", &SpinItem::ShowInfo);
    }

    // Nothing without an item; otherwise its icon and the amount as an integer.
    void ShowItem(ItemData* itemData, float mount);
    // Lights the slice (with its tick) or darkens it; `tween` starts the looping highlight instead.
    void ShowLight(bool isShow, bool tween);
    // The slice's button: the item bubble next to `obj` (nothing before an item is shown).
    void ShowInfo(Engine::GameObject* obj);
    // Lifts `obj`'s canvas over the particles while the bubble stands, and puts it back.
    static void Highlight(Engine::GameObject* obj);
    static void HideHighlight(Engine::GameObject* obj);

    ItemData* Item() const { return _item; }
    // Where the light is going: on (or highlighted) or off.
    bool LightOn() const { return _lightOn; }
    // The looping highlight is on (it runs on the light image, when the slice has one).
    bool Highlighted() const { return _highlighted; }
    const Engine::Ref<Engine::UI::Text>& Mount() const { return _mount; }

    Engine::Ref<Engine::UI::Image> _clickEffect;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Text> _mount;
    Engine::Ref<Player::Mod::UI::UIModNotownedPopup> _modPopup;
    float _tweenTime = 0.5f;

    // The slice's own button opens its item bubble.
    void Awake() override;

    static constexpr float kHighlightTime = 0.5f;
    static constexpr float kHighlightScale = 1.2f;

private:
    void Fade(float to);
    void StartHighlight();

    ItemData* _item = nullptr;
    bool _lightOn = false;
    bool _highlighted = false;
    Engine::Ref<Engine::Tween> _fade;
    Engine::Ref<Engine::Tween> _loopAlpha;
    Engine::Ref<Engine::Tween> _loopScale;
    Engine::Connection _click;
};

}  // namespace Kestrova::UI::Menus::Wheel
