#pragma once
// Engine::UI::Driver: plays the interface as a player's fingers would, for the test driver
// (tests/support/engine_driver.hpp) and the runner's scripted sessions. Every press goes through
// Engine::Input and the UI raycast, so a covered or locked widget refuses it as it would refuse a tap.
// Paths are "Root/Child/Leaf" from a root object of any loaded scene or the kept scene, and find
// inactive objects too (so a test can ask whether a hidden screen is visible).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine::UI {

// Whether a press reached its widget, and why not.
struct PressResult {
    bool taken = false;
    std::string reason;  // empty when taken: "not found", "inactive", "disabled", "not interactable",
                         // "off screen", "covered by <name>", "not a button", "not a toggle"
    explicit operator bool() const { return taken; }
};

class Driver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    static GameObject* Find(std::string_view path);

    // A finger down at the widget's centre for one frame, then up for one frame (two frames stepped).
    static PressResult Click(std::string_view path, float frame = kFrame);
    // Clicks the toggle at `path` when its value differs from `on` (no frames otherwise).
    static PressResult SetToggle(std::string_view path, bool on, float frame = kFrame);
    // A finger down at `from`, moved in `steps` frames to `to`, then lifted; both points in the
    // widget's rectangle, (0, 0) its bottom left and (1, 1) its top right.
    static PressResult Drag(std::string_view path, Vector2 from, Vector2 to, int steps = 8, float frame = kFrame);
    // The back key released, and one frame stepped.
    static void PressBack(float frame = kFrame);
    // Tilts the device (gravity in g and the gyroscope's attitude); no frame stepped.
    static void Tilt(Vector3 acceleration, Quaternion attitude = Quaternion::identity());

    // The text of the Text on the object or its first Text below it; nothing when there is none.
    static std::optional<std::string> Text(std::string_view path);
    // Active in the hierarchy, its graphic (if it has one) enabled, its rectangle overlapping the
    // screen, and its alpha (graphic x canvas groups) above zero.
    static bool Visible(std::string_view path);
    // Steps frames until `pred` holds or `seconds` of real time passed; answers whether it held.
    static bool WaitFor(const std::function<bool()>& pred, float seconds, float frame = kFrame);

    // Why a press at the widget's centre would not reach it; empty when it would.
    static std::string WhyNotPressable(GameObject* go);
};

}  // namespace Engine::UI
