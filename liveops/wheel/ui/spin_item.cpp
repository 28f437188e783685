#include "liveops/wheel/ui/spin_item.hpp"

#include <cmath>
#include <string>

#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"

namespace Kestrova::UI::Menus::Wheel {

namespace {
void Tick() {
    if (!HVFramework::Core::Singleton<App>::IsVaild()) return;
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayWheelRoSound();
}
void SetAlpha(const Engine::Ref<Engine::UI::Image>& image, float alpha) {
    if (Engine::UI::Image* light = image.get()) {
        Engine::Color c = light->color();
        c.a = alpha;
        light->set_color(c);
    }
}
}  // namespace

void SpinItem::ShowItem(ItemData* itemData, float mount) {
    if (!itemData) return;
    _item = itemData;
    if (Engine::UI::Image* icon = _icon.get(); icon && !itemData->Icon().empty()) icon->set_sprite(itemData->Icon());
    if (Engine::UI::Text* amount = _mount.get()) amount->set_text(std::to_string(static_cast<int64_t>(std::trunc(mount))));
}

void SpinItem::ShowLight(bool isShow, bool tween) {
    if (isShow) Tick();
    // Any light change stops a running highlight first.
    _highlighted = false;
    if (tween) {
        _highlighted = true;
        _lightOn = true;
        SetAlpha(_clickEffect, 1.0f);
        return;
    }
    _lightOn = isShow;
    SetAlpha(_clickEffect, isShow ? 1.0f : 0.0f);
}

}  // namespace Kestrova::UI::Menus::Wheel
