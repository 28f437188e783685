// The profile's view of the campaign: the region list's events, the numbers the selection and
// tutorial rules read, the level reward, and the older level layouts.
#include "game/state/profile/profile_campaign.hpp"

#include <map>

#include "framework/save/save_object.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace User::Campaign {

// Profile::Save stores this id for the pending region notice and FindRegion turns it back into a
// pointer on load, so both must keep using the same id.
std::string RegionId(const RegionData& region) { return region.UniqueId(); }

RegionData* FindRegion(RegionList& regions, const std::string& id) { return id.empty() ? nullptr : regions[id]; }

// A missing region, list or top level ends in the same 0, which CanPlayFirstSpecOps then treats
// like any other number up to 4.
int FirstRegionTopNormalNumber(const RegionList& regions) {
    RegionData* first = regions.At(0);
    RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
    LevelData* top = normal ? normal->Top() : nullptr;
    return top ? top->Number() : 0;
}

// The -1 lets CurrentProgressTier add 1 without a special case: no unlocked region gives tier 0, a
// top region numbered 0 gives tier 1.
int TopRegionNumber(const RegionList& regions) {
    RegionData* top = regions.Top();
    return top ? top->Number() : -1;
}

bool CanPlayFirstSpecOps(const RegionList& regions, const WeaponDatas::WeaponData* selectedWeapon) {
    const int top = FirstRegionTopNormalNumber(regions);
    if (top <= 4) return false;
    if (top > 20) return true;
    // The null check comes after the upper bound on purpose of order: at 21 a null weapon still
    // passes, while from 5 to 20 it refuses.
    if (!selectedWeapon) return false;
    RegionData* first = regions.At(0);
    const RegionData::LevelList* special = first ? first->SpecialLevels() : nullptr;
    const LevelData* firstSpecial = special ? special->First() : nullptr;
    // In this middle band a missing region, list or first mission also answers false; above 20
    // none of them is looked at.
    return firstSpecial && selectedWeapon->UpgradeParams().IsBetterThan(firstSpecial->WeaponRequirements());
}

// Profile::LoadLegacy calls this on each load, and a record with neither key changes nothing. It
// has to run before EarnedExperience, which counts the wins and completions read here.
void LoadLegacyLevels(RegionList& regions, const HVFramework::Core::SaveObject& record,
                      HVFramework::Core::SaveDocument& document) {
    RegionData* first = regions.At(0);
    if (!first) return;
    if (record.Has("Levels")) {
        // The old record keys levels by id: read it against the first region's normal-level ids, so
        // the progress it holds survives (an empty id table would match nothing and drop it all).
        if (RegionData::LevelList* normal = first->NormalLevels()) {
            std::vector<std::string> ids;
            // A null level still adds an empty id, so the table keeps one entry for each position
            // of the list.
            for (LevelData* level : normal->Levels()) ids.push_back(level ? level->UniqueId() : std::string());
            normal->LegacyLoad(record.Get("Levels"), document, ids);
        }
        first->SetSelectedLevelType(LevelData::Type::Normal);
    }
    if (record.Has("RepetitionLevels")) {
        if (RegionData::LevelList* repetition = first->RepetitionLevels()) {
            static const std::vector<std::string> ids{"13c26d8d"};
            // The target of the remap is the one id in the table above, so the two constants have
            // to change together.
            static const std::map<std::string, std::string> remap{{"f5c3266f", "13c26d8d"}};
            repetition->LegacyLoad(record.Get("RepetitionLevels"), document, ids, &remap);
        }
    }
}

std::vector<EarnedExperienceEntry> EarnedExperience(const RegionList& regions) {
    std::vector<EarnedExperienceEntry> entries;
    for (LevelData* level : regions.AllLevels()) {
        if (!level) continue;
        // A repetition level won 7 times counts 7 times; another kind counts once when completed,
        // however often it was won.
        int32_t times = level->LevelType() == LevelData::Type::Repetition ? level->NumberOfWins() : (level->IsCompleted() ? 1 : 0);
        if (times <= 0) continue;
        try {
            // The try block covers a single level, so a kind that throws loses only its own entry
            // and the loop goes on.
            entries.push_back({level->BaseMissionReward().XP(), times});
        } catch (const NotImplementedError&) {
            // A kind without a base reward (daily missions) has nothing to replay.
        }
    }
    return entries;
}

}  // namespace User::Campaign

namespace User {

int Profile::NormalLevelNumber() const { return Campaign::FirstRegionTopNormalNumber(*_regions); }

int Profile::CurrentProgressTier() const { return Campaign::TopRegionNumber(*_regions) + 1; }

void Profile::ApplyReward(const LevelData& level) {
    // The mission reward and the headshot reward are granted separately, in that order. With 3
    // recent headshots the second grant is three times the authored headshot reward.
    RewardsData::Info mission = level.MissionReward();
    ApplyReward(mission, true);
    RewardsData::Info headshots = HeadshotReward() * static_cast<int64_t>(level.RecentHeadshots());
    ApplyReward(headshots, true);
}

void Profile::SubscribeCampaign() {
    // The handlers capture this, so the connections kept in _connections must not outlive the
    // profile.
    _connections.push_back(_regions->RegionLevelCompleted.Subscribe(
        [this](RegionData& region, LevelData::Type type, LevelData& level) { OnRegionLevelCompleted(region, type, level); }));
    _connections.push_back(_regions->RegionLevelWon.Subscribe(
        [this](RegionData&, LevelData::Type, LevelData&) { NumberOfConsecutiveLosses = 0; }));
    _connections.push_back(_regions->RegionLevelFailed.Subscribe([this](RegionData&, LevelData::Type, LevelData&) {
        // The count stops at the largest int32_t, because incrementing past it would be undefined
        // behaviour.
        if (NumberOfConsecutiveLosses < std::numeric_limits<int32_t>::max()) ++NumberOfConsecutiveLosses;
    }));
}

void Profile::OnRegionLevelCompleted(RegionData& region, LevelData::Type type, LevelData& level) {
    using Type = LevelData::Type;
    bool hasSpecial = region.HasType(Type::Special);
    RegionData::LevelList* list = nullptr;
    if (type == Type::Special && hasSpecial) list = region.SpecialLevels();
    else if (type == Type::Normal && !hasSpecial) list = region.NormalLevels();
    // Only the last level of the deciding list counts, compared by address: the special list where
    // the region has special levels, otherwise the normal list. Other level types leave the list
    // null and return here.
    if (!list || list->Last() != &level) return;
    // The chain never unlocks the last region; finishing the one before it leaves a notice instead.
    int count = _regions->Count();
    // With 5 regions, finishing index 3 sets the notice to the region at index 4. The count check
    // keeps a single region from being compared with position -1.
    if (count >= 2 && _regions->IndexOf(region) == count - 2) _regionUnlockNotify = _regions->At(count - 1);
}

}  // namespace User
