/*
 * Forwards each call from the levels' side to the bundle manager, testing the handle anew every
 * time because the manager may be destroyed between calls. Yes-or-no questions go through Ask,
 * which supplies the false answer for a missing manager; list requests and the uncaching test the
 * handle themselves. Bundle lists leave here as plain names, and IsCached takes such names back.
 */
#include "game/state/bundles/levels_bundle_catalogue.hpp"

#include "game/state/bundles/bundles.hpp"

namespace {

// Copies the names in list order, so callers hold no bundle pointers. Entries are dereferenced
// unchecked, so the list must hold no absent ones.
std::vector<std::string> Names(const Bundles::BundleList& list) {
    std::vector<std::string> out;
    for (const Bundles::Bundle* b : list) out.push_back(b->Name);
    return out;
}

}  // namespace

LevelsBundleCatalogue::LevelsBundleCatalogue(Bundles* bundles) : _bundles(bundles) {}

// The question runs before Ask returns, so the lambdas below may capture their arguments by
// reference.
template <class Question>
bool LevelsBundleCatalogue::Ask(Question question) {
    Bundles* b = _bundles.get();
    return b && question(*b);
}

bool LevelsBundleCatalogue::IsRegionReady(const RegionData& region, const LevelData* level) {
    return Ask([&](Bundles& b) { return b.IsRegionReady(region, level); });
}

bool LevelsBundleCatalogue::RequestRegion(const RegionData& region, const LevelData* level) {
    return Ask([&](Bundles& b) { return b.RequestRegion(region, level); });
}

void LevelsBundleCatalogue::UncacheRegion(const RegionData& region) {
    if (Bundles* b = _bundles.get()) b->UncacheRegion(region);
}

std::vector<std::string> LevelsBundleCatalogue::GetScenerySharedScenesBundles() {
    Bundles* b = _bundles.get();
    return b ? Names(b->GetScenerySharedScenesBundles()) : std::vector<std::string>{};
}

std::vector<std::string> LevelsBundleCatalogue::GetScenerySecondaryScenesBundles(const LevelData& level,
                                                                                const SceneryData* scenery) {
    Bundles* b = _bundles.get();
    return b ? Names(b->GetScenerySecondaryScenesBundles(level, scenery)) : std::vector<std::string>{};
}

// Names are first turned back into the manager's bundles, since its own IsCached works on a bundle
// list.
bool LevelsBundleCatalogue::IsCached(const std::vector<std::string>& bundles) {
    return Ask([&](Bundles& b) { return b.IsCached(b.GetBundlesByName(bundles, false)); });
}

bool LevelsBundleCatalogue::IsWeaponReady(const WeaponDatas::WeaponData& weapon) {
    return Ask([&](Bundles& b) { return b.IsWeaponReady(&weapon); });
}

bool LevelsBundleCatalogue::IsWeaponCached(const WeaponDatas::WeaponData& weapon) {
    return Ask([&](Bundles& b) { return b.IsWeaponCached(&weapon); });
}

bool LevelsBundleCatalogue::RequestWeapon(const WeaponDatas::WeaponData& weapon) {
    return Ask([&](Bundles& b) { return b.RequestWeapon(&weapon); });
}

bool LevelsBundleCatalogue::IsBulletSkinReady(const WeaponDatas::BulletSkinData& skin) {
    return Ask([&](Bundles& b) { return b.IsBulletSkinReady(&skin); });
}

bool LevelsBundleCatalogue::IsBulletSkinCached(const WeaponDatas::BulletSkinData& skin) {
    return Ask([&](Bundles& b) { return b.IsBulletSkinCached(&skin); });
}

bool LevelsBundleCatalogue::RequestBulletSkin(const WeaponDatas::BulletSkinData& skin) {
    return Ask([&](Bundles& b) { return b.RequestBulletSkin(&skin); });
}
