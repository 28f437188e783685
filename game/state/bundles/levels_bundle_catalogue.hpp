#pragma once
// The face of the game's Bundles that levels, regions, weapons and bullet skins call
// (Levels::IBundleCatalogue): bundle lists as names, and each item's content by its own list. Holds the
// manager by handle; once it is gone every answer is the no-manifest one (not ready, not cached,
// requests refused, empty lists).
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/state/levels/bundle_catalogue.hpp"

class Bundles;

class LevelsBundleCatalogue final : public Levels::IBundleCatalogue {
public:
    explicit LevelsBundleCatalogue(Bundles* bundles);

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
    // False once the manager is gone; otherwise the question's answer.
    template <class Question>
    bool Ask(Question question);

    Engine::Ref<Bundles> _bundles;
};
