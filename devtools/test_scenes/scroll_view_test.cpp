/*
 * Follows a scroll view through its value-changed event to show or hide an edge marker, and passes
 * drags through to that view. The subscription lives from OnEnable to OnDisable, while the drag
 * handlers are called by the event system.
 */
#include "devtools/test_scenes/scroll_view_test.hpp"

#include "devtools/test_scenes/vector_text.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

void ScrollViewTest::OnEnable() {
    if (!scrollRect) return;
    scrolled_ = scrollRect->onValueChanged.Subscribe([this](Engine::Vector2) { OnScroll(); });
}

void ScrollViewTest::OnDisable() { scrolled_ = {}; }

void ScrollViewTest::OnScroll() {
    Engine::Debug::Log("OnScroll", this);
    Engine::RectTransform* self = gameObject()->rectTransform();
    if (!marker || !scrollRect || !self) return;
    Engine::RectTransform* viewport = scrollRect->gameObject()->rectTransform();
    if (!viewport) return;
    const Engine::UI::ScreenRect view = Engine::UI::GetScreenRect(viewport);
    const float anchorY = Engine::UI::FrameOf(self).origin.y;
    // Screen y grows upward here. With a viewport from 100 to 500, an anchor at 80 pins the marker
    // to the bottom, 520 pins it to the top and 300 hides it.
    if (anchorY < view.min.y) {
        Pin(*marker, {0, 0});
    } else if (anchorY > view.max.y) {
        Pin(*marker, {0, 1});
    } else {
        marker->gameObject()->SetActive(false);
    }
}

// Giving pivot and both anchors the same corner and then a zero offset lays the marker's corner
// exactly on its parent's corner, whatever the marker's size.
void ScrollViewTest::Pin(Engine::RectTransform& marker, Engine::Vector2 corner) {
    marker.gameObject()->SetActive(true);
    marker.set_pivot(corner);
    marker.set_anchorMin(corner);
    marker.set_anchorMax(corner);
    marker.anchoredPosition = {0, 0};
}

Engine::UI::ScrollRect* ScrollViewTest::DragReceiver() const {
    // A view on this same object gets the drag from the event system itself, so handing it on
    // would deliver each event twice.
    if (!scrollRect || scrollRect->gameObject() == gameObject()) return nullptr;
    return scrollRect.get();
}

void ScrollViewTest::OnBeginDrag(Engine::UI::PointerEventData& e) {
    Engine::Debug::Log("OnBeginDrag", this);
    if (Engine::UI::ScrollRect* view = DragReceiver()) view->OnBeginDrag(e);
}

void ScrollViewTest::OnDrag(Engine::UI::PointerEventData& e) {
    Engine::Debug::Log("OnDrag:" + DevTools::VectorText(e.position), this);
    if (Engine::UI::ScrollRect* view = DragReceiver()) view->OnDrag(e);
}

void ScrollViewTest::OnEndDrag(Engine::UI::PointerEventData& e) {
    Engine::Debug::Log("OnEndDrag", this);
    if (Engine::UI::ScrollRect* view = DragReceiver()) view->OnEndDrag(e);
}
