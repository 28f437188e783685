#pragma once
// Kestrova::UI::Menus::Mission::UIRegionMove: turns the map's three-page region carousel by a drag or by
// the arrow buttons. A drag follows the finger (the panel moves by the offset from the drag's start
// times `_dragMoveSpeed` per drag event); on release, a drag of less than 0.2 x `_moveMin` units snaps
// back, a longer one turns. A drag the guard refuses (CanDragLeft for right-to-left, CanDragRight for
// left-to-right) snaps back at once. A turn tweens the panel by one page width over `_AnimationTime`
// seconds, raises OnFilp with its direction (the map window re-orders the pages so the middle one is
// the second child again), then moves the page that left the view to the far side. While a turn, drag
// or snap-back runs no new one begins.
//
// Authored: "_panel" (the moving node whose children are the pages), "_AnimationTime" (0.5),
// "_moveMin" (10), "_dragMoveSpeed" (0.001).
#include <functional>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointer_events.hpp"
#include "ui/menus/mission/mission_menu_types.hpp"

namespace Kestrova::UI::Menus::Mission {

class UIRegionMove : public Engine::Behaviour,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
public:
    using CanCurlDelegate = std::function<bool()>;

    static void Reflect(auto& t) {
        t.Field("_panel", &UIRegionMove::_panel)
            .Field("_AnimationTime", &UIRegionMove::_AnimationTime)
            .Field("_moveMin", &UIRegionMove::_moveMin)
            .Field("_dragMoveSpeed", &UIRegionMove::_dragMoveSpeed);
        t.Method("TurnLeft", &UIRegionMove::TurnLeft).Method("TurnRight", &UIRegionMove::TurnRight);
    }

    Engine::Event<MoveMode> OnFilp;
    // Asked before a right-to-left drag (the next region); absent means allowed.
    CanCurlDelegate CanDragLeft;
    // Asked before a left-to-right drag (the previous region).
    CanCurlDelegate CanDragRight;

    // The previous region (LeftToRight) and the next one (RightToLeft), for the arrows; not guarded.
    void TurnLeft();
    void TurnRight();

    bool PageDragging() const { return _pageDragging; }
    float PanelWidth() const { return _panelWidth; }
    Engine::RectTransform* Panel() const { return _panel.get(); }

    void Start() override;
    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;

private:
    void Turn(MoveMode mode);
    void Release();
    void SnapBack();
    void TweenPanelTo(float x, std::function<void()> finish);
    void Recycle();

    Engine::Ref<Engine::RectTransform> _panel;
    float _AnimationTime = 0.5f;
    float _moveMin = 10.0f;
    float _dragMoveSpeed = 0.001f;
    bool _onDrag = false;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    float _panelWidth = 0.0f;
    Engine::Vector3 _orginalPo{};
    MoveMode _mode = MoveMode::RightToLeft;
    Engine::Vector2 _beginVector2{}, _endVector2{};
    bool _pageDragging = false;
};

}  // namespace Kestrova::UI::Menus::Mission
