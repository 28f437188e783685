#pragma once
// The game's content-bundle catalogue on top of the framework's manager: which manifest bundles make
// up each kind of content (a weapon, a bullet skin, a region, a scenery, a tournament week, the mods,
// the start-up set), the ready / cached / request / cache / download-state / uncache operations per
// kind, background caching on a local network while the player is in the menus, and the deletion of
// cached content that is no longer needed.
//
// Lists are made only while a manifest is set and then kept for the run (the manifest never changes);
// without a manifest every operation answers false, an empty list or ErrorNoBundles. A name of a list
// that the manifest does not carry is left out without an error: items routinely lack some of their
// names (a quality variant, a region's lightmap). A name that can never be a bundle's (empty, or not a
// plain file name) is bad content: one error line naming it, once per name per run.
//
// The hub (IBundlesHub, implemented by an engine object) is held by handle: once the object that
// answers it is destroyed the link tests false, and the catalogue answers as without a hub. Without a
// hub the app is not valid, so the framework's per-frame work does nothing. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "framework/bundles/bundles.hpp"
#include "framework/bundles/composite_bundle_downloader.hpp"
#include "game/state/bundles/bundles_hub.hpp"
#include "game/state/bundles/weapon_data_bundle_facts.hpp"
#include "game/state/items/item_kinds.hpp"

class LevelData;
class RegionData;
class SceneryData;

namespace Levels {
class IBundleCatalogue;
}

class Bundles : public HVFramework::Core::AssetBundles::Bundles {
public:
    using Base = HVFramework::Core::AssetBundles::Bundles;
    using Bundle = HVFramework::Core::AssetBundles::Bundle;
    using BundleList = HVFramework::Core::AssetBundles::BundleList;
    using BundlesDownloadState = HVFramework::Core::AssetBundles::BundlesDownloadState;
    using CompositeBundleDownloader = HVFramework::Core::AssetBundles::CompositeBundleDownloader;
    using WeaponData = WeaponDatas::WeaponData;
    using BulletSkinData = WeaponDatas::BulletSkinData;

    static constexpr std::string_view HighQualitySuffix = ".high";
    static constexpr std::string_view LowQualitySuffix = ".low";
    // The most recently used weapons that the weapon clean-up never drops.
    static constexpr int KeptRecentWeapons = 3;

    // `hub` must be an engine object (its handle is kept); absent clears the link.
    void SetHub(IBundlesHub* hub);
    // Absent restores the weapon definitions' own facts (WeaponDataBundleFacts), the default.
    void SetWeaponFacts(std::shared_ptr<IWeaponBundleFacts> facts);
    // The face the levels and regions call (install it with Levels::SetBundleCatalogue).
    std::shared_ptr<Levels::IBundleCatalogue> LevelsCatalogue();

    // Framework hooks.
    void DoCustomCache() override;
    bool IsAppValid() override {
        IBundlesHub* hub = _hub.get();
        return hub && hub->AppExists();
    }
    bool CanDownload() override {
        IBundlesHub* hub = _hub.get();
        return Base::CanDownload() && hub && hub->InMenus();
    }
    void DeleteUnusedBundles() override;
    // The framework's answer; absent is also a warning "Load asset failed:<name>".
    template <class T>
    T* LoadAsset(std::string_view assetName);

    bool IsConnectionAvailabe() const;
    bool LoadedBundles() const { return HasBundles(); }

    // Lists.
    BundleList GetWeaponBundles(const WeaponData* weapon);
    BundleList GetBulletSkinBundles(const BulletSkinData* skin);
    // Kept per region only when asked without a level.
    BundleList GetRegionBundles(const RegionData& region, const LevelData* level = nullptr);
    BundleList GetSceneryBundles(const SceneryData* scenery);
    BundleList GetTournamentBundles(const SceneryData* scenery);
    BundleList GetScenerySharedScenesBundles();
    // Absent scenery: the level's own.
    BundleList GetScenerySecondaryScenesBundles(const LevelData& level, const SceneryData* scenery);
    BundleList GetModBundles();

    // Weapons.
    bool IsWeaponReady(const WeaponData* weapon) { return IsReady(GetWeaponBundles(weapon)); }
    bool IsWeaponCached(const WeaponData* weapon) { return IsCached(GetWeaponBundles(weapon)); }
    bool RequestWeapon(const WeaponData* weapon) { return Request(GetWeaponBundles(weapon)); }
    bool CacheWeapon(const WeaponData* weapon) { return Cache(GetWeaponBundles(weapon)); }
    BundlesDownloadState GetWeaponDownloadState(const WeaponData* weapon) { return GetDownloadState(GetWeaponBundles(weapon)); }
    void UncacheWeapon(const WeaponData* weapon) { UncacheBaseBundle(weapon); }
    // Bullet skins.
    bool IsBulletSkinReady(const BulletSkinData* skin) { return IsReady(GetBulletSkinBundles(skin)); }
    bool IsBulletSkinCached(const BulletSkinData* skin) { return IsCached(GetBulletSkinBundles(skin)); }
    bool RequestBulletSkin(const BulletSkinData* skin) { return Request(GetBulletSkinBundles(skin)); }
    bool CacheBulletSkin(const BulletSkinData* skin) { return Cache(GetBulletSkinBundles(skin)); }
    BundlesDownloadState GetBulletSkinDownloadState(const BulletSkinData* skin) { return GetDownloadState(GetBulletSkinBundles(skin)); }
    void UncacheBulletSkin(const BulletSkinData* skin) { UncacheBaseBundle(skin); }
    // Regions.
    bool IsRegionReady(const RegionData& region, const LevelData* level) { return IsReady(GetRegionBundles(region, level)); }
    bool IsRegionCached(const RegionData& region) { return IsCached(GetRegionBundles(region)); }
    bool RequestRegion(const RegionData& region, const LevelData* level) { return Request(GetRegionBundles(region, level)); }
    bool CacheRegion(const RegionData& region) { return Cache(GetRegionBundles(region)); }
    // Drops the region's pictures and scenes, and its scenery when no kept region uses it. Nothing
    // for an empty region or one shipped with the app.
    void UncacheRegion(const RegionData& region);
    // Tournament weeks, by the week's scenery.
    bool IsTournamentReady(const SceneryData* scenery) { return IsReady(GetTournamentBundles(scenery)); }
    bool IsTournamentCached(const SceneryData* scenery) { return IsCached(GetTournamentBundles(scenery)); }
    bool RequestTournament(const SceneryData* scenery) { return Request(GetTournamentBundles(scenery)); }
    bool CacheTournament(const SceneryData* scenery) { return Cache(GetTournamentBundles(scenery)); }
    BundlesDownloadState GetTournamentDownloadState(const SceneryData* scenery) { return GetDownloadState(GetTournamentBundles(scenery)); }
    // Drops the week's tournament scenes, and its scenery when no kept region uses it.
    void UncacheTournament(const SceneryData* weekScenery);
    // Mods.
    bool IsModsReady() { return IsReady(GetModBundles()); }
    bool IsModsCached() { return IsCached(GetModBundles()); }
    bool RequestMods() { return Request(GetModBundles()); }
    bool CacheMods() { return Cache(GetModBundles()); }
    BundlesDownloadState GetModsDownloadState() { return GetDownloadState(GetModBundles()); }

    // The manifest's start-up bundles, then the selected region's for the selected level, then the
    // selected weapon's; each once.
    CompositeBundleDownloader GetStarupBundleDownloader();
    // Selected weapon, best-discount sale weapon, one-time offer weapon, then the starter pack's
    // weapons while its banner is the one to show. Entries may be absent.
    std::vector<WeaponData*> GetImportantWeapons() const;

    // The background caching's progress for the run.
    bool AllRegionsCached() const { return _allRegionsCached; }
    bool AllWeaponsCached() const { return _allWeaponsCahced; }

    // A content name the manifest lacks: skipped, shown only by the framework's demo-build download
    // log. A malformed name is one error line per name per run:
    // "Bundles: <kind> \"<owner>\": \"<name>\" is not a bundle name".
    void ReportMissing(std::string_view kind, std::string_view owner, std::string_view name);

private:
    static std::string Lower(std::string_view text);
    static bool IsPlainBundleName(std::string_view name);
    // The manifest bundles of `names` in order, each once, with their dependencies when asked; names
    // the manifest lacks are reported and left out.
    BundleList Resolve(std::string_view kind, std::string_view owner, const std::vector<std::string>& names,
                       bool withDependencies);
    std::string QualitySuffix(const std::string& baseName) const;
    BundleList ItemBundles(std::string_view kind, const LongItemData* item, std::map<int, BundleList>& lists);
    void UncacheBaseBundle(const LongItemData* item);
    // Adds the scenery's bundles to `drops` when no region that must stay cached uses it.
    void TryUncacheScenery(const SceneryData* scenery, BundleList& drops);
    void Drop(const Bundle* bundle, BundleList& drops) const;
    bool CacheNextRegion();
    bool CacheNextWeapon();
    void UncacheOldWeapons();

    bool _allWeaponsCahced = false;
    bool _allRegionsCached = false;
    std::map<int, BundleList> _regionBundles;  // keyed by instance id
    std::map<int, BundleList> _weaponBundles;
    std::map<int, BundleList> _bulletSkinBundles;
    std::map<int, BundleList> _secondarySceneryScenesBundles;
    std::map<std::string, BundleList> _tournamentBundles;  // keyed by scene name: equal sceneries share one
    std::optional<BundleList> _sharedSceneryScenesBundles;
    std::optional<BundleList> _modBundles;

    Engine::Ref<IBundlesHub> _hub;
    std::shared_ptr<IWeaponBundleFacts> _weaponFacts = std::make_shared<WeaponDataBundleFacts>();
    std::set<std::string, std::less<>> _reportedMissing;  // names already seen missing; dependencies as "dependency <name>"
};

template <class T>
T* Bundles::LoadAsset(std::string_view assetName) {
    T* asset = Base::LoadAsset<T>(assetName);
    if (!asset) Engine::Debug::LogWarning("Load asset failed:" + std::string(assetName));
    return asset;
}
