#pragma once
// ScrollRectCenter: a paged scroller on a scroll view. When a drag ends it slides the content so that
// a page sits at the start of the view: in Close mode the page nearest to where the content was let
// go, in Near mode one page on from the current one for a drag longer than `_minMove` screen units
// (never past the first or last page), else back to the current page. Arrow buttons call TurnLeft and
// TurnRight. After every drag the owner's `OnSalePageChanged` is raised, with the menu's change-region
// sound. It is the store windows' IPageCenterScroller.
//
// Pages: page 0 at 0, each further page a step on, positive on a vertical list and negative on a
// horizontal one. A drag toward lower screen x advances a horizontal list; on a vertical list an
// upward drag (higher screen y) advances, since its pages lie upward too.
//
// Authored fields: "Dir", "MoveToCenterSpeed" (10 per second), "_scrollView", "_curCenterChildIndex",
// "_moveType" (0 Close, 1 Near), "_showNum", "_isClone". A missing scroll view or layout group, or a
// layout that does not fit the direction, is logged and leaves only the pages found so far.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "store/ui/packages/packages_neighbours.hpp"
#include "ui/framework/widgets/scroll_types.hpp"

namespace Engine {
class GameObject;
}

namespace Kestrova::UI::Menus {

class ScrollRectCenter : public Engine::Behaviour,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IDragHandler,
                         public Engine::UI::IEndDragHandler,
                         public IPageCenterScroller {
public:
    using MovePage = std::function<void()>;
    MovePage OnSalePageChanged;

    ScrollDir Dir = ScrollDir::Horizontal;
    float MoveToCenterSpeed = 10.0f;

    // For code that builds the scroller instead of a description (before ResetChildPos).
    void Setup(ScrollDir dir, MoveType moveType, int showNum) {
        Dir = dir;
        _moveType = moveType;
        _showNum = showNum;
    }

    void ResetChildPos() override;
    void SetTargetIndex(int index) override;
    void TurnLeft();
    void TurnRight();
    int CurCenterChildIndex() const override { return _curCenterChildIndex; }
    void SetCurCenterChildIndex(int index) { _curCenterChildIndex = index; }
    // The content's child at the current index; none out of range or without content.
    Engine::GameObject* CurCenterChildItem() const;
    int ShowNum() const override { return _showNum; }
    void SetOnSalePageChanged(std::function<void()> handler) override { OnSalePageChanged = std::move(handler); }
    bool IsCentering() const { return _isCentering; }
    float TargetPos() const { return _targetPos; }
    const std::vector<float>& ChildrenPos() const { return _childrenPos; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData&) override {}
    void OnEndDrag(Engine::UI::PointerEventData& e) override;

    static void Reflect(auto& t) {
        t.Field("Dir", &ScrollRectCenter::Dir)
            .Field("MoveToCenterSpeed", &ScrollRectCenter::MoveToCenterSpeed)
            .Field("_scrollView", &ScrollRectCenter::_scrollView)
            .Field("_curCenterChildIndex", &ScrollRectCenter::_curCenterChildIndex)
            .Field("_moveType", &ScrollRectCenter::_moveType)
            .Field("_showNum", &ScrollRectCenter::_showNum)
            .Field("_isClone", &ScrollRectCenter::_isClone);
        t.Method("ResetChildPos", &ScrollRectCenter::ResetChildPos)
            .Method("TurnLeft", &ScrollRectCenter::TurnLeft)
            .Method("TurnRight", &ScrollRectCenter::TurnRight);
    }

private:
    Engine::RectTransform* Content() const { return _scrollView ? _scrollView->content() : nullptr; }
    int ActiveChildren() const;

    bool _isCentering = false;
    Engine::Ref<Engine::UI::ScrollRect> _scrollView;
    std::vector<float> _childrenPos;
    float _targetPos = 0.0f;
    int _curCenterChildIndex = 0;
    MoveType _moveType = MoveType::Close;
    int _showNum = 0;
    bool _isClone = false;
    Engine::Vector2 _beginVector2;
    float _minMove = 50.0f;
};

}  // namespace Kestrova::UI::Menus
