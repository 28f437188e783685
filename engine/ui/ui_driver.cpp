/*
 * Finds widgets by path, works out whether a touch would reach them, then feeds touches to Input
 * and steps the engine so that its own event handling does the rest. Click and Drag settle their
 * answer before the touch begins, because handlers run during the steps and may change or destroy
 * the widget. They share one finger id and lift it before returning, so gestures run one after
 * another. The remaining queries only read the scene, except WaitFor, which steps frames.
 */
#include "engine/ui/ui_driver.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace Engine::UI {
namespace {

// A finger id the game's own touches are unlikely to use.
constexpr int kFinger = 9;

// Strict comparisons: a rectangle that merely touches the screen's edge, or has its far side at 0,
// is not on it.
bool OnScreen(const ScreenRect& r) {
    return r.max.x > 0 && r.max.y > 0 && r.min.x < static_cast<float>(Screen::width()) &&
           r.min.y < static_cast<float>(Screen::height());
}

}  // namespace

GameObject* Driver::Find(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : detail::AllRootObjects()) {
        // Roots may share a name: when the first match lacks the rest of the path, the search goes
        // on to the next one.
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// The first failing check names the reason, so an inactive widget that is also covered answers
// "inactive".
std::string Driver::WhyNotPressable(GameObject* go) {
    if (!go) return "not found";
    if (!go->activeInHierarchy()) return "inactive";
    GameObject* owner = nullptr;
    auto* handler = EventSystem::FindHandler<IPointerClickHandler>(go, &owner);
    if (!handler) {
        bool anyDisabled = false;
        // FindHandler found nothing usable, so a click handler that is still present on the object
        // itself is reported as disabled.
        for (auto* h : go->GetComponents<IPointerClickHandler>()) anyDisabled = anyDisabled || h;
        return anyDisabled ? "disabled" : "not a button";
    }
    if (auto* s = dynamic_cast<Selectable*>(handler); s && !s->IsInteractable()) return "not interactable";
    ScreenRect r = GetScreenRect(go->rectTransform());
    // The touch lands on the centre, so overlapping the screen is not enough: a widget from x =
    // -150 to 50 has its centre at -50 and answers "off screen".
    Vector2 c = r.center();
    if (!go->rectTransform() || !OnScreen(r) || c.x < 0 || c.y < 0 || c.x > static_cast<float>(Screen::width()) ||
        c.y > static_cast<float>(Screen::height()))
        return "off screen";
    GameObject* hit = EventSystem::Raycast(c);
    GameObject* under = nullptr;
    EventSystem::FindHandler<IPointerClickHandler>(hit, &under);
    // Handler owners are compared, not the objects hit: a label inside a button may take the ray,
    // yet its handler search leads up to the same button.
    if (under != owner) return "covered by " + (hit ? hit->name() : std::string("nothing"));
    return {};
}

PressResult Driver::Click(std::string_view path, float frame) {
    GameObject* go = Find(path);
    PressResult result;
    result.reason = WhyNotPressable(go);
    result.taken = result.reason.empty();
    // Without an active object and a rectangle there is no point to touch, so no frame is stepped.
    if (!go || !go->activeInHierarchy() || !go->rectTransform()) return result;
    // The finger lands whatever the answer: a refused tap is still a tap (it may hit what covers it).
    Vector2 c = GetScreenRect(go->rectTransform()).center();
    Input::BeginTouch(kFinger, c);
    Engine::Step(frame);
    Input::EndTouch(kFinger, c);
    Engine::Step(frame);
    return result;
}

PressResult Driver::SetToggle(std::string_view path, bool on, float frame) {
    GameObject* go = Find(path);
    auto* toggle = go ? go->GetComponent<Toggle>() : nullptr;
    if (!toggle) return {false, go ? "not a toggle" : "not found"};
    if (toggle->isOn() == on) return {true, {}};
    // The click's handlers may destroy the toggle; the Ref lets the check below notice that.
    Ref<Toggle> ref = toggle;
    PressResult r = Click(path, frame);
    // A press can arrive and still change nothing, as when the toggle is the only one on in a
    // group without allowSwitchOff.
    if (r && (!ref || ref->isOn() != on)) return {false, "kept its value"};
    return r;
}

PressResult Driver::Drag(std::string_view path, Vector2 from, Vector2 to, int steps, float frame) {
    GameObject* go = Find(path);
    if (!go) return {false, "not found"};
    if (!go->activeInHierarchy()) return {false, "inactive"};
    if (!go->rectTransform()) return {false, "off screen"};
    ScreenRect r = GetScreenRect(go->rectTransform());
    // Maps widget fractions to pixels: with min (100, 50) and size (200, 40), (0.5, 1) becomes
    // (200, 90). The rectangle is measured once, so the finger's path stays fixed even if the drag
    // moves the widget.
    auto at = [&](Vector2 n) { return r.min + r.size() * n; };
    PressResult result{true, {}};
    GameObject* hit = EventSystem::Raycast(at(from));
    bool inside = false;
    // A hit on the widget or on anything below it counts as inside.
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) inside = inside || t->gameObject() == go;
    // Only the answer changes; the gesture is still played out, and what covers the widget may
    // receive it.
    if (!inside) result = {false, "covered by " + (hit ? hit->name() : std::string("nothing"))};
    Input::BeginTouch(kFinger, at(from));
    Engine::Step(frame);
    // Keeps the division below from being by zero and ensures one move. With 8 steps the first
    // move covers 1/8 of the way and the last ends exactly at `to`.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        Input::MoveTouch(kFinger, at(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
        Engine::Step(frame);
    }
    Input::EndTouch(kFinger, at(to));
    Engine::Step(frame);
    return result;
}

void Driver::PressBack(float frame) {
    Input::PressBack();
    Engine::Step(frame);
}

void Driver::Tilt(Vector3 acceleration, Quaternion attitude) {
    Input::SetAcceleration(acceleration);
    Input::SetGyroAttitude(attitude);
}

std::optional<std::string> Driver::Text(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return std::nullopt;
    // Qualified because inside Driver the plain name Text means this method.
    auto* text = go->GetComponent<UI::Text>();
    if (!text) text = go->GetComponentInChildren<UI::Text>(true);
    if (!text) return std::nullopt;
    return text->text();
}

bool Driver::Visible(std::string_view path) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return false;
    float alpha = CanvasGroup::For(go).alpha;
    if (auto* g = go->GetComponent<Graphic>()) {
        if (!g->enabled()) return false;
        // The alphas multiply, so a zero in either the groups or the graphic's colour hides the
        // widget.
        alpha *= g->color().a;
    }
    if (go->rectTransform() && !OnScreen(GetScreenRect(go->rectTransform()))) return false;
    return alpha > 0.0f;
}

bool Driver::WaitFor(const std::function<bool()>& pred, float seconds, float frame) {
    const float start = Time::realtimeSinceStartup();
    for (;;) {
        // Tested before the clock, so `pred` runs at least once even with zero seconds, and once
        // more after the last step.
        if (pred()) return true;
        // The small allowance absorbs rounding in the time difference, which could otherwise cost
        // an extra frame.
        if (Time::realtimeSinceStartup() - start + 1e-6f >= seconds) return false;
        Engine::Step(frame);
    }
}

}  // namespace Engine::UI
