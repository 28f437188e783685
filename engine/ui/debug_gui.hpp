#pragma once
// Engine::UI::DebugGui: an immediate-mode button list for developer panels. A panel calls Button once per
// button on every frame it draws; nothing is drawn here, the list only records what was asked for, so a
// test or the runner can read the buttons and press one.
//
// Rectangles are in panel coordinates: pixels from the screen's top left corner, y growing downwards.
// The list starts over on the first Button call of a new frame, so it always holds the buttons of the
// last frame that drew any. A press is queued by label (and, for a repeated label, by its occurrence in
// drawing order) and is answered once, by the next Button call that draws that button.
//
// Per-run state: the list and the queued presses (reset hook "UI.DebugGui").
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.hpp"

namespace Engine::UI {

class DebugGui {
public:
    struct DrawnButton {
        std::string label;
        Rect rect;
    };

    // Records the button and answers whether a press queued for it is due now.
    static bool Button(const Rect& rect, std::string_view label);
    // The buttons of the last frame that drew any, in drawing order.
    static const std::vector<DrawnButton>& Buttons();
    // The `occurrence`-th (from 0) button of the list carrying `label`, or nullptr.
    static const DrawnButton* Find(std::string_view label, int occurrence = 0);
    // Queues a press of that button; false, with nothing queued, when the list has no such button.
    static bool Press(std::string_view label, int occurrence = 0);
    // Presses queued and not yet answered.
    static int PendingPresses();
};

}  // namespace Engine::UI
