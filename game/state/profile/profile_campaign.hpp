#pragma once
// The few campaign facts the profile reads, in one place: the region list's API stays the campaign's,
// and this adapter is all the profile knows of it.
#include <cstdint>
#include <string>
#include <vector>

class RegionData;

namespace WeaponDatas {
class WeaponData;
}

namespace HVFramework::Core {
class SaveObject;
class SaveDocument;
}  // namespace HVFramework::Core

namespace User {
class RegionList;
}

namespace User::Campaign {

std::string RegionId(const RegionData& region);
// The region with that unique id, or none (also for an empty id).
RegionData* FindRegion(RegionList& regions, const std::string& id);
// The Number of the top level of the first region's normal list; 0 when there is none.
int FirstRegionTopNormalNumber(const RegionList& regions);
// The Number of the region list's top region; -1 when none is unlocked.
int TopRegionNumber(const RegionList& regions);
// Whether the first special mission of the first region is open: never while the first region's top
// normal level is numbered 4 or less, always above 20 (whatever the weapon); in between only with a
// selected weapon whose current statistics meet that mission's requirements.
bool CanPlayFirstSpecOps(const RegionList& regions, const WeaponDatas::WeaponData* selectedWeapon);
// The older "Levels" and "RepetitionLevels" entries, read into the first region's lists.
void LoadLegacyLevels(RegionList& regions, const HVFramework::Core::SaveObject& record,
                      HVFramework::Core::SaveDocument& document);
struct EarnedExperienceEntry {
    int32_t xp;     // the level's base mission reward's experience
    int32_t times;  // a repetition level's wins, else 1 for a completed level
};
// The experience the campaign's progress earned, level by level in campaign order.
std::vector<EarnedExperienceEntry> EarnedExperience(const RegionList& regions);

}  // namespace User::Campaign
