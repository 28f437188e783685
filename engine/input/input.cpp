/*
 * Holds the touch, pointer, motion and back-key state that callers poll during a frame. The touch
 * functions update one shared state, and finished touches stay listed until the end-of-frame step
 * removes them and settles the others. Install must run for that step and the reset to be hooked
 * up.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/reset_hooks.hpp"
#include "engine/runtime/frame.hpp"

namespace Engine {
namespace {

struct State {
    std::vector<Touch> touches;
    Vector3 acceleration{0, 0, -1};
    Quaternion attitude = Quaternion::identity();
    Vector2 pointer;
    bool backPending = false;  // pressed between frames, readable in the next one
};

State& S() {
    static State s;
    return s;
}

// The pointer goes into the touch list, so adding or erasing touches invalidates it.
Touch* Find(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace

void Input::Install() {
    // The static's initialiser runs once, so repeated calls register nothing more.
    static const bool once = [] {
        RegisterResetHook("Input.State", [] { S() = State{}; });
        // Last in the frame, after layout and pointer routing, so every phase of the frame saw one state.
        Frame::Register(Frame::Hook::Audio, "Input.EndFrame", [] { Input::EndFrame(); }, INT_MAX);
        return true;
    }();
    (void)once;
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return Touch{};
    return S().touches[static_cast<size_t>(index)];
}

// A reference to the live list: later touch calls and the end of the frame change what it shows.
const std::vector<Touch>& Input::touches() { return S().touches; }
Vector3 Input::acceleration() { return S().acceleration; }
Quaternion Input::gyroAttitude() { return S().attitude; }
Vector2 Input::mousePosition() { return S().pointer; }

// Reading consumes the press: the first query for Escape answers true, and further ones answer
// false until back is pressed again.
bool Input::GetKeyUp(KeyCode key) {
    if (key != KeyCode::Escape || !S().backPending) return false;
    S().backPending = false;
    return true;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    // A begin for a finger still down counts as a move, so a finger never has two entries.
    if (Touch* t = Find(fingerId); t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
        MoveTouch(fingerId, position);
        return;
    }
    // A finger lifted and put down again within one frame starts a new touch.
    std::erase_if(S().touches, [&](const Touch& t) { return t.fingerId == fingerId; });
    S().touches.push_back(Touch{fingerId, position, {0, 0}, TouchPhase::Began});
    S().pointer = position;
}

void Input::MoveTouch(int fingerId, Vector2 position) {
    Touch* t = Find(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    // Movement adds up over the frame: from x 10 to 14 and then to 20 leaves a delta of 10.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // A touch that moves in its first frame stays Began, so pollers don't miss its start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    S().pointer = position;
}

void Input::EndTouch(int fingerId, Vector2 position) {
    Touch* t = Find(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // Replaces even Began, so a tap that starts and finishes within one frame is seen only as
    // Ended.
    t->phase = TouchPhase::Ended;
    S().pointer = position;
}

void Input::CancelTouch(int fingerId) {
    // Position, delta and pointer keep their last values.
    if (Touch* t = Find(fingerId)) t->phase = TouchPhase::Canceled;
}

void Input::SetAcceleration(Vector3 g) { S().acceleration = g; }
void Input::SetGyroAttitude(Quaternion attitude) { S().attitude = attitude; }
void Input::SetMousePosition(Vector2 position) { S().pointer = position; }
void Input::PressBack() { S().backPending = true; }

void Input::EndFrame() {
    auto& touches = S().touches;
    // Finished touches must go first, since the loop below marks whatever remains as Stationary
    // and would turn them back into held fingers.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // A press nobody polled is dropped here instead of carrying into later frames.
    S().backPending = false;
}

}  // namespace Engine
