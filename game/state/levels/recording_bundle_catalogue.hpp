#pragma once
// A bundle catalogue for tests: records every call as a line ("IsRegionReady region1 level3",
// "RequestRegion region1 -", "UncacheRegion region1", "RequestWeapon rifle", ...; weapons and skins by
// unique id) and answers what the test set.
#include <string>
#include <vector>

#include "game/state/levels/bundle_catalogue.hpp"

class LongItemData;

namespace Levels {

class RecordingBundleCatalogue : public IBundleCatalogue {
public:
    bool ready = true;
    bool requestAnswer = true;
    bool cached = true;
    std::vector<std::string> sharedBundles;
    std::vector<std::string> secondaryBundles;
    std::vector<std::string> calls;

    bool IsRegionReady(const RegionData& region, const LevelData* level) override;
    bool RequestRegion(const RegionData& region, const LevelData* level) override;
    void UncacheRegion(const RegionData& region) override;
    std::vector<std::string> GetScenerySharedScenesBundles() override;
    std::vector<std::string> GetScenerySecondaryScenesBundles(const LevelData& level, const SceneryData* scenery) override;
    bool IsCached(const std::vector<std::string>& bundles) override;
    bool IsWeaponReady(const WeaponDatas::WeaponData& weapon) override;
    bool IsWeaponCached(const WeaponDatas::WeaponData& weapon) override;
    bool RequestWeapon(const WeaponDatas::WeaponData& weapon) override;
    bool IsBulletSkinReady(const WeaponDatas::BulletSkinData& skin) override;
    bool IsBulletSkinCached(const WeaponDatas::BulletSkinData& skin) override;
    bool RequestBulletSkin(const WeaponDatas::BulletSkinData& skin) override;

private:
    bool Record(const char* call, const LongItemData& item, bool answer);
};

}  // namespace Levels
