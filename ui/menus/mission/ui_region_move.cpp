/*
 * Slides a carousel of pages by one page width, either from drag events or from TurnLeft and
 * TurnRight. _onDrag marks a drag being followed and _pageDragging a panel that is moving; while
 * the latter is set, new drags and arrow turns are ignored. Both routes store the panel's resting
 * position in _orginalPo first, because SnapBack and Turn work out their tween targets from it.
 */
#include "ui/menus/mission/ui_region_move.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/menus/mission/ui_tween.hpp"

namespace Kestrova::UI::Menus::Mission {

void UIRegionMove::Start() {
    Engine::UI::Canvas* outermost = nullptr;
    for (Engine::Transform* t = transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Engine::UI::Canvas>()) outermost = canvas;
    if (!outermost)
        Engine::Debug::LogError("Must be a child to canvas diectly or indirectly");
    else
        _canvas = outermost;
    if (_panel) _panelWidth = _panel->rect().width;
    Engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        Engine::Transform* child = own->GetChild(i);
        // The second child lands at 0 with its neighbours one width to each side: for a width of
        // 800, children 0, 1 and 2 sit at -800, 0 and 800.
        const float x = static_cast<float>(i - 1) * _panelWidth;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) rect->anchoredPosition = {x, 0};
        child->set_localPosition({x, 0, 0});
    }
}

void UIRegionMove::OnBeginDrag(Engine::UI::PointerEventData& e) {
    if (_onDrag || _pageDragging || !_panel) return;
    _onDrag = true;
    _orginalPo = _panel->localPosition();
    _beginVector2 = e.position;
}

void UIRegionMove::OnDrag(Engine::UI::PointerEventData& e) {
    if (!_onDrag || !_panel) return;
    // Measured from the drag's start, not from the last event, so pulling back across the start
    // point flips the direction and asks the other guard.
    const float d = e.position.x - _beginVector2.x;
    if (d == 0.0f) return;
    if (d < 0) {
        if (CanDragLeft && !CanDragLeft()) {
            // Set before the tween back starts, so that no drag or arrow turn can begin until its
            // finish callback clears the flag.
            _pageDragging = true;
            SnapBack();
            return;
        }
        _mode = MoveMode::RightToLeft;
    } else {
        if (CanDragRight && !CanDragRight()) {
            _pageDragging = true;
            SnapBack();
            return;
        }
        _mode = MoveMode::LeftToRight;
    }
    _pageDragging = true;
    Engine::Vector3 p = _panel->position();
    p.x += d * _dragMoveSpeed;
    _panel->set_position(p);
}

void UIRegionMove::OnEndDrag(Engine::UI::PointerEventData& e) {
    if (!_onDrag || !_pageDragging) return;
    _endVector2 = e.position;
    Release();
    _onDrag = false;
}

void UIRegionMove::Release() {
    if (!_pageDragging) return;
    const float dx = _endVector2.x - _beginVector2.x, dy = _endVector2.y - _beginVector2.y;
    // With _moveMin at 10 the limit is 2 units. Both axes count: 1 across and 2 down is about 2.24
    // long, so the page turns.
    if (std::sqrt(dx * dx + dy * dy) < _moveMin * 0.2f)
        SnapBack();
    else
        Turn(_mode);
}

void UIRegionMove::TweenPanelTo(float x, std::function<void()> finish) {
    Engine::Ref<Engine::RectTransform> panel = _panel;
    const Engine::Vector3 from = panel->localPosition();
    Engine::Vector3 to = from;
    to.x = x;
    UITween::ValueTo(*gameObject(), from, to, _AnimationTime,
                     [panel](Engine::Vector3 v) {
                         if (panel) panel->set_localPosition(v);
                     },
                     std::move(finish));
}

void UIRegionMove::SnapBack() {
    if (!_panel) return;
    // A refused drag snaps back once; the drag's later events wait for its end.
    _onDrag = false;
    TweenPanelTo(_orginalPo.x, [this] {
        _pageDragging = false;
        _onDrag = false;
    });
}

void UIRegionMove::TurnLeft() {
    if (_pageDragging || !_panel) return;
    _orginalPo = _panel->localPosition();
    _pageDragging = true;
    Turn(MoveMode::LeftToRight);
}

void UIRegionMove::TurnRight() {
    if (_pageDragging || !_panel) return;
    _orginalPo = _panel->localPosition();
    _pageDragging = true;
    Turn(MoveMode::RightToLeft);
}

void UIRegionMove::Turn(MoveMode mode) {
    _mode = mode;
    if (MenuMusic* music = MenuMusic::Current()) music->PlayButtonClick();
    // Based on the resting position rather than the dragged one, so the panel ends a whole page
    // away however far the drag had moved it.
    const float target = _orginalPo.x + (mode == MoveMode::LeftToRight ? _panelWidth : -_panelWidth);
    TweenPanelTo(target, [this] {
        // The handlers run before Recycle, which relies on the new child order, and _pageDragging
        // stays set until both are done.
        OnFilp.Invoke(_mode);
        Recycle();
        _pageDragging = false;
        _onDrag = false;
    });
}

void UIRegionMove::Recycle() {
    Engine::Transform* panel = _panel.get();
    if (!panel || panel->childCount() < 3) return;
    Engine::Transform* middle = panel->GetChild(1);
    Engine::Transform* moved = _mode == MoveMode::RightToLeft ? panel->GetChild(2) : panel->GetChild(0);
    // After a right-to-left turn with width 800, the middle page is at 800 and the third child
    // goes to 1600.
    const float x = middle->localPosition().x + (_mode == MoveMode::RightToLeft ? _panelWidth : -_panelWidth);
    moved->set_localPosition({x, _orginalPo.y, _orginalPo.z});
}

}  // namespace Kestrova::UI::Menus::Mission
