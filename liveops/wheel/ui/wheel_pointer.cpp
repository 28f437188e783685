/*
 * Selects the dot under the arrow and, through it, the slice the arrow has reached. In each fixed
 * step a dot measures its angle from the wheel's centre; one that newly comes under the arrow
 * records itself there and sends its name to OnActiveDotChanged, which turns the dot's number into
 * a slice. Awake finds the linked objects by level and name, so moving or renaming them breaks the
 * links.
 */
#include "liveops/wheel/ui/wheel_pointer.hpp"

#include <charconv>

#include "engine/math/vector3.hpp"
#include "liveops/wheel/kit/time_manager.hpp"
#include "liveops/wheel/ui/spin_item.hpp"
#include "liveops/wheel/ui/ui_reward_window.hpp"

namespace Kestrova::UI::Menus::Wheel {

namespace {

Engine::Transform* Up(Engine::Transform* t, int levels) {
    for (int i = 0; t && i < levels; ++i) t = t->parent();
    return t;
}

float MasterTime() {
    TimeManager* manager = TimeManager::Instance();
    TimeSource* master = manager ? manager->MasterSource() : nullptr;
    return master ? master->TotalWheelTime() : 0.0f;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.get()) go->SetActive(active);
}

// The slice the arrow points at after dot n and the one it leaves: 24 dots, 3 to a slice of the 8.
struct SliceStep {
    int next;
    int previous;
};
bool StepOfDot(int n, SliceStep& step) {
    switch (n) {
        case 0: step = {0, 1}; return true;
        case 23: step = {7, 0}; return true;
        // Dot 5 gives (5 + 1) / 3 - 1 = 1 as next and 2 as previous. Dot 23 has its own case
        // because the formula would make previous 8, and the slices end at 7.
        case 2: case 5: case 8: case 11: case 14: case 17: case 20: step = {(n + 1) / 3 - 1, (n + 1) / 3}; return true;
        default: return false;
    }
}

}  // namespace

// ---- the dots and slices ----

void UIWheelActiveElement::Awake() {
    Engine::Transform* root = Up(transform(), 3);
    Engine::Transform* body = Up(transform(), 2);
    if (root) {
        centerTransformRef = root->Find("centerRef");
        if (Engine::Transform* arrow = root->Find("red_arrow")) wheelArrow = arrow->gameObject()->GetComponent<UIWheelArrow>();
    }
    if (body) wheelRb = body->gameObject()->GetComponent<Engine::Rigidbody>();
    isADot = gameObject()->name().find("slice") == std::string::npos;
}

void UIWheelActiveElement::Select(bool selected) {
    SetActive(selectedGraphic, selected);
    SetActive(normalGraphic, !selected);
}

void UIWheelActiveElement::FixedUpdate() {
    if (Engine::Rigidbody* body = wheelRb.get(); body && body->isKinematic()) return;
    if (!UIRewardWindow::ACTIVATE_LIGHTS || !isADot) return;
    UIWheelArrow* arrow = wheelArrow.get();
    // The dot already under the arrow stops here, so it neither ticks nor reports again, and it
    // stays selected until another dot takes its place.
    if (arrow && arrow->actualDotCollided.get() == gameObject()) return;
    Engine::Transform* center = centerTransformRef.get();
    if (!center) return;
    const Engine::Vector3 fromCenter = transform()->position() - center->position();
    if (Engine::Vector3::Angle(Engine::Vector3::up(), fromCenter) >= kArrowAngle) {
        Select(false);
        return;
    }
    const float now = MasterTime();
    // The timer's start at -1 lets the first tick through even at time 0. A tick held back by the
    // gap does not hold back the selection or the report below.
    if (now - tickTimer > kTickGap) {
        PlayWheelTick();
        tickTimer = now;
    }
    Select(true);
    if (!arrow) return;
    // The old dot is saved before it is overwritten, and both are set before the message, because
    // the handler gives up without a previous dot.
    arrow->lastDotCollided = arrow->actualDotCollided;
    arrow->actualDotCollided = gameObject();
    arrow->gameObject()->SendMessage("OnActiveDotChanged", gameObject()->name());
}

// ---- the arrow ----

void UIWheelArrow::Awake() {
    if (Engine::Transform* holder = Up(transform(), 3)) wheelPopup = holder->gameObject()->GetComponent<UIRewardWindow>();
}

void UIWheelArrow::FixedUpdate() {
    if (UIRewardWindow::ACTIVATE_LIGHTS) return;
    const float z = transform()->eulerAngles().z;
    // One tick per fall: 35 degrees arms it, 29 plays the tick and disarms it, and 20 then stays
    // silent.
    if (!enableTickSound) {
        enableTickSound = z > kTickAngle;
    } else if (z < kTickAngle) {
        PlayWheelTick();
        enableTickSound = false;
    }
}

void UIWheelArrow::OnActiveDotChanged(const std::string& dotName) {
    Engine::GameObject* previousDot = lastDotCollided.get();
    if (!previousDot || dotName.size() <= 3) return;
    int n = 0;
    const char* first = dotName.data() + 3;
    const char* last = dotName.data() + dotName.size();
    // The whole rest of the name must be a number: dot12 gives 12, dot1a is refused.
    if (auto [end, error] = std::from_chars(first, last, n); error != std::errc{} || end != last) return;
    SliceStep step{};
    if (!StepOfDot(n, step)) return;
    Engine::Transform* body = Up(previousDot->transform(), 2);
    if (!body) return;
    Engine::Transform* next = body->Find("slices/slice" + std::to_string(step.next));
    Engine::Transform* previous = body->Find("slices/slice" + std::to_string(step.previous));
    sliceNext = next ? next->gameObject() : nullptr;
    slicePrev = previous ? previous->gameObject() : nullptr;
    if (!sliceNext || sliceNext.get() == currSliceActive.get()) return;
    currSliceActive = sliceNext;
    // The reset comes before the selection so that it cannot undo it.
    if (UIRewardWindow* window = wheelPopup.get()) window->ResetSlices();
    if (auto* element = sliceNext->GetComponent<UIWheelActiveElement>()) element->Select(true);
}

}  // namespace Kestrova::UI::Menus::Wheel
