/*
 * Turns weapons, bullet skins, regions, sceneries and mods into the lists of manifest bundles they
 * need. The getters build names from content data and pass them to Resolve, which looks each one
 * up, reports and skips the missing ones, and returns a list without duplicates. Several getters
 * keep their result, keyed by instance id or scene name, so later calls skip the lookup. While
 * HasBundles is false the bundle getters return an empty list and store nothing. The hub given to
 * SetHub supplies the player's selection and the mod names.
 */
#include "game/state/bundles/bundles.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "game/state/bundles/levels_bundle_catalogue.hpp"
#include "game/state/levels/mission_info.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/regions/scenery_data.hpp"

namespace {

// Ignores null and compares by pointer, keeping first-seen order, so callers can pass lookup
// results straight in.
void AddOnce(Bundles::BundleList& list, const Bundles::Bundle* bundle) {
    if (bundle && std::find(list.begin(), list.end(), bundle) == list.end()) list.push_back(bundle);
}

}  // namespace

void Bundles::SetHub(IBundlesHub* hub) {
    _hub.Reset(hub);
    // Only an engine object can be held by handle; anything else would read as no hub at all.
    assert((!hub || _hub) && "Bundles::SetHub: the hub must be a live engine object");
}

void Bundles::SetWeaponFacts(std::shared_ptr<IWeaponBundleFacts> facts) {
    // A null argument restores the default facts, so ItemBundles can use the pointer without a
    // check.
    _weaponFacts = facts ? std::move(facts) : std::make_shared<WeaponDataBundleFacts>();
}

std::shared_ptr<Levels::IBundleCatalogue> Bundles::LevelsCatalogue() {
    return std::make_shared<LevelsBundleCatalogue>(this);
}

bool Bundles::IsConnectionAvailabe() const {
    return Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable;
}

std::string Bundles::Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Bundles::IsPlainBundleName(std::string_view name) {
    // The manifest refuses any other name, so such a name can only come from bad content.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\?#%") == std::string_view::npos;
}

void Bundles::ReportMissing(std::string_view kind, std::string_view owner, std::string_view name) {
    // The set is keyed by bundle name alone, so a name missed by two owners is reported once, for
    // the first of them.
    if (!_reportedMissing.emplace(name).second) return;
    if (IsPlainBundleName(name)) {
        LogDownload(fmt::format("Bundles: {} \"{}\": not in the manifest, skipped", kind, owner), name);
        return;
    }
    Engine::Debug::LogError(fmt::format("Bundles: {} \"{}\": \"{}\" is not a bundle name", kind, owner, name));
}

// Keeps the order of `names`, with each bundle's dependencies right after it. If A and B both
// depend on C, the names {A, B} give A, C, B with dependencies and A, B without.
Bundles::BundleList Bundles::Resolve(std::string_view kind, std::string_view owner, const std::vector<std::string>& names,
                                     bool withDependencies) {
    BundleList out;
    for (const std::string& name : names) {
        const Bundle* bundle = GetBundle(name);
        if (!bundle) {
            ReportMissing(kind, owner, name);
            continue;
        }
        AddOnce(out, bundle);
        if (!withDependencies) continue;
        // Goes one level deep: the dependencies of a dependency are not followed. The "dependency
        // " prefix in the reported set keeps these errors apart from the content names
        // ReportMissing records there.
        for (const std::string& dependency : bundle->Dependencies) {
            const Bundle* dep = GetBundle(dependency);
            // Unlike a content name, a dependency comes from the manifest itself: one it does not
            // carry means the manifest was built wrongly and the bundle may not load its assets.
            if (!dep && _reportedMissing.emplace("dependency " + dependency).second)
                Engine::Debug::LogError(fmt::format("Bundles: dependency of \"{}\": no bundle \"{}\" in the manifest",
                                                    bundle->Name, dependency));
            AddOnce(out, dep);
        }
    }
    return out;
}

std::string Bundles::QualitySuffix(const std::string& baseName) const {
    // On a local network the better art costs nothing extra; elsewhere it is used only when already here.
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        return std::string(HighQualitySuffix);
    // HasDownloadedBundle is asked for the full name, base plus suffix, so the choice is made for
    // each item separately.
    if (HasDownloadedBundle(baseName + std::string(HighQualitySuffix))) return std::string(HighQualitySuffix);
    return std::string(LowQualitySuffix);
}

// Shared by weapons and bullet skins; `lists` is the caller's own cache, keyed by the item's
// instance id.
Bundles::BundleList Bundles::ItemBundles(std::string_view kind, const LongItemData* item, std::map<int, BundleList>& lists) {
    if (!item || !HasBundles()) return {};
    if (auto it = lists.find(item->GetInstanceID()); it != lists.end()) return it->second;
    // The suffix is chosen once, with the list, and kept for the run.
    std::string base = Lower(item->Name());
    // Two names are asked for, the lowercased item name and the same name with the quality suffix;
    // either may be missing without losing the other.
    BundleList out = Resolve(kind, item->Name(), {base, base + QualitySuffix(base)}, false);
    if (const auto* weapon = dynamic_cast<const WeaponData*>(item)) {
        const auto* manifest = GetManifest();
        for (const std::string& part : _weaponFacts->AllPartPrefabsNames(*weapon)) {
            // A part whose template no bundle holds ships with the app.
            const Bundle* holder = manifest->FindBundleAsset(part);
            if (!holder) continue;
            // The holder is resolved again by name to bring in its dependencies, which the item's
            // own two bundles above are listed without. Parts that share a holder add it once.
            for (const Bundle* b : Resolve(kind, item->Name(), {holder->Name}, true)) AddOnce(out, b);
        }
    }
    lists.emplace(item->GetInstanceID(), out);
    return out;
}

Bundles::BundleList Bundles::GetWeaponBundles(const WeaponData* weapon) { return ItemBundles("weapon", weapon, _weaponBundles); }

Bundles::BundleList Bundles::GetBulletSkinBundles(const BulletSkinData* skin) {
    return ItemBundles("bullet skin", skin, _bulletSkinBundles);
}

Bundles::BundleList Bundles::GetRegionBundles(const RegionData& region, const LevelData* level) {
    if (!HasBundles()) return {};
    // Only calls without a level read or fill the cache; a call with one resolves the list afresh.
    if (!level)
        if (auto it = _regionBundles.find(region.GetInstanceID()); it != _regionBundles.end()) return it->second;
    // Bundle names come from the raw title in lower case, so "North" asks for "north",
    // "scenery-scenes-north", "region-scenes-north" and so on, while name() only labels reports.
    std::string r = Lower(region.RawTitle());
    BundleList out = Resolve("region", region.name(),
                             {r, "scenery-scenes-" + r, "scenery-lightmap-" + r, "region-pictures-" + r, "region-scenes-" + r},
                             true);
    if (!level) _regionBundles.emplace(region.GetInstanceID(), out);
    return out;
}

Bundles::BundleList Bundles::GetSceneryBundles(const SceneryData* scenery) {
    if (!scenery || !HasBundles()) return {};
    std::string s = Lower(scenery->SceneName());
    return Resolve("scenery", scenery->name(), {s, "scenery-scenes-" + s, "scenery-lightmap-" + s}, false);
}

Bundles::BundleList Bundles::GetTournamentBundles(const SceneryData* scenery) {
    if (!scenery || !HasBundles()) return {};
    if (auto it = _tournamentBundles.find(scenery->SceneName()); it != _tournamentBundles.end()) return it->second;
    // The week's list is the scenery's own bundles followed by the tournament scenes bundle, whose
    // name is built from SceneNameAB and not from the SceneName that keys the cache.
    BundleList out = GetSceneryBundles(scenery);
    std::string scenes = fmt::format("tournament-{}-scenes", Lower(scenery->SceneNameAB()));
    for (const Bundle* b : Resolve("tournament week", scenery->name(), {scenes}, false)) AddOnce(out, b);
    _tournamentBundles.emplace(scenery->SceneName(), out);
    return out;
}

Bundles::BundleList Bundles::GetScenerySharedScenesBundles() {
    if (!HasBundles()) return {};
    // The optional tells "not resolved yet" from "resolved to nothing", so an empty result is kept
    // too and not looked up again.
    if (!_sharedSceneryScenesBundles)
        _sharedSceneryScenesBundles = Resolve("shared scenery scenes", "ScenerySharedScenes", {"ScenerySharedScenes"}, false);
    return *_sharedSceneryScenesBundles;
}

Bundles::BundleList Bundles::GetScenerySecondaryScenesBundles(const LevelData& level, const SceneryData* scenery) {
    if (!HasBundles()) return {};
    if (auto it = _secondarySceneryScenesBundles.find(level.GetInstanceID()); it != _secondarySceneryScenesBundles.end())
        return it->second;
    std::string sceneryName = scenery ? scenery->SceneName() : level.ScenerySceneName();
    std::vector<std::string> names;
    // Mission scene "M1" in scenery "Dock" gives "SharedSceneM1SceneryDock"; unlike the region and
    // scenery names, this one keeps its case. Null missions are skipped.
    for (const LevelData::MissionInfo* info : level.GetMissionInfos())
        if (info) names.push_back("SharedScene" + info->SceneName() + "Scenery" + sceneryName);
    BundleList out = Resolve("secondary scenes of level", level.name(), names, false);
    _secondarySceneryScenesBundles.emplace(level.GetInstanceID(), out);
    return out;
}

Bundles::BundleList Bundles::GetModBundles() {
    if (!HasBundles()) return {};
    IBundlesHub* hub = _hub.get();
    // The hub must be set before the first call that finds a manifest: without one, the empty list
    // is what gets kept.
    if (!_modBundles) _modBundles = Resolve("mods", "ModManager", hub ? hub->ModsBundleName() : std::vector<std::string>{}, false);
    return *_modBundles;
}

// Starts from the startup cache bundles and adds those of the selected region and weapon, dropping
// repeats. The region's are added only when both a level and a region are selected; without a hub
// the startup bundles stand alone.
Bundles::CompositeBundleDownloader Bundles::GetStarupBundleDownloader() {
    BundleList all = StartupCacheBundles();
    if (IBundlesHub* hub = _hub.get()) {
        if (User::RegionList* regions = hub->Regions()) {
            LevelData* level = regions->SelectedLevel();
            RegionData* region = regions->Selected();
            if (level && region)
                for (const Bundle* b : GetRegionBundles(*region, level)) AddOnce(all, b);
        }
        if (WeaponData* weapon = hub->SelectedWeapon())
            for (const Bundle* b : GetWeaponBundles(weapon)) AddOnce(all, b);
    }
    return CompositeBundleDownloader(this, std::move(all));
}

// The result can hold nulls and repeats, because the hub's first three answers are added
// unchecked; callers must allow for both. Starter pack items count only while their banner is due,
// and those that are not weapons are left out.
std::vector<WeaponDatas::WeaponData*> Bundles::GetImportantWeapons() const {
    std::vector<WeaponData*> out;
    IBundlesHub* hub = _hub.get();
    if (!hub) return out;
    out.push_back(hub->SelectedWeapon());
    out.push_back(hub->BestDiscountWeapon());
    out.push_back(hub->OneTimeOfferWeapon());
    if (hub->StarterPackBannerToShow())
        for (LongItemData* item : hub->StarterPackItems())
            if (auto* weapon = dynamic_cast<WeaponData*>(item)) out.push_back(weapon);
    return out;
}
