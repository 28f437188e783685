// Experience and level: writes only ever raise their value; leaving a level grants its reward once.
#include <algorithm>

#include "game/state/profile/profile.hpp"

namespace User {

int32_t Profile::MaxXPLevel() const { return _data ? std::max(_data->MaxXPLevel(), 1) : 1; }

int32_t Profile::GetXPToNextLevel(int level) const {
    if (!_data) return 1;
    return std::max(_data->GetXPLevelInfo(level).XPToNextLevel(), 1);
}

void Profile::SetXPLevel(int32_t value) {
    int32_t target = std::min(value, MaxXPLevel());
    int32_t old = _xpLevel;
    if (target <= old) return;
    _xpLevel = target;
    RewardsData::Info total;
    for (int32_t level = old; level < target; ++level) {
        total = total + _data->GetXPLevelInfo(level).LevelUpRewards();
        _xp = std::max(_xp - GetXPToNextLevel(level), 0);
    }
    // Its experience goes through SetXP, which may raise the level again.
    ApplyReward(total, true);
    XPLevelChanged.Invoke(old, _xpLevel, total);
}

void Profile::SetXP(int32_t value) {
    int32_t old = _xp;
    if (value <= old) return;
    _xp = value;
    // Each pass raises the level by one or stops, so the loop ends by the highest level.
    while (true) {
        int32_t requirement = GetXPToNextLevel(_xpLevel);
        if (_xp < requirement) break;
        if (_xpLevel >= MaxXPLevel()) {
            _xp = std::min(_xp, requirement - 1);
            break;
        }
        SetXPLevel(_xpLevel + 1);
    }
    if (_xp != old) XPChanged.Invoke(old, _xp);
}

}  // namespace User
