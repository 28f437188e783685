#pragma once
// The experience table's two record kinds: XPLevelInfo (one level's requirement and level-up reward,
// authored or computed) and XPLevelInfoAuto (the curves that compute the levels the authored list
// leaves out). User::Profile names them Profile::XPLevelInfo and Profile::XPLevelInfoAuto.
#include <cstdint>
#include <string>

#include "engine/math/animation_curve.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/profile/authored_curve.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace User::ProfileTypes {

class XPLevelInfo {
public:
    XPLevelInfo() = default;
    XPLevelInfo(int32_t level, int32_t xpToNextLevel, RewardsData::Info levelRewards)
        : _level(level), _xpToNextLevel(xpToNextLevel), _levelUpRewards(std::move(levelRewards)) {}

    int32_t Level() const { return _level; }
    // Experience needed to leave this level; a loaded table holds at least 1 here.
    int32_t XPToNextLevel() const { return _xpToNextLevel; }
    const RewardsData::Info& LevelUpRewards() const { return _levelUpRewards; }

    int32_t _level = 0;
    int32_t _xpToNextLevel = 0;
    RewardsData::Info _levelUpRewards;
};

class XPLevelInfoAuto {
public:
    XPLevelInfoAuto();

    // The computed entry of a level: the requirement curve at the level rounded down (never below 1,
    // saturating at the 32-bit range), and the initial bundle scaled by the multiplier curve.
    XPLevelInfo operator[](int32_t level) const;

    const RewardsData::Info& InitialRewards() const { return _initialRewards; }

    RewardsData::Info _initialRewards;
    Engine::AnimationCurve _xpToNextLevelCurve;
    Engine::AnimationCurve _rewardsMutiplierCurve;
};

// The requirement a computed curve value stands for: rounded down, at least 1, at most the 32-bit
// maximum (NaN gives 1).
int32_t RequirementFromCurve(float value);

}  // namespace User::ProfileTypes

namespace Engine {
template <>
struct FieldIO<User::ProfileTypes::XPLevelInfo> {
    using T = User::ProfileTypes::XPLevelInfo;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_level", r._level, ctx, error) ||
            !Member(j, "_xpToNextLevel", r._xpToNextLevel, ctx, error) ||
            !Member(j, "_levelUpRewards", r._levelUpRewards, ctx, error))
            return false;
        out = std::move(r);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        target._level = source._level;
        target._xpToNextLevel = source._xpToNextLevel;
        FieldIO<RewardsData::Info>::Copy(target._levelUpRewards, source._levelUpRewards, remap);
    }
};
template <>
struct FieldIO<User::ProfileTypes::XPLevelInfoAuto> {
    using T = User::ProfileTypes::XPLevelInfoAuto;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_initialRewards", r._initialRewards, ctx, error) ||
            !Member(j, "_xpToNextLevelCurve", r._xpToNextLevelCurve, ctx, error) ||
            !Member(j, "_rewardsMutiplierCurve", r._rewardsMutiplierCurve, ctx, error))
            return false;
        out = std::move(r);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<RewardsData::Info>::Copy(target._initialRewards, source._initialRewards, remap);
        target._xpToNextLevelCurve = source._xpToNextLevelCurve;
        target._rewardsMutiplierCurve = source._rewardsMutiplierCurve;
    }
};
}  // namespace Engine
