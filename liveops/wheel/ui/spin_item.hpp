#pragma once
// SpinItem: one slice of the wheel window: its light, icon and amount. A light is on or off; a won slice
// carries the looping highlight until the next light change stops it.
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/items/long_item_data.hpp"



namespace Kestrova::UI::Menus::Wheel {

class SpinItem final : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_clickEffect", &SpinItem::_clickEffect)
            .Field("_icon", &SpinItem::_icon)
            .Field("_mount", &SpinItem::_mount)
            .Field("_modPopup", &SpinItem::_modPopup)
            .Field("_tweenTime", &SpinItem::_tweenTime);
    }

    // Nothing without an item; otherwise its icon and the amount as an integer.
    void ShowItem(ItemData* itemData, float mount);
    // Lights the slice (with its tick) or darkens it; `tween` starts the looping highlight instead.
    void ShowLight(bool isShow, bool tween);
    ItemData* Item() const { return _item; }
    bool LightOn() const { return _lightOn; }
    bool Highlighted() const { return _highlighted; }
    const Engine::Ref<Engine::UI::Text>& Mount() const { return _mount; }

    Engine::Ref<Engine::UI::Image> _clickEffect;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Text> _mount;
    Engine::Ref<Engine::GameObject> _modPopup;
    float _tweenTime = 0.5f;

private:
    ItemData* _item = nullptr;
    bool _lightOn = false;
    bool _highlighted = false;
};

}  // namespace Kestrova::UI::Menus::Wheel
