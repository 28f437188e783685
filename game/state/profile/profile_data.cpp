/*
 * Checks the authored profile configuration when the asset is enabled and answers experience
 * lookups from it. OnEnable derives the file name used in error lines and runs Validate, which
 * repairs bad values in place and drops refused experience entries. GetXPLevelInfo then searches
 * the remaining entries and falls back to the computed table, so its results rely on that cleanup.
 * RegisterProfileTypes makes the asset type known under its registered name, together with the
 * store pack types.
 */
#include "game/state/profile/profile_data.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"
#include "game/state/regions/region_data.hpp"

namespace User::ProfileTypes {

namespace {
// Levels beyond this are not checked at load (their requirement is still kept at 1 or more).
constexpr int32_t kCheckedCurveLevels = 10'000;

void DataError(const std::string& file, const std::string& asset, const std::string& field, const std::string& what) {
    Engine::Debug::LogError(fmt::format("{}: ProfileData \"{}\": fields.{}: {}", file, asset, field, what));
}
}  // namespace

// Set before any field is read, so an asset without a recharge period keeps 30 minutes.
ProfileData::ProfileData() { _timePerNextEnergy._minutes = kDefaultEnergyMinutes; }

XPLevelInfo ProfileData::GetXPLevelInfo(int32_t level) const {
    for (const XPLevelInfo& info : _xpLevels)
        if (info.Level() == level) return info;
    return _xpLevelsAuto[level];
}

void ProfileData::Validate(const std::string& file) {
    const std::string& asset = name();
    if (_timePerNextEnergy.ToTimeSpan() <= System::TimeSpan::Zero()) {
        DataError(file, asset, "_timePerNextEnergy",
                  fmt::format("a recharge period must be above zero (value {}); keeping {} minutes",
                              _timePerNextEnergy.ToTimeSpan().ToString(), kDefaultEnergyMinutes));
        // The whole wrapper is cleared first, so no other part of the refused span adds to the
        // default minutes.
        _timePerNextEnergy = {};
        _timePerNextEnergy._minutes = kDefaultEnergyMinutes;
    }
    // This only reports: the reference stays null, and code using these items has to allow for
    // that, as Profile::Save does.
    auto required = [&](const char* field, bool present, const char* what) {
        if (!present) DataError(file, asset, field, fmt::format("no {} is set; its amounts read 0 and writes do nothing", what));
    };
    required("_softCurrencyData", static_cast<bool>(_softCurrencyData), "soft-currency item");
    required("_hardCurrencyData", static_cast<bool>(_hardCurrencyData), "hard-currency item");
    required("_energyItem", static_cast<bool>(_energyItem), "energy item");
    if (_maxXPLevel < 1) {
        DataError(file, asset, "_maxXPLevel",
                  fmt::format("the highest level must be 1 or more (value {}); keeping {}", _maxXPLevel, kDefaultMaxXPLevel));
        _maxXPLevel = kDefaultMaxXPLevel;
    }
    // A refused entry leaves its level to the computed table.
    std::set<int32_t> seen;
    std::vector<XPLevelInfo> kept;
    for (size_t i = 0; i < _xpLevels.size(); ++i) {
        const XPLevelInfo& info = _xpLevels[i];
        // Tested before the level is marked as seen, so a refused entry does not claim its level:
        // level 5 with 0 followed by level 5 with 300 keeps the 300.
        if (info.XPToNextLevel() < 1) {
            DataError(file, asset, fmt::format("_xpLevels.item {}._xpToNextLevel", i),
                      fmt::format("a requirement must be 1 or more (value {}); level {} uses the computed entry",
                                  info.XPToNextLevel(), info.Level()));
            continue;
        }
        if (!seen.insert(info.Level()).second) {
            DataError(file, asset, fmt::format("_xpLevels.item {}._level", i),
                      fmt::format("a second entry for level {}; the first one stays", info.Level()));
            continue;
        }
        kept.push_back(info);
    }
    _xpLevels = std::move(kept);
    // Uses the maximum level after its repair above; a maximum of 50,000 is checked up to 10,000
    // only.
    int32_t last = std::min(_maxXPLevel, kCheckedCurveLevels);
    for (int32_t level = 1; level <= last; ++level) {
        // An authored entry hides the curve at its level, so the curve's value there does not
        // matter.
        if (seen.count(level)) continue;
        float value = _xpLevelsAuto._xpToNextLevelCurve.Evaluate(static_cast<float>(level));
        // The negated comparison also catches NaN, which a plain "value < 1" would let through.
        if (!(value >= 1.0f)) {
            DataError(file, asset, "_xpLevelsAuto._xpToNextLevelCurve",
                      fmt::format("the requirement at level {} is below 1 (value {}); such levels need 1", level, value));
            // Stops at the first bad level, so a bad curve gives one error line instead of one for
            // each level.
            break;
        }
    }
}

void ProfileData::OnEnable() { Validate("resources/" + name() + ".json"); }

void RegisterProfileTypes() {
    Store::RegisterStorePackTypes();
    Engine::RegisterType<ProfileData>("User.Profile.ProfileData");
}

}  // namespace User::ProfileTypes
