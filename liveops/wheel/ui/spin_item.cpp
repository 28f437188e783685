/*
 * Shows an item on one wheel slice and animates its light. ShowLight chooses between a single fade
 * and a pair of looping tweens, and both paths destroy the earlier fade so that it does not
 * compete for the light's alpha. The loops are built on first use and reused. A tap runs ShowInfo,
 * which needs an item stored earlier by ShowItem.
 */
#include "liveops/wheel/ui/spin_item.hpp"

#include <cmath>
#include <string>

#include "engine/localization/localization.hpp"
#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"
#include "store/ui/packages/ui_package_goods_info_window.hpp"

namespace Kestrova::UI::Menus::Wheel {

void PlayWheelTick() {
    if (!App::IsVaild()) return;
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayWheelRoSound();
}

void SpinItem::Awake() {
    if (auto* button = GetComponent<Engine::UI::Button>()) _click = button->onClick.Subscribe([this] { ShowInfo(gameObject()); });
}

void SpinItem::ShowItem(ItemData* itemData, float mount) {
    if (!itemData) return;
    _item = itemData;
    if (Engine::UI::Image* icon = _icon.get(); icon && !itemData->Icon().empty()) icon->set_sprite(itemData->Icon());
    // Truncation, not rounding: 12.9 shows as 12.
    if (Engine::UI::Text* amount = _mount.get()) amount->set_text(std::to_string(static_cast<int64_t>(std::trunc(mount))));
}

void SpinItem::ShowLight(bool isShow, bool tween) {
    if (isShow) PlayWheelTick();
    // A highlight counts as lit even when isShow is false, and takes the loop instead of the fade.
    _lightOn = isShow || tween;
    _highlighted = tween;
    if (!tween) Fade(isShow ? 1.0f : 0.0f);
    // Any light change stops a running highlight first.
    if (_loopAlpha && _loopScale) {
        _loopAlpha->Rewind();
        _loopScale->Rewind();
    }
    if (tween) StartHighlight();
}

void SpinItem::Fade(float to) {
    Engine::UI::Image* light = _clickEffect.get();
    if (!light) return;
    if (_fade) Engine::Destroy(_fade.get());
    // Starting from the alpha shown now avoids a jump when a fade is cut short halfway.
    const float from = light->color().a;
    _fade = Engine::Tween::To(light->gameObject(), Engine::TweenKind::Alpha, {from, 0, 0, 0}, {to, 0, 0, 0}, _tweenTime,
                              Engine::Ease::InOutQuad);
}

void SpinItem::StartHighlight() {
    Engine::UI::Image* light = _clickEffect.get();
    if (!light) return;
    if (_fade) Engine::Destroy(_fade.get());
    auto loop = [light](Engine::TweenKind kind, Engine::Vector4 from, Engine::Vector4 to) {
        Engine::Tween* t = Engine::Tween::To(light->gameObject(), kind, from, to, kHighlightTime, Engine::Ease::Linear);
        t->set_loops(Engine::LoopType::Loop);
        // Without auto-kill the tween stays for later highlights, and without auto-play both loops
        // wait for the restarts below and begin together.
        t->set_autoKill(false);
        t->set_autoPlay(false);
        return t;
    };
    if (!_loopAlpha) _loopAlpha = loop(Engine::TweenKind::Alpha, {0, 0, 0, 0}, {1, 0, 0, 0});
    if (!_loopScale) {
        // The base scale is read once, when the loop is first built; reading it again mid-pulse
        // could make the slice grow from win to win. A base of 1 pulses to 1.2.
        const Engine::Vector3 base = light->transform()->localScale();
        const Engine::Vector3 grown = base * kHighlightScale;
        _loopScale = loop(Engine::TweenKind::Scale, {base.x, base.y, base.z, 0}, {grown.x, grown.y, grown.z, 0});
    }
    _loopAlpha->Restart();
    _loopScale->Restart();
}

void SpinItem::ShowInfo(Engine::GameObject* obj) {
    Player::Mod::UI::UIModNotownedPopup* bubble = _modPopup.get();
    if (!_item || !bubble) return;
    bubble->SetupInfo(Engine::Localization::Get(_item->Title()), Engine::Localization::Get(_item->Description()));
    Highlight(obj);
    // A reference is kept rather than the raw pointer, since the bubble may close long after the
    // tap.
    Engine::Ref<Engine::GameObject> lifted(obj);
    const Engine::Vector3 at = obj ? obj->transform()->position() : transform()->position();
    bubble->Show(at, [lifted](HVFramework::Menu::UIWindow*) { HideHighlight(lifted.get()); });
}

void SpinItem::Highlight(Engine::GameObject* obj) { UIGoodsInfoPin::Highlight(obj); }
void SpinItem::HideHighlight(Engine::GameObject* obj) { UIGoodsInfoPin::HideHighlight(obj); }

}  // namespace Kestrova::UI::Menus::Wheel
