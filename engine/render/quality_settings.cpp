/*
 * Keeps the level and the expensive flag in one function-local record: the setter writes both, the
 * getters read them, and the reset hook assigns a default record over them.
 */
#include "engine/render/quality_settings.hpp"

#include <algorithm>

#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {
struct QualityState {
    int level = QualitySettings::kDefaultLevel;
    bool expensive = true;
};
QualityState& S() {
    static QualityState s;
    return s;
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> kNames = {"Fastest", "Fast", "Simple", "Good", "Fantastic"};
    return kNames;
}

int QualitySettings::GetQualityLevel() { return S().level; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    // With five names the last index is 4, so 9 is stored as 4 and -2 as 0.
    S().level = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
    S().expensive = applyExpensiveChanges;
}

bool QualitySettings::lastChangeAppliedExpensiveChanges() { return S().expensive; }

void QualitySettings::Install() {
    // The static runs the registration on the first call alone.
    static const bool once = RegisterResetHook("Render.Quality", [] { S() = QualityState{}; });
    (void)once;
}

}  // namespace Engine
