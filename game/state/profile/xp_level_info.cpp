/*
 * Computes a level's experience entry from two curves, taking the requirement through
 * RequirementFromCurve and scaling the starting reward.
 */
#include "game/state/profile/xp_level_info.hpp"

#include <cmath>
#include <limits>

namespace User::ProfileTypes {

XPLevelInfoAuto::XPLevelInfoAuto() {
    _initialRewards._hardCurrency = 1;
    _initialRewards._energy = 10;
}

int32_t RequirementFromCurve(float value) {
    if (std::isnan(value)) return 1;
    double down = std::floor(static_cast<double>(value));
    if (down < 1.0) return 1;
    // The test is made in double, which holds 2147483647 exactly, and precedes the cast, which is
    // undefined beyond that range.
    if (down >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(down);
}

XPLevelInfo XPLevelInfoAuto::operator[](int32_t level) const {
    float at = static_cast<float>(level);
    return XPLevelInfo(level, RequirementFromCurve(_xpToNextLevelCurve.Evaluate(at)),
                       _initialRewards * _rewardsMutiplierCurve.Evaluate(at));
}

}  // namespace User::ProfileTypes
