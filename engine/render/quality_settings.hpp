#pragma once
// The engine's quality levels: a fixed table of five named levels, 0 (lowest) to 4, of which one is
// current. Recorded only: nothing is drawn, so a level changes no rendering here; game code reads the
// level and applies its own settings. A per-run fact: Engine::Reset() puts back the default level.
// Main thread only.
#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
public:
    static constexpr int kDefaultLevel = 3;

    // "Fastest", "Fast", "Simple", "Good", "Fantastic": level i is names()[i].
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // A level outside the table is clamped to it. Whether the expensive changes (those that rebuild
    // resources) were asked to apply at once is recorded with the level.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static bool lastChangeAppliedExpensiveChanges();
    // Registers the reset of the level (called by the engine's type registration).
    static void Install();
};

}  // namespace Engine
