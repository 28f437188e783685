/*
 * Tracks a level's progress and derives its placement, weapon checks and bundle needs. Start, Win
 * and Fail move the counters, which Save writes and Load restores; recent losses and headshots
 * stay out of the record. Placement comes from callbacks set by the owner, with null or -1 as the
 * answer when one is unset, and mission facts come from the virtual methods of the concrete kind.
 */
#include "game/state/levels/level_data.hpp"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/localization/localization.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/mission_info.hpp"
#include "game/state/levels/saved_fields.hpp"
#include "game/state/regions/level_list.hpp"

namespace {

using HVFramework::Core::SaveObject;

// Counters stop at the largest value instead of wrapping.
void Increment(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

}  // namespace

RegionData* LevelData::Region() const { return RegionProvider ? RegionProvider(*this) : nullptr; }

SceneryData* LevelData::Scenery() const { return SceneryProvider ? SceneryProvider(*this) : nullptr; }

std::string LevelData::ScenerySceneName() const {
    SceneryData* scenery = Scenery();
    return scenery ? scenery->SceneName() : std::string();
}

int32_t LevelData::Number() const { return NumberProvider ? NumberProvider(*this) : -1; }

std::string LevelData::Title() const { return Engine::Localization::Get(MissionCode() + "Title"); }

std::string LevelData::BriefMenus() const { return Engine::Localization::Get(MissionCode() + "BriefFull"); }

bool LevelData::IsWeaponEnough(const WeaponDatas::IParams& weaponParams) const {
    return weaponParams.IsBetterThan(WeaponRequirements());
}

bool LevelData::HasRecommendedWeaponParams(const WeaponDatas::IParams& weaponParams) const {
    // True means the given weapon does not beat the requirements, so this is the exact opposite of
    // IsWeaponEnough.
    return !IsWeaponEnough(weaponParams);
}

bool LevelData::HasRecommendedWeaponCategory(WeaponDatas::Category category) const {
    std::vector<WeaponDatas::Category> allowed = AllowedWeaponCategories();
    // None does not count as a restriction: a list holding nothing else becomes empty, and the
    // result is false for whatever category is asked. Otherwise true means the category is not
    // among the allowed ones.
    std::erase(allowed, WeaponDatas::Category::None);
    return !allowed.empty() && std::find(allowed.begin(), allowed.end(), category) == allowed.end();
}

bool LevelData::HasWeaponOverride() const {
    const MissionInfo* info = CurrentMissionInfo();
    return info && info->WeaponOverride() != nullptr;
}

void LevelData::Start() { Increment(_numberOfStarts); }

bool LevelData::CompletesOnWin() const {
    switch (_levelType) {
        case Type::Repetition:
        case Type::Daily:
        case Type::WorldTour:
        case Type::TimeEvent:
            return false;
        // Normal, Special and Pvp levels end up here, as would a type added later without its own
        // case.
        default:
            return true;
    }
}

void LevelData::Win() {
    // Raised before anything changes, so its listeners still see the progress from before the win.
    WillWin();
    if (CompletesOnWin()) {
        _isCompleted = true;
        // The starts so far become the attempts: a win on the third start stores 3. A later
        // completing win overwrites the figure.
        _numberOfAttempts = _numberOfStarts;
        Completed();
    }
    // Changed only after Completed was raised, so its listeners still read the old win count and
    // the recent losses, while Won listeners read the updated values.
    _numberOfRecentFails = 0;
    Increment(_numberOfWins);
    Won();
}

void LevelData::Fail() {
    Increment(_numberOfRecentFails);
    Increment(_numberOfFails);
    Failed();
}

void LevelData::SetIsCurrent(bool value) {
    if (_isCurrent == value) return;
    _isCurrent = value;
    if (!value) _numberOfRecentFails = 0;
}

bool LevelData::IsSecondary() const {
    RegionData* region = Region();
    if (!region) return false;
    // The repetition level at index 1 counts as secondary; the count is checked first so that
    // At(1) is not asked of a shorter list. Other levels are secondary when the daily list
    // contains them.
    if (RegionData::LevelList* repetition = region->RepetitionLevels())
        if (repetition->Count() > 1 && repetition->At(1) == this) return true;
    if (RegionData::LevelList* daily = region->DailyLevels()) return daily->Contains(*this);
    return false;
}

std::vector<std::string> LevelData::GetBundles() const {
    const MissionInfo* info = CurrentMissionInfo();
    // Tested before IsSecondary, so a secondary level whose scenery is both detached and shared
    // gets the shared bundles.
    if (info && info->SceneryDetaced() && info->SceneryShared())
        return Levels::BundleCatalogue().GetScenerySharedScenesBundles();
    if (IsSecondary()) return Levels::BundleCatalogue().GetScenerySecondaryScenesBundles(*this, Scenery());
    return {};
}

bool LevelData::IsCached() const { return Levels::BundleCatalogue().IsCached(GetBundles()); }

LevelData::SaveValuePtr LevelData::Save(SaveDocument& /*document*/) {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::UniqueId, _uniqueId);
    record->Set(SaveTag::Completed, _isCompleted);
    record->Set(SaveTag::NumberOfWins, _numberOfWins);
    record->Set(SaveTag::NumberOfFails, _numberOfFails);
    record->Set(SaveTag::NumberOfStarts, _numberOfStarts);
    record->Set(SaveTag::NumberOfAttempts, _numberOfAttempts);
    return record;
}

void LevelData::Load(const SaveValuePtr& saveValue, SaveDocument& /*document*/) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // A value that is not a save object leaves the present progress untouched.
    if (!record) return;
    using System::EnumToString;
    // The first three reads ignore this flag; starts and attempts get their own because their
    // absence needs a substitute.
    bool present = false;
    _isCompleted = SavedFields::Flag(*record, EnumToString(SaveTag::Completed), *this, "level", present);
    _numberOfWins = SavedFields::Count(*record, EnumToString(SaveTag::NumberOfWins), *this, "level", present);
    _numberOfFails = SavedFields::Count(*record, EnumToString(SaveTag::NumberOfFails), *this, "level", present);
    bool hasStarts = false;
    _numberOfStarts = SavedFields::Count(*record, EnumToString(SaveTag::NumberOfStarts), *this, "level", hasStarts);
    bool hasAttempts = false;
    _numberOfAttempts =
        SavedFields::Count(*record, EnumToString(SaveTag::NumberOfAttempts), *this, "level", hasAttempts);
    // Older records lack these two; a damaged one is treated as absent.
    if (!hasStarts) _numberOfStarts = _numberOfWins;
    // Both substitutes rely on the wins and completion read above: a completed record with 7 wins
    // and neither field yields 7 starts and 1 attempt.
    if (!hasAttempts) _numberOfAttempts = _isCompleted ? 1 : 0;
}

void LevelData::OnDisable() {
    _isCompleted = false;
    _numberOfStarts = 0;
    _numberOfWins = 0;
    _numberOfFails = 0;
    _numberOfAttempts = 0;
    _numberOfRecentFails = 0;
    _recentHeadshots = 0;
    Completed.Clear();
    Won.Clear();
    Failed.Clear();
}
