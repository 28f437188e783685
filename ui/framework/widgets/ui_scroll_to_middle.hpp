#pragma once
// UIScrollToMiddle: a snap-to-item scroller for lists of equal items. After a drag it slides the
// scroll view's content to the nearest item position and reports the chosen index to whichever of its
// five owners' callbacks are set, always in the order weapon, upgrade, packages, bullet skin, daily
// task. `Click(n)` sends it to item n (counting from 1).
//
// Item geometry takes every item to be the first one's size along the axis; the gap is the distance
// between the first two items less that size (0 with fewer than two). Positions run from 0 upward on a
// vertical list and toward negative values on a horizontal one; `Click` follows the same signs, so a
// clicked item and a dragged one come to rest at the same place.
//
// Authored fields: "Dir" (0 Horizontal, 1 Vertical), "MoveToCenterSpeed" (per second, 20),
// "_scrollView", "_curCenterChildIndex", "_showNum", "_isClone" (the owner calls ResetChildPos after
// filling the list).
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"
#include "ui/framework/widgets/scroll_types.hpp"

namespace Kestrova::UI::Menus {

class UIScrollToMiddle : public Engine::Behaviour,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IEndDragHandler,
                         public DailyObjective::UI::IObjectiveTabScroller {
public:
    std::function<void(int)> WeaponChoiceMove;
    std::function<void(int)> UpgradeChoiceMove;
    std::function<void(int)> PackagesChoiceMove;
    std::function<void(int)> BulletSkinChoiceMove;
    std::function<void(int)> DailyTaskChoiceMove;

    ScrollDir Dir = ScrollDir::Horizontal;
    float MoveToCenterSpeed = 20.0f;

    void ResetChildPos();
    // Centres item `num`, counting from 1.
    void Click(int num) override;
    // The daily objective screens' face: the daily task owner's callback.
    void SetDailyTaskChoiceMove(std::function<void(int)> handler) override { DailyTaskChoiceMove = std::move(handler); }
    int ShowNum() const { return _showNum; }
    void SetShowNum(int n) { _showNum = n; }
    int CurCenterChildIndex() const { return _curCenterChildIndex; }
    bool IsCentering() const { return _isCentering; }
    float TargetPos() const { return _targetPos; }
    const std::vector<float>& ChildrenPos() const { return _childrenPos; }
    void SetScrollView(Engine::UI::ScrollRect* view) { _scrollView = view; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;

    static void Reflect(auto& t) {
        t.Field("Dir", &UIScrollToMiddle::Dir)
            .Field("MoveToCenterSpeed", &UIScrollToMiddle::MoveToCenterSpeed)
            .Field("_scrollView", &UIScrollToMiddle::_scrollView)
            .Field("_curCenterChildIndex", &UIScrollToMiddle::_curCenterChildIndex)
            .Field("_showNum", &UIScrollToMiddle::_showNum)
            .Field("_isClone", &UIScrollToMiddle::_isClone);
        t.Method("ResetChildPos", &UIScrollToMiddle::ResetChildPos);
    }

private:
    Engine::RectTransform* Content() const { return _scrollView ? _scrollView->content() : nullptr; }
    // The first item's size and the gap after it.
    void Geometry(float& size0, float& gap) const;
    float Step() const;

    bool _isCentering = false;
    Engine::Ref<Engine::UI::ScrollRect> _scrollView;
    std::vector<float> _childrenPos;
    float _targetPos = 0.0f;
    int _curCenterChildIndex = 0;
    int _showNum = 0;
    bool _isClone = false;
};

}  // namespace Kestrova::UI::Menus
