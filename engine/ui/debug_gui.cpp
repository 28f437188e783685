/*
 * Keeps one shared State with the recorded buttons and the presses waiting for them. Press checks
 * the recorded list and queues a label with its occurrence; a later Button call matches that pair,
 * removes it and returns true. A press whose button is not drawn again stays queued until the
 * reset hook replaces the State.
 */
#include "engine/ui/debug_gui.hpp"

#include <algorithm>

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"

namespace Engine::UI {
namespace {

struct QueuedPress {
    std::string label;
    int occurrence = 0;
};

struct State {
    std::vector<DebugGui::DrawnButton> buttons;
    int frame = -1;  // the frame whose buttons the list holds
    std::vector<QueuedPress> presses;
};

State& Current() {
    static State state;
    return state;
}

[[maybe_unused]] const bool kResetRegistered = RegisterResetHook("UI.DebugGui", [] { Current() = State{}; });

int Occurrences(const std::vector<DebugGui::DrawnButton>& buttons, std::string_view label) {
    return static_cast<int>(std::count_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.label == label; }));
}

}  // namespace

bool DebugGui::Button(const Rect& rect, std::string_view label) {
    State& state = Current();
    const int frame = Time::frameCount();
    if (frame != state.frame) {
        state.buttons.clear();
        state.frame = frame;
    }
    // Counted before the push, so the first button with a label gets 0 and the second 1.
    const int occurrence = Occurrences(state.buttons, label);
    state.buttons.push_back({std::string(label), rect});
    auto due = std::find_if(state.presses.begin(), state.presses.end(),
                            [&](const QueuedPress& p) { return p.label == label && p.occurrence == occurrence; });
    if (due == state.presses.end()) return false;
    // Removes a single entry, so two presses queued for one button are answered on two separate
    // frames.
    state.presses.erase(due);
    return true;
}

const std::vector<DebugGui::DrawnButton>& DebugGui::Buttons() { return Current().buttons; }

// The result points into the list, so a later Button call can invalidate it.
const DebugGui::DrawnButton* DebugGui::Find(std::string_view label, int occurrence) {
    if (occurrence < 0) return nullptr;
    for (const DrawnButton& button : Current().buttons)
        if (button.label == label && occurrence-- == 0) return &button;
    return nullptr;
}

bool DebugGui::Press(std::string_view label, int occurrence) {
    if (!Find(label, occurrence)) return false;
    Current().presses.push_back({std::string(label), occurrence});
    return true;
}

int DebugGui::PendingPresses() { return static_cast<int>(Current().presses.size()); }

}  // namespace Engine::UI
