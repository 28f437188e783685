/*
 * Logs each catalogue call as one line of text and returns a preset answer. The log grows in call
 * order and is not cleared here, so a test that reuses the object has to clear it between phases.
 * Calls don't affect the answers: a request makes nothing ready, and uncaching leaves `cached` as
 * set.
 */
#include "game/state/levels/recording_bundle_catalogue.hpp"

#include "game/state/levels/level_data.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Levels {

namespace {
// The dash holds the place of an absent level, so the line keeps its three words.
std::string LevelName(const LevelData* level) { return level ? level->UniqueId() : std::string("-"); }
}  // namespace

// One `ready` flag serves regions, weapons and bullet skins alike; to give them different answers,
// a test must change it between calls.
bool RecordingBundleCatalogue::IsRegionReady(const RegionData& region, const LevelData* level) {
    calls.push_back("IsRegionReady " + region.UniqueId() + " " + LevelName(level));
    return ready;
}

bool RecordingBundleCatalogue::RequestRegion(const RegionData& region, const LevelData* level) {
    calls.push_back("RequestRegion " + region.UniqueId() + " " + LevelName(level));
    return requestAnswer;
}

void RecordingBundleCatalogue::UncacheRegion(const RegionData& region) {
    calls.push_back("UncacheRegion " + region.UniqueId());
}

std::vector<std::string> RecordingBundleCatalogue::GetScenerySharedScenesBundles() {
    calls.push_back("GetScenerySharedScenesBundles");
    return sharedBundles;
}

std::vector<std::string> RecordingBundleCatalogue::GetScenerySecondaryScenesBundles(const LevelData& level,
                                                                                    const SceneryData* scenery) {
    // The scenery appears by scene name, the level by unique id.
    calls.push_back("GetScenerySecondaryScenesBundles " + level.UniqueId() + " " +
                    (scenery ? scenery->SceneName() : std::string("-")));
    return secondaryBundles;
}

bool RecordingBundleCatalogue::IsCached(const std::vector<std::string>& bundles) {
    std::string line = "IsCached";
    // Bundles are logged in the order given, so an expected line must list them in that order; an
    // empty list leaves just "IsCached".
    for (const std::string& b : bundles) line += " " + b;
    calls.push_back(line);
    return cached;
}

// Weapons and skins both arrive as LongItemData, so only the call name tells them apart in the
// log.
bool RecordingBundleCatalogue::Record(const char* call, const LongItemData& item, bool answer) {
    calls.push_back(std::string(call) + " " + item.UniqueId());
    return answer;
}

bool RecordingBundleCatalogue::IsWeaponReady(const WeaponDatas::WeaponData& weapon) {
    return Record("IsWeaponReady", weapon, ready);
}
bool RecordingBundleCatalogue::IsWeaponCached(const WeaponDatas::WeaponData& weapon) {
    return Record("IsWeaponCached", weapon, cached);
}
bool RecordingBundleCatalogue::RequestWeapon(const WeaponDatas::WeaponData& weapon) {
    return Record("RequestWeapon", weapon, requestAnswer);
}
bool RecordingBundleCatalogue::IsBulletSkinReady(const WeaponDatas::BulletSkinData& skin) {
    return Record("IsBulletSkinReady", skin, ready);
}
bool RecordingBundleCatalogue::IsBulletSkinCached(const WeaponDatas::BulletSkinData& skin) {
    return Record("IsBulletSkinCached", skin, cached);
}
bool RecordingBundleCatalogue::RequestBulletSkin(const WeaponDatas::BulletSkinData& skin) {
    return Record("RequestBulletSkin", skin, requestAnswer);
}

}  // namespace Levels
