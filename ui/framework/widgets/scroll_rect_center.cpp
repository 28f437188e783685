/*
 * Snaps a scroll view to its items. Measuring the layout yields a table of content positions, one
 * per page, and buttons, drags and enabling all pick an entry from it as the target, which the
 * per-frame update then eases towards. The table must be rebuilt with ResetChildPos when items or
 * their sizes change, since nothing here does so after waking. Until it is filled, requests for a
 * page are ignored.
 */
#include "ui/framework/widgets/scroll_rect_center.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/layout_group.hpp"
#include "ui/framework/audio/menu_music.hpp"

namespace Kestrova::UI::Menus {

void ScrollRectCenter::Awake() {
    if (!_isClone) ResetChildPos();
}

// Together with the reset in OnDisable, this brings a list that is shown again back to its first
// page.
void ScrollRectCenter::OnEnable() { SetTargetIndex(_curCenterChildIndex); }

void ScrollRectCenter::OnDisable() { _curCenterChildIndex = 0; }

// Items counted by their own flag: while this object is being switched on its children's activity in
// the scene is not settled yet, and they all sit under it.
int ScrollRectCenter::ActiveChildren() const {
    Engine::RectTransform* content = Content();
    int n = 0;
    if (content)
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->gameObject()->activeSelf()) ++n;
    return n;
}

// Entry i of the table is where the content must sit for item i to lead the view. Horizontal
// entries go negative because the content moves left, vertical ones positive because it moves up.
// If the scroll view or layout group is missing, the table stays empty and no page can be
// targeted.
void ScrollRectCenter::ResetChildPos() {
    _childrenPos.clear();
    _scrollView = gameObject()->GetComponent<Engine::UI::ScrollRect>();
    if (!_scrollView) {
        Engine::Debug::LogError("ScrollRectCenter " + name() + ": no scroll view on its object", this);
        return;
    }
    Engine::RectTransform* content = Content();
    Engine::UI::LayoutGroup* layout = content ? content->gameObject()->GetComponent<Engine::UI::LayoutGroup>() : nullptr;
    if (!layout) {
        Engine::Debug::LogError("ScrollRectCenter " + name() + ": no layout group on the scroll view's content", this);
        return;
    }
    Engine::RectTransform* view = gameObject()->rectTransform();
    auto* grid = dynamic_cast<Engine::UI::GridLayoutGroup*>(layout);
    // Each cell fills the view when one item is shown at a time; this must precede the grid
    // branch, which reads the cell size back.
    if (grid && _showNum == 1) grid->set_cellSize({view->rect().width, view->rect().height});

    _childrenPos.push_back(0.0f);
    const int active = ActiveChildren();
    const int all = content->childCount();
    auto size = [&](int i) { return ScrollAxis::Size(content->GetChild(i)->gameObject()->rectTransform(), Dir); };
    const bool vertical = Dir == ScrollDir::Vertical;
    const float sign = vertical ? 1.0f : -1.0f;
    float at = 0.0f;
    auto* list = dynamic_cast<Engine::UI::LinearLayoutGroup*>(layout);
    const bool listFits = list && (vertical ? dynamic_cast<Engine::UI::VerticalLayoutGroup*>(layout) != nullptr
                                            : dynamic_cast<Engine::UI::HorizontalLayoutGroup*>(layout) != nullptr);
    if (listFits) {
        // Stops where the last items still fill the view: 5 active items with 2 shown give steps 1
        // to 3, so four positions counting the initial 0.
        const int last = vertical ? active - _showNum : all - _showNum;
        for (int i = 1; i <= last && i < all; ++i) {
            // Centre to centre distance, which allows items of different sizes: spacing 10 after
            // sizes 100 and 200 gives 10 + 150 = 160.
            at += sign * (list->spacing() + (size(i) + size(i - 1)) / 2.0f);
            _childrenPos.push_back(at);
        }
    } else if (grid) {
        const float cell = vertical ? grid->cellSize().y : grid->cellSize().x;
        const float gap = vertical ? grid->spacing().y : grid->spacing().x;
        const float extent = vertical ? view->rect().height : view->rect().width;
        // Replaces the authored count with the whole cells that fit, which TurnRight then uses
        // too. One gap is added because n cells have only n - 1 gaps between them: a 320 view with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3.
        _showNum = cell + gap > 0 ? static_cast<int>(std::floor((extent + gap) / (cell + gap))) : 0;
        for (int i = 1; i <= active - _showNum; ++i) {
            at += sign * (cell + gap);
            _childrenPos.push_back(at);
        }
    } else {
        Engine::Debug::LogError("ScrollRectCenter " + name() + ": the content's layout does not match the scroll direction", this);
    }
}

void ScrollRectCenter::SetTargetIndex(int index) {
    // An index outside the table changes nothing, so the previous target stays valid; OnEndDrag
    // relies on this at the first and last page.
    if (index < 0 || index >= static_cast<int>(_childrenPos.size())) return;
    _targetPos = _childrenPos[static_cast<size_t>(index)];
    _curCenterChildIndex = index;
    _isCentering = true;
}

void ScrollRectCenter::TurnLeft() {
    if (_curCenterChildIndex >= 1) SetTargetIndex(_curCenterChildIndex - 1);
}

void ScrollRectCenter::TurnRight() {
    const int next = _curCenterChildIndex + 1;
    // With 7 active items and 3 shown, the last index reachable is 4. An index of -1, left by a
    // drag that has no current page, is refused as well.
    if (next >= 1 && next <= ActiveChildren() - _showNum) SetTargetIndex(next);
}

Engine::GameObject* ScrollRectCenter::CurCenterChildItem() const {
    Engine::RectTransform* content = Content();
    if (!content || _curCenterChildIndex < 0 || _curCenterChildIndex >= content->childCount()) return nullptr;
    return content->GetChild(_curCenterChildIndex)->gameObject();
}

void ScrollRectCenter::Update() {
    if (!_isCentering) return;
    Engine::RectTransform* content = Content();
    if (!content) {
        _isCentering = false;
        return;
    }
    _isCentering = ScrollAxis::Ease(content, Dir, _targetPos, MoveToCenterSpeed, Engine::Time::deltaTime());
}

// Easing stops so that it does not pull against the finger. Close forgets the page, as the release
// picks one by position, while Near keeps it because the release steps from it.
void ScrollRectCenter::OnBeginDrag(Engine::UI::PointerEventData& e) {
    _isCentering = false;
    if (_moveType == MoveType::Close) _curCenterChildIndex = -1;
    _beginVector2 = e.position;
}

void ScrollRectCenter::OnEndDrag(Engine::UI::PointerEventData& e) {
    if (_moveType == MoveType::Near) {
        // Toward the pages: lower screen x on a horizontal list, higher screen y on a vertical one.
        const float delta = Dir == ScrollDir::Vertical ? -(e.position.y - _beginVector2.y) : e.position.x - _beginVector2.x;
        // A swipe moves one page at most, however long it is. On a horizontal list with _minMove
        // 50, dragging from x 500 to 420 gives -80 and the next page; a drag of 30 picks no page
        // and eases back to the old target.
        if (delta < -_minMove)
            SetTargetIndex(_curCenterChildIndex + 1);
        else if (delta > _minMove)
            SetTargetIndex(_curCenterChildIndex - 1);
    } else {
        Engine::RectTransform* content = Content();
        const int index = content ? ScrollAxis::Nearest(_childrenPos, ScrollAxis::Get(content, Dir)) : -1;
        _curCenterChildIndex = index;
        // With no page found the index stays -1 and the content returns to its start position.
        _targetPos = index >= 0 ? _childrenPos[static_cast<size_t>(index)] : 0.0f;
    }
    _isCentering = true;
    // Runs after every drag, even one that ends on the same page, but not for TurnLeft or
    // TurnRight. The clip plays only when a handler is set.
    if (OnSalePageChanged) {
        if (MenuMusic* music = MenuMusic::Current()) music->PlayChangeRegionClip();
        MovePage changed = OnSalePageChanged;
        changed();
    }
}

}  // namespace Kestrova::UI::Menus
