#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <map>

#include "engine/core/call_scope.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/frame.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Engine::UI {
namespace {

struct PointerState {
    PointerEventData data;
    Ref<GameObject> hovered;   // the object that got the enter
    Ref<GameObject> down;      // the object that got the down
    Ref<GameObject> press;     // the click handler's object under the press
    Ref<GameObject> drag;      // the drag handler's object under the press
    bool eligibleForClick = false;
};

std::map<int, PointerState>& Pointers() {
    static std::map<int, PointerState> p;
    return p;
}

bool IsTarget(GameObject* go) {
    auto* g = go->GetComponent<Graphic>();
    return g && g->enabled() && g->raycastTarget();
}

bool Hit(GameObject* go, Vector2 p) { return IsTarget(go) && GetScreenRect(go->rectTransform()).Contains(p); }

bool BlocksRaycasts(GameObject* go) {
    auto* group = go->GetComponent<CanvasGroup>();
    return !group || !group->enabled() || group->blocksRaycasts;
}

// The last drawn hit in the subtree of `t` (children after their parent, later siblings after earlier),
// its frame handed down so each node's rectangle costs one step.
GameObject* Visit(Transform* t, const RectFrame& frame, Vector2 p) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || !BlocksRaycasts(go)) return nullptr;
    for (int i = t->childCount() - 1; i >= 0; --i) {
        Transform* child = t->GetChild(i);
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect) continue;  // a plain node below a canvas has no rectangle: nothing below it is hit
        if (GameObject* hit = Visit(child, ChildFrame(frame, rect), p)) return hit;
    }
    return IsTarget(go) && frame.screen().Contains(p) ? go : nullptr;
}

std::vector<Canvas*> RootCanvasesTopFirst() {
    std::vector<Canvas*> out;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled() && c->renderMode != RenderMode::WorldSpace && c->isRootCanvas()) out.push_back(c);
    // World order puts the later canvas last; among equal sort orders it lies on top.
    std::reverse(out.begin(), out.end());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder > b->sortOrder; });
    return out;
}

template <class Handler, class Fn>
void Send(GameObject* from, Fn&& fn, Ref<GameObject>* owner = nullptr) {
    GameObject* at = nullptr;
    Handler* h = EventSystem::FindHandler<Handler>(from, &at);
    if (owner) *owner = at;
    if (!h) return;
    CallScope scope;
    // Every enabled handler on the answering object hears the event (a scroll view and the snapping
    // component beside it both follow one drag), in component order.
    Ref<GameObject> target = at;
    for (Handler* each : at->GetComponents<Handler>()) {
        if (!target) return;
        auto* b = dynamic_cast<Behaviour*>(each);
        if (b && !b->enabled()) continue;
        fn(*each);
    }
}

// The hovered object follows the topmost hit with an enter handler.
void Hover(PointerState& s, GameObject* hit) {
    GameObject* target = nullptr;
    EventSystem::FindHandler<IPointerEnterHandler>(hit, &target);
    if (s.hovered.get() == target) return;
    if (Ref<GameObject> old = s.hovered) Send<IPointerExitHandler>(old.get(), [&](auto& h) { h.OnPointerExit(s.data); });
    s.hovered = target;
    if (Ref<GameObject> now = s.hovered) Send<IPointerEnterHandler>(now.get(), [&](auto& h) { h.OnPointerEnter(s.data); });
}

void Began(PointerState& s, const Touch& t) {
    s.data = PointerEventData{};
    s.data.pointerId = t.fingerId;
    s.data.position = t.position;
    s.data.pressPosition = t.position;
    Ref<GameObject> hit = EventSystem::Raycast(t.position);
    s.data.pointerCurrentRaycast = hit;
    Hover(s, hit.get());
    if (hit) Send<IPointerDownHandler>(hit.get(), [&](auto& h) { h.OnPointerDown(s.data); }, &s.down);
    GameObject* press = nullptr;
    GameObject* drag = nullptr;
    if (hit) {
        EventSystem::FindHandler<IPointerClickHandler>(hit.get(), &press);
        EventSystem::FindHandler<IDragHandler>(hit.get(), &drag);
    }
    s.press = press;
    s.drag = drag;
    s.data.pointerPress = s.press;
    s.eligibleForClick = static_cast<bool>(s.press);
}

void Moved(PointerState& s, const Touch& t) {
    s.data.delta = t.position - s.data.position;
    s.data.position = t.position;
    Ref<GameObject> hit = EventSystem::Raycast(t.position);
    s.data.pointerCurrentRaycast = hit;
    if (!s.data.dragging && s.drag && (t.position - s.data.pressPosition).magnitude() >= EventSystem::kDragThreshold) {
        s.data.dragging = true;
        s.data.pointerDrag = s.drag;
        s.eligibleForClick = false;
        Send<IBeginDragHandler>(s.drag.get(), [&](auto& h) { h.OnBeginDrag(s.data); });
    }
    if (s.data.dragging && s.drag) Send<IDragHandler>(s.drag.get(), [&](auto& h) { h.OnDrag(s.data); });
    Hover(s, hit.get());
}

void Ended(PointerState& s, const Touch& t, bool canceled) {
    s.data.delta = t.position - s.data.position;
    s.data.position = t.position;
    Ref<GameObject> hit = canceled ? Ref<GameObject>() : Ref<GameObject>(EventSystem::Raycast(t.position));
    s.data.pointerCurrentRaycast = hit;
    if (s.down) Send<IPointerUpHandler>(s.down.get(), [&](auto& h) { h.OnPointerUp(s.data); });
    if (!canceled && s.eligibleForClick && s.press && hit) {
        GameObject* under = nullptr;
        EventSystem::FindHandler<IPointerClickHandler>(hit.get(), &under);
        if (under == s.press.get()) Send<IPointerClickHandler>(s.press.get(), [&](auto& h) { h.OnPointerClick(s.data); });
    }
    if (s.data.dragging) {
        if (!canceled && hit) Send<IDropHandler>(hit.get(), [&](auto& h) { h.OnDrop(s.data); });
        if (s.drag) Send<IEndDragHandler>(s.drag.get(), [&](auto& h) { h.OnEndDrag(s.data); });
    }
    Hover(s, nullptr);
}

}  // namespace

namespace {
// No finger lands outside the screen; widgets beyond its edges are never hit.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) && p.y <= static_cast<float>(Screen::height());
}
}  // namespace

GameObject* EventSystem::Raycast(Vector2 p) {
    if (!OnScreen(p)) return nullptr;
    for (Canvas* c : RootCanvasesTopFirst()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        auto* rect = c->gameObject()->rectTransform();
        if (!rect) continue;
        if (GameObject* hit = Visit(rect, FrameOf(rect), p)) return hit;
    }
    return nullptr;
}

GameObject* EventSystem::RaycastByScan(Vector2 p) {
    if (!OnScreen(p)) return nullptr;
    // Every graphic is tested; the hits are ordered by their canvas's place and their draw order.
    auto canvases = RootCanvasesTopFirst();
    GameObject* best = nullptr;
    size_t bestCanvas = 0;
    std::vector<int> bestPath;
    for (Graphic* g : FindObjectsOfType<Graphic>()) {
        GameObject* go = g->gameObject();
        if (!Hit(go, p)) continue;
        // Hidden by a group above that does not block raycasts.
        bool blocked = false;
        std::vector<int> path;
        for (Transform* t = go->transform(); t; t = t->parent()) {
            if (!BlocksRaycasts(t->gameObject()) || !t->gameObject()->activeSelf()) blocked = true;
            path.push_back(t->GetSiblingIndex());
        }
        if (blocked) continue;
        std::reverse(path.begin(), path.end());
        Canvas* canvas = nullptr;
        for (Transform* t = go->transform(); t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) canvas = c;
        auto at = std::find(canvases.begin(), canvases.end(), canvas);
        if (at == canvases.end()) continue;
        size_t index = static_cast<size_t>(at - canvases.begin());
        // Lower canvas index is on top; within a canvas the later path in pre-order is on top (a
        // descendant's path extends its ancestor's, so it compares greater).
        if (!best || index < bestCanvas || (index == bestCanvas && path > bestPath)) {
            best = go;
            bestCanvas = index;
            bestPath = std::move(path);
        }
    }
    return best;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    if (fingerId < 0) return Raycast(Input::mousePosition()) != nullptr;
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return Raycast(t.position) != nullptr;
    return false;
}

void EventSystem::Process() {
    // A copy: handlers may change the touches (a test driving input from a handler).
    const std::vector<Touch> touches = Input::touches();
    auto& pointers = Pointers();
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began: Began(pointers[t.fingerId], t); break;
            case TouchPhase::Moved:
                if (auto it = pointers.find(t.fingerId); it != pointers.end()) Moved(it->second, t);
                break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (auto it = pointers.find(t.fingerId); it != pointers.end()) {
                    Ended(it->second, t, t.phase == TouchPhase::Canceled);
                    Pointers().erase(t.fingerId);
                }
                break;
        }
    }
}

void EventSystem::Install() {
    static const bool once = [] {
        RegisterResetHook("UI.Pointers", [] { Pointers().clear(); });
        Frame::Register(Frame::Hook::Layout, "UI.Pointers", [] { Process(); }, 100);
        return true;
    }();
    (void)once;
}

}  // namespace Engine::UI
