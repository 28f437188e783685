#pragma once
// ScrollViewTest: sits on an element inside a scroll view's content and keeps a marker at the view's
// edge while the element is scrolled out of sight. After each scroll of the authored scroll view, when
// the element's anchor point (its pivot on the screen) lies below the viewport's bottom edge the marker
// is shown with pivot and anchors (0, 0), when it lies above the top edge with pivot and anchors (0, 1),
// both at anchored position (0, 0); otherwise the marker is hidden. It logs "OnScroll", "OnBeginDrag",
// "OnDrag:" with the pointer position and "OnEndDrag". A drag that starts on the element is handed on to
// the scroll view (when the view is another object), so the view still scrolls under it.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/scroll_rect.hpp"

class ScrollViewTest final : public Engine::Behaviour,
                             public Engine::UI::IBeginDragHandler,
                             public Engine::UI::IDragHandler,
                             public Engine::UI::IEndDragHandler {
public:
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> marker;

    void OnEnable() override;
    void OnDisable() override;

    // The scroll view moved its content.
    void OnScroll();
    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;

    static void Reflect(auto& t) {
        t.Field("scrollRect", &ScrollViewTest::scrollRect).Field("marker", &ScrollViewTest::marker);
    }

private:
    // The view to hand a drag on to: the authored one when it is not on this object (the event system
    // already reaches a view beside this component).
    Engine::UI::ScrollRect* DragReceiver() const;
    static void Pin(Engine::RectTransform& marker, Engine::Vector2 corner);

    Engine::Connection scrolled_;
};
