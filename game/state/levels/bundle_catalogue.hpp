#pragma once
// The calls levels and regions make to the game's bundle catalogue: readiness, requests and uncaching
// of a region's content, the shared and secondary scenery bundles of a level, and whether bundles are
// cached. The catalogue implements IBundleCatalogue; without one installed, every region is ready,
// requests succeed at once, nothing is dropped, no extra bundles are needed and all are cached (the
// shipped content holds everything).
#include <memory>
#include <string>
#include <vector>

class LevelData;
class RegionData;
class SceneryData;
namespace WeaponDatas {
class WeaponData;
class BulletSkinData;
}  // namespace WeaponDatas

namespace Levels {

class IBundleCatalogue {
public:
    virtual ~IBundleCatalogue() = default;
    // level may be absent: the region's content as a whole.
    virtual bool IsRegionReady(const RegionData& region, const LevelData* level) = 0;
    virtual bool RequestRegion(const RegionData& region, const LevelData* level) = 0;
    virtual void UncacheRegion(const RegionData& region) = 0;
    virtual std::vector<std::string> GetScenerySharedScenesBundles() = 0;
    virtual std::vector<std::string> GetScenerySecondaryScenesBundles(const LevelData& level, const SceneryData* scenery) = 0;
    virtual bool IsCached(const std::vector<std::string>& bundles) = 0;
    // A weapon's and a bullet skin's content; the shipped content holds all of it.
    virtual bool IsWeaponReady(const WeaponDatas::WeaponData&) { return true; }
    virtual bool IsWeaponCached(const WeaponDatas::WeaponData&) { return true; }
    virtual bool RequestWeapon(const WeaponDatas::WeaponData&) { return true; }
    virtual bool IsBulletSkinReady(const WeaponDatas::BulletSkinData&) { return true; }
    virtual bool IsBulletSkinCached(const WeaponDatas::BulletSkinData&) { return true; }
    virtual bool RequestBulletSkin(const WeaponDatas::BulletSkinData&) { return true; }
};

class ShippedContentCatalogue : public IBundleCatalogue {
public:
    bool IsRegionReady(const RegionData&, const LevelData*) override { return true; }
    bool RequestRegion(const RegionData&, const LevelData*) override { return true; }
    void UncacheRegion(const RegionData&) override {}
    std::vector<std::string> GetScenerySharedScenesBundles() override { return {}; }
    std::vector<std::string> GetScenerySecondaryScenesBundles(const LevelData&, const SceneryData*) override { return {}; }
    bool IsCached(const std::vector<std::string>&) override { return true; }
};

IBundleCatalogue& BundleCatalogue();
// Setting absent restores the shipped-content answers.
void SetBundleCatalogue(std::shared_ptr<IBundleCatalogue> catalogue);

}  // namespace Levels
