#pragma once
// Engine::UI::EventSystem: routes the touches of Engine::Input to the widgets under them, once per frame
// in the Layout phase, after the layout pass (hook "Layout:UI.Pointers"), so a touch given before a
// frame reaches the widgets where that frame laid them out.
//
// The UI raycast asks the screen-space root canvases from the highest sort order down (equal orders:
// the later in world order first) and, inside each, the nodes from the last drawn to the first (a
// later sibling covers an earlier one, a child its parent); it answers the first active, enabled
// raycast-target graphic whose screen rectangle holds the point. A CanvasGroup that does not block
// raycasts hides its subtree from it. The hit receives the events, each sent to the nearest object at
// or above the hit with an enabled handler for it:
//   began    enter (when the hovered object changes), down
//   moved    begin drag once the finger left its press point by `kDragThreshold` pixels, then drag;
//            exit and enter as the hovered object changes
//   ended    up (to the object that took the down), click (when the release hits the object that took
//            the press and no drag began), drop (under the finger) and end drag, then exit
//   canceled up and end drag, no click
// Handlers are game code: each runs inside a CallScope, and the routing goes on only through handles.
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine::UI {

class EventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;  // pixels

    // The topmost widget under the screen point, or nullptr (also for a point off the screen).
    static GameObject* Raycast(Vector2 screenPoint);
    // The same answer found the naive way: every graphic tested and ordered (for comparison).
    static GameObject* RaycastByScan(Vector2 screenPoint);
    // Whether the finger (or, for -1, the pointer position) is over a widget.
    static bool IsPointerOverGameObject(int fingerId = -1);
    // The nearest object at or above `go` with an enabled component implementing `Handler`.
    template <class Handler>
    static Handler* FindHandler(GameObject* go, GameObject** owner = nullptr);

    // One routing pass over the current touches (the frame hook calls it).
    static void Process();
    static void Install();
};

template <class Handler>
Handler* EventSystem::FindHandler(GameObject* go, GameObject** owner) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (Handler* h : t->gameObject()->GetComponents<Handler>()) {
            auto* b = dynamic_cast<Behaviour*>(h);
            if (b && !b->enabled()) continue;
            if (owner) *owner = t->gameObject();
            return h;
        }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}

}  // namespace Engine::UI
