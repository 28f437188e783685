#pragma once
// The calls levels, regions, weapons and bullet skins make to the game's bundle catalogue: readiness,
// requests and uncaching of a region's content, the shared and secondary scenery bundles of a level,
// whether bundles are cached, and the readiness, caching and requests of a weapon's or a skin's
// content. The catalogue implements IBundleCatalogue; without one installed, every region, weapon and
// skin is ready, requests succeed at once, nothing is dropped, no extra bundles are needed and all are
// cached (the shipped content holds everything).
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
    virtual bool IsWeaponReady(const WeaponDatas::WeaponData& weapon) = 0;
    virtual bool IsWeaponCached(const WeaponDatas::WeaponData& weapon) = 0;
    virtual bool RequestWeapon(const WeaponDatas::WeaponData& weapon) = 0;
    virtual bool IsBulletSkinReady(const WeaponDatas::BulletSkinData& skin) = 0;
    virtual bool IsBulletSkinCached(const WeaponDatas::BulletSkinData& skin) = 0;
    virtual bool RequestBulletSkin(const WeaponDatas::BulletSkinData& skin) = 0;
};

class ShippedContentCatalogue : public IBundleCatalogue {
public:
    bool IsRegionReady(const RegionData&, const LevelData*) override { return true; }
    bool RequestRegion(const RegionData&, const LevelData*) override { return true; }
    void UncacheRegion(const RegionData&) override {}
    std::vector<std::string> GetScenerySharedScenesBundles() override { return {}; }
    std::vector<std::string> GetScenerySecondaryScenesBundles(const LevelData&, const SceneryData*) override { return {}; }
    bool IsCached(const std::vector<std::string>&) override { return true; }
    bool IsWeaponReady(const WeaponDatas::WeaponData&) override { return true; }
    bool IsWeaponCached(const WeaponDatas::WeaponData&) override { return true; }
    bool RequestWeapon(const WeaponDatas::WeaponData&) override { return true; }
    bool IsBulletSkinReady(const WeaponDatas::BulletSkinData&) override { return true; }
    bool IsBulletSkinCached(const WeaponDatas::BulletSkinData&) override { return true; }
    bool RequestBulletSkin(const WeaponDatas::BulletSkinData&) override { return true; }
};

IBundleCatalogue& BundleCatalogue();
// Setting absent restores the shipped-content answers.
void SetBundleCatalogue(std::shared_ptr<IBundleCatalogue> catalogue);

}  // namespace Levels
