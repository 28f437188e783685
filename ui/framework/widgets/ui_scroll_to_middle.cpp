/*
 * Slides a list's content so that an item sits at the start of the view. ResetChildPos measures
 * the first two items and lays out the snap positions; Click and the end of a drag choose a
 * target, and Update eases toward it until it is reached. A drag's end also reports the chosen
 * index to the callbacks.
 */
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus {

namespace {
Engine::RectTransform* ChildRect(Engine::RectTransform* content, int i) {
    return content->GetChild(i)->gameObject()->rectTransform();
}
}  // namespace

void UIScrollToMiddle::Awake() {
    if (!_isClone) ResetChildPos();
}

void UIScrollToMiddle::OnDisable() { _curCenterChildIndex = 0; }

// Measures from the first two children only, so the list is taken to be evenly spaced. With a
// single child the gap stays 0, and without content both values do.
void UIScrollToMiddle::Geometry(float& size0, float& gap) const {
    size0 = 0;
    gap = 0;
    Engine::RectTransform* content = Content();
    if (!content || content->childCount() == 0) return;
    Engine::RectTransform* first = ChildRect(content, 0);
    if (!first) return;
    size0 = ScrollAxis::Size(first, Dir);
    if (content->childCount() < 2) return;
    Engine::RectTransform* second = ChildRect(content, 1);
    if (!second) return;
    // Vertical items run downward, toward lower y, so the subtraction is turned round to keep the
    // gap positive: size 100 with items at y 0 and -120 gives 20.
    gap = Dir == ScrollDir::Vertical ? first->anchoredPosition.y - second->anchoredPosition.y - size0
                                     : second->anchoredPosition.x - first->anchoredPosition.x - size0;
}

float UIScrollToMiddle::Step() const {
    float size0 = 0, gap = 0;
    Geometry(size0, gap);
    return size0 + gap;
}

void UIScrollToMiddle::ResetChildPos() {
    _childrenPos.clear();
    Engine::RectTransform* content = Content();
    if (!content) return;
    float size0 = 0, gap = 0;
    Geometry(size0, gap);
    const float step = size0 + gap;
    const float view = ScrollAxis::Size(_scrollView->gameObject()->rectTransform(), Dir);
    // The last visible item needs no gap after it, so one gap is added to the view: items of 100
    // with gaps of 20 in a view of 340 give 360 / 120 = 3.
    _showNum = step > 0 ? static_cast<int>(std::floor((view + gap) / step)) : 0;
    const float sign = Dir == ScrollDir::Vertical ? 1.0f : -1.0f;
    _childrenPos.push_back(0.0f);
    float at = 0.0f;
    for (int i = 1; i < content->childCount(); ++i) {
        // Inactive children take no position, so an index here counts pages and can differ from
        // the child index. The first entry is added whatever the state of child 0.
        if (!content->GetChild(i)->gameObject()->activeSelf()) continue;
        at += sign * step;
        _childrenPos.push_back(at);
    }
}

// Counts from 1: with a step of 120, Click(3) targets -240 on a horizontal list and 240 on a
// vertical one. The current index stays as it was and no callback runs.
void UIScrollToMiddle::Click(int num) {
    const float sign = Dir == ScrollDir::Vertical ? 1.0f : -1.0f;
    _targetPos = sign * static_cast<float>(num - 1) * Step();
    _isCentering = true;
}

void UIScrollToMiddle::Update() {
    if (!_isCentering) return;
    Engine::RectTransform* content = Content();
    if (!content) {
        _isCentering = false;
        return;
    }
    _isCentering = ScrollAxis::Ease(content, Dir, _targetPos, MoveToCenterSpeed, Engine::Time::deltaTime());
}

// Stops the slide, or Update would keep pulling the content away from the pointer.
void UIScrollToMiddle::OnBeginDrag(Engine::UI::PointerEventData&) { _isCentering = false; }

void UIScrollToMiddle::OnEndDrag(Engine::UI::PointerEventData&) {
    Engine::RectTransform* content = Content();
    // Let go at -170 among 0, -120 and -240, the distances are 170, 50 and 70, so index 1 wins and
    // the target is -120. Without content or positions the index is -1, which the callbacks
    // receive too.
    const int index = content ? ScrollAxis::Nearest(_childrenPos, ScrollAxis::Get(content, Dir)) : -1;
    _curCenterChildIndex = index;
    _targetPos = index >= 0 ? _childrenPos[static_cast<size_t>(index)] : 0.0f;
    _isCentering = true;
    // Copies, so an owner that clears its callback while one runs does not cut the call short.
    for (auto callback : {WeaponChoiceMove, UpgradeChoiceMove, PackagesChoiceMove, BulletSkinChoiceMove, DailyTaskChoiceMove})
        if (callback) callback(_curCenterChildIndex);
}

}  // namespace Kestrova::UI::Menus
