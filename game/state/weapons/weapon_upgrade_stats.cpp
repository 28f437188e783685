// The statistics that follow from the part levels (current, fully upgraded, "what if", with mods) and
// the ranking of the best part to upgrade next.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/state/levels/level_data.hpp"
#include "game/state/weapons/weapon_context.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace WeaponDatas {

namespace {

// Numeric order of two values of one statistic (false before true); -1, 0 or 1. NaN compares equal
// to nothing and ranks as "not less, not greater".
int CompareValues(const ParamValue& a, const ParamValue& b) {
    // An int32 fits a double exactly, so integers and floats share one scale here. A prefab list
    // has no number and becomes NaN, which makes both comparisons below false and the result 0. A
    // 0 therefore does not prove equality; SameValue makes the extra checks.
    auto number = [](const ParamValue& v) -> double {
        if (auto* i = std::get_if<int32_t>(&v)) return *i;
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
        return std::numeric_limits<double>::quiet_NaN();
    };
    double x = number(a), y = number(b);
    if (x < y) return -1;
    if (x > y) return 1;
    return 0;
}

// Two missing values are the same, one missing value is not. The stored types must match too: an
// int32 5 and a float 5.0 differ here although CompareValues returns 0 for them.
bool SameValue(const std::optional<ParamValue>& a, const std::optional<ParamValue>& b) {
    if (!a || !b) return !a && !b;
    if (a->index() != b->index()) return false;
    // Lists are compared by address, not content. They must be handled before CompareValues, which
    // would return 0 for two different lists.
    if (std::holds_alternative<const std::vector<PartPrefab>*>(*a)) return *a == *b;
    auto x = *a, y = *b;
    // Equal when neither orders before the other and neither is NaN.
    auto isNan = [](const ParamValue& v) {
        auto* f = std::get_if<float>(&v);
        return f && *f != *f;
    };
    return !isNan(x) && !isNan(y) && CompareValues(x, y) == 0;
}

}  // namespace

// Once filled, the cache is returned as it is, so a changed part level shows only after
// _upgradeParams has been cleared. Entries whose name matches no part add nothing.
const Params& WeaponData::UpgradeParams() const {
    if (_upgradeParams) return *_upgradeParams;
    _upgradeParams = _baseParams.Clone();
    auto* self = const_cast<WeaponData*>(this);  // the table is created on first use
    for (const UpgradesLevels::Entry& entry : self->Upgrades().Entries())
        ComputeUpgradeForPart(*_upgradeParams, entry.name, entry.level);
    return *_upgradeParams;
}

// A part with 3 upgrades is computed at level 3, whatever its current level. The result depends on
// the base values and the parts alone, and silencers are included, unlike in MaximizeUpgrades.
const Params& WeaponData::MaxParams() const {
    if (_maxParams) return *_maxParams;
    _maxParams = _baseParams.Clone();
    for (const auto& part : _partsUpgrades)
        if (part) part->ComputeUpgrades(*_maxParams, static_cast<int>(part->Upgrades().size()));
    return *_maxParams;
}

// Mods count only in a running tournament level whose context allows them. Otherwise the caller
// gets the cached unmodded statistics themselves.
const IParams& WeaponData::UpgradedParamsMods() const {
    const Params& current = UpgradeParams();
    const IWeaponContext& context = WeaponContext();
    LevelData* level = context.RunningMissionLevel();
    IWeaponMods* mods = context.Mods();
    if (!context.AllowMod() || !level || !level->IsTournament() || !mods) return current;
    // The copy keeps mods out of the cached current statistics. It is rebuilt on every modded
    // call, so a reference from an earlier call must not be kept.
    _moddedParams = current.Clone();
    for (IStatMod* mod : mods->EquippedStatMods()) {
        if (!mod) continue;
        mod->UpdateStat();
        // All mods work on the same copy in list order, so each one starts from what the earlier
        // ones left.
        mod->ApplyMod(*_moddedParams);
    }
    return *_moddedParams;
}

// Builds a fresh "what if" set from the base values and leaves the caches alone. With numUpgrade
// 1, a part at level 2 is computed at level 3 and the others at their own level. A name without an
// entry in Upgrades() gives the current statistics.
std::unique_ptr<Params> WeaponData::GetUpgradeParamsForPart(std::string_view partName, int numUpgrade) const {
    auto params = _baseParams.Clone();
    auto* self = const_cast<WeaponData*>(this);
    for (const UpgradesLevels::Entry& entry : self->Upgrades().Entries()) {
        int64_t level = entry.level;
        if (entry.name == partName) level += numUpgrade;
        // The 64-bit sum cannot overflow before it is clamped. Level 1 with numUpgrade -3 becomes
        // 0, not -2.
        ComputeUpgradeForPart(*params, entry.name,
                              static_cast<int>(std::clamp<int64_t>(level, 0, std::numeric_limits<int>::max())));
    }
    return params;
}

void WeaponData::ComputeUpgradeForPart(Params& baseParams, std::string_view partName, int numUpgrade) const {
    if (UpgradablePart* part = GetPartUpgrade(partName)) part->ComputeUpgrades(baseParams, numUpgrade);
}

UpgradablePart* WeaponData::GetPartUpgrade(std::string_view partName) const {
    for (const auto& part : _partsUpgrades)
        if (part && part->PartName() == partName) return part.get();
    return nullptr;
}

// Skips every part whose name contains "Silencer", whereas GetBestPartUpgrade excludes only the
// exact name.
void WeaponData::MaximizeUpgrades() {
    for (const auto& part : _partsUpgrades) {
        if (!part || part->PartName().find("Silencer") != std::string::npos) continue;
        Upgrades().Set(part->PartName(), static_cast<int>(part->Upgrades().size()));
    }
}

bool WeaponData::HasAnyUpgradeWithDeliveryTime() const {
    for (const auto& part : _partsUpgrades) {
        if (!part) continue;
        for (const auto& upgrade : part->Upgrades())
            if (upgrade.DeliveryTime() != std::chrono::milliseconds::zero()) return true;
    }
    return false;
}

UpgradablePart* WeaponData::GetBestPartUpgrade(const IParams* forParams) const {
    std::vector<UpgradablePart*> parts;
    for (const auto& part : _partsUpgrades)
        if (part) parts.push_back(part.get());
    BestUpgradeComparer comparer(*this, forParams);
    // The stable sort keeps tied parts in their _partsUpgrades order, so the recommendation does
    // not change between calls with the same data.
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const UpgradablePart* x, const UpgradablePart* y) { return comparer.Compare(*x, *y) < 0; });
    // The Silencer takes part in the ranking and may come first, so the walk continues to the next
    // part. The result is null when there is no other.
    for (UpgradablePart* part : parts)
        if (part->PartName() != "Silencer") return part;
    return nullptr;
}

// Tests the fully upgraded statistics, so current part levels do not matter. "Last" means last in
// list order, even if an earlier level in the list could not be met.
LevelData* WeaponData::LastUsableSpecOps() const {
    std::vector<LevelData*> levels = WeaponContext().AllSpecialLevels();
    LevelData* last = nullptr;
    for (LevelData* level : levels)
        if (level && level->IsWeaponEnough(MaxParams())) last = level;
    if (last) return last;
    // None can be met: the first special level (the region list keeps the first region's first).
    return levels.empty() ? nullptr : levels.front();
}

const std::vector<Param>& WeaponData::ParamsTypesToCompare() {
    static const std::vector<Param> types{Param::Damage,  Param::Range,    Param::Stability,
                                          Param::MaxZoom, Param::ClipSize, Param::ReloadTime};
    return types;
}

// The default is the weakest value of a statistic: zero where more is better, the largest float
// for reload time. The stored type matters because SameValue compares it, hence the int32 for
// ClipSize.
std::optional<ParamValue> WeaponData::GetParamDefaultValue(Param p) {
    switch (p) {
        case Param::Range:
        case Param::Damage:
        case Param::Stability:
        case Param::NormalizedStability:
        case Param::MaxZoom: return ParamValue(0.0f);
        case Param::ClipSize: return ParamValue(int32_t{0});
        case Param::ReloadTime: return ParamValue(std::numeric_limits<float>::max());
        default: return std::nullopt;
    }
}

bool WeaponData::ParamIsEnough(Param type, const std::optional<ParamValue>& current, const std::optional<ParamValue>& other) {
    if (!current) throw std::invalid_argument("Current object must implement IComarable");
    if (!other) return true;  // nothing is required of this statistic
    if (std::holds_alternative<const std::vector<PartPrefab>*>(*current))
        throw std::invalid_argument("Current object must implement IComarable");
    int order = CompareValues(*current, *other);
    // A less-is-better statistic must be strictly below the requirement: 2.0 against 2.0 is not
    // enough, while for the others 50 against 50 is.
    if (ParamLessIsBetter(type)) return order < 0;
    // "At least": NaN on either side is not enough.
    return order > 0 || SameValue(current, other);
}

// Throws on a missing value or a list. NumParamsTowardsFor passes its targets here, so forParams
// must hold a value for each compared statistic.
bool WeaponData::ParamIsDefault(Param type, const std::optional<ParamValue>& comparable) {
    if (!comparable || std::holds_alternative<const std::vector<PartPrefab>*>(*comparable))
        throw std::invalid_argument("paramValue object must implement IComparable");
    std::optional<ParamValue> defaultValue = GetParamDefaultValue(type);
    return defaultValue && SameValue(comparable, defaultValue);
}

// forParams is borrowed and must outlive the comparer. When it is null, Compare ranks by level and
// number of changed statistics alone.
WeaponData::BestUpgradeComparer::BestUpgradeComparer(const WeaponData& owner, const IParams* forParams)
    : _owner(owner), _currentParams(owner.UpgradeParams().Clone()), _forParams(forParams) {}

// Counts every change, for better or worse.
int WeaponData::BestUpgradeComparer::NumParamsUpgraded(const IParams& next) const {
    int count = 0;
    for (Param p : ParamsTypesToCompare())
        if (!SameValue(next.GetParamValue(p), _currentParams->GetParamValue(p))) ++count;
    return count;
}

// Counts the requirements that one more level newly meets. With a Damage target of 50, going from
// 45 to 52 counts; a weapon already at 50 gains nothing. Needs a non-null _forParams, which
// Compare checks.
int WeaponData::BestUpgradeComparer::NumParamsIsEnough(const IParams& next) const {
    int count = 0;
    for (Param p : ParamsTypesToCompare()) {
        auto target = _forParams->GetParamValue(p);
        if (!ParamIsEnough(p, _currentParams->GetParamValue(p), target) && ParamIsEnough(p, next.GetParamValue(p), target))
            ++count;
    }
    return count;
}

// Counts unmet requirements whose statistic changes at all, even if it still falls short: 45 to 48
// with a target of 60 counts. A target at its default asks for nothing and is skipped.
int WeaponData::BestUpgradeComparer::NumParamsTowardsFor(const IParams& next) const {
    int count = 0;
    for (Param p : ParamsTypesToCompare()) {
        auto target = _forParams->GetParamValue(p);
        auto current = _currentParams->GetParamValue(p);
        if (!ParamIsDefault(p, target) && !ParamIsEnough(p, current, target) && !SameValue(next.GetParamValue(p), current))
            ++count;
    }
    return count;
}

// A negative result puts x first. The criteria apply in turn, and a later one matters only when
// all earlier ones tie: requirements newly met, unmet requirements moved, higher current level,
// statistics changed.
int WeaponData::BestUpgradeComparer::Compare(const UpgradablePart& x, const UpgradablePart& y) const {
    auto nx = _owner.GetUpgradeParamsForPart(x.PartName(), 1);
    auto ny = _owner.GetUpgradeParamsForPart(y.PartName(), 1);
    auto order = [](int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); };  // more ranks first
    if (_forParams) {
        if (int c = order(NumParamsIsEnough(*nx), NumParamsIsEnough(*ny))) return c;
        if (int c = order(NumParamsTowardsFor(*nx), NumParamsTowardsFor(*ny))) return c;
    }
    if (int c = order(x.GetUpgradeLevel(), y.GetUpgradeLevel())) return c;
    return order(NumParamsUpgraded(*nx), NumParamsUpgraded(*ny));
}

}  // namespace WeaponDatas
