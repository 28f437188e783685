// The catalogue's deletion of content no longer needed and its background caching.
#include <algorithm>

#include "engine/app/application.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/regions/scenery_data.hpp"

// Only collects: the callers pass the finished list to UncahceBundles in one call. An absent
// bundle is accepted, so manifest lookups can be passed straight in without a check.
void Bundles::Drop(const Bundle* bundle, BundleList& drops) const {
    // Shipped bundles have no cache folder; unloading them would only take content from the game.
    if (!bundle || bundle->Included) return;
    if (std::find(drops.begin(), drops.end(), bundle) == drops.end()) drops.push_back(bundle);
}

// The guards run before GetManifest() is dereferenced, and a name the manifest lacks ends as an
// empty list.
void Bundles::UncacheBaseBundle(const LongItemData* item) {
    if (!item || !CacheDirectoryExsits() || !HasBundles()) return;
    // The base bundle only: the quality variant and the part bundles may serve other items.
    BundleList drops;
    Drop(GetManifest()->Get(Lower(item->Name())), drops);
    UncahceBundles(drops);
}

// Has no manifest check of its own, so callers must test HasBundles first. Use is judged by
// scenery equality, not by pointer, so a kept region with an equal scenery object also holds the
// bundles. Without a hub or a region list nothing counts as a user.
void Bundles::TryUncacheScenery(const SceneryData* scenery, BundleList& drops) {
    if (!scenery) return;
    if (IBundlesHub* hub = _hub.get())
        if (User::RegionList* regions = hub->Regions())
            for (RegionData* region : regions->Regions())
                if (region && region->ShouldKeepCached() && scenery->Equals(region->Scenery())) return;
    std::string s = Lower(scenery->SceneName());
    // A scene name "Harbor" gives "harbor", "scenery-scenes-harbor" and "scenery-lightmap-harbor".
    for (const std::string& name : {s, "scenery-scenes-" + s, "scenery-lightmap-" + s}) Drop(GetManifest()->Get(name), drops);
}

void Bundles::UncacheRegion(const RegionData& region) {
    if (region.IsEmpty() || !CacheDirectoryExsits() || !HasBundles() || region.IncludedInBuild()) return;
    std::string r = Lower(region.RawTitle());
    BundleList drops;
    Drop(GetManifest()->Get("region-pictures-" + r), drops);
    Drop(GetManifest()->Get("region-scenes-" + r), drops);
    TryUncacheScenery(region.Scenery(), drops);
    UncahceBundles(drops);
}

void Bundles::UncacheTournament(const SceneryData* weekScenery) {
    if (!weekScenery || !CacheDirectoryExsits() || !HasBundles()) return;
    BundleList drops;
    // The week's scenes are named from SceneNameAB, while the scenery bundles below are named from
    // SceneName.
    Drop(GetManifest()->Get("tournament-" + Lower(weekScenery->SceneNameAB()) + "-scenes"), drops);
    TryUncacheScenery(weekScenery, drops);
    UncahceBundles(drops);
}

void Bundles::UncacheOldWeapons() {
    IBundlesHub* hub = _hub.get();
    if (!hub) return;
    std::vector<WeaponData*> weapons = hub->InventoryWeapons();
    // Absent entries must go before the sort, because the comparison dereferences both weapons.
    std::erase(weapons, nullptr);
    std::stable_sort(weapons.begin(), weapons.end(), [this](const WeaponData* a, const WeaponData* b) {
        return _weaponFacts->LastTimeUsed(*a) > _weaponFacts->LastTimeUsed(*b);
    });
    std::vector<WeaponData*> important = GetImportantWeapons();
    // The list is newest first, so the first three are skipped: of five weapons only indexes 3 and
    // 4 are considered, and with three or fewer the loop never runs.
    for (std::size_t i = KeptRecentWeapons; i < weapons.size(); ++i) {
        WeaponData* weapon = weapons[i];
        if (_weaponFacts->WasRecentlyViewed(*weapon)) continue;
        if (std::find(important.begin(), important.end(), weapon) != important.end()) continue;
        UncacheWeapon(weapon);
    }
}

void Bundles::DeleteUnusedBundles() {
    Base::DeleteUnusedBundles();
    IBundlesHub* hub = _hub.get();
    if (!hub) return;
    if (User::RegionList* regions = hub->Regions())
        for (RegionData* region : regions->Regions())
            if (region && !region->ShouldKeepCached()) UncacheRegion(*region);
    hub->UncacheMenuMusicBundles();
    // Weeks are compared by pointer with the one in force; when that is absent, each week present
    // in the list is uncached.
    if (std::optional<TournamentWeeks> tournament = hub->Tournament())
        for (SceneryData* week : tournament->allWeeks)
            if (week && week != tournament->currentWeek) UncacheTournament(week);
    if (ClearWeaponsCache()) UncacheOldWeapons();
}

// True means a region still needed caching and was asked for, whatever CacheRegion answered; if it
// stays uncached, the next call picks it again.
bool Bundles::CacheNextRegion() {
    IBundlesHub* hub = _hub.get();
    if (!hub) return false;
    if (User::RegionList* regions = hub->Regions())
        for (RegionData* region : regions->Regions()) {
            if (!region || region->IsEmpty()) continue;
            if (!region->ShouldKeepCached() && !region->IsRequested()) continue;
            if (IsRegionCached(*region)) continue;
            CacheRegion(*region);
            return true;
        }
    return false;
}

bool Bundles::CacheNextWeapon() {
    for (WeaponData* weapon : GetImportantWeapons()) {
        if (!weapon || IsWeaponCached(weapon)) continue;
        CacheWeapon(weapon);
        return true;
    }
    return false;
}

// With two uncached regions and one uncached weapon, each cached by the following call, calls one
// and two take the regions, call three only sets the region flag, call four takes the weapon and
// call five sets the weapon flag.
void Bundles::DoCustomCache() {
    Base::DoCustomCache();
    IBundlesHub* hub = _hub.get();
    if (!hub || !HasBundles() || !hub->InMenus()) return;
    // Leaves before either flag is touched, so caching resumes where it stopped once a local
    // network is back.
    if (Engine::Application::internetReachability() != Engine::NetworkReachability::ReachableViaLocalAreaNetwork) return;
    // One item per idle pause: regions first, then the weapons; neither is looked at again once done.
    if (!_allRegionsCached) {
        if (CacheNextRegion()) return;
        _allRegionsCached = true;
        Engine::Debug::Log("allregionCached");
        return;
    }
    if (!_allWeaponsCahced) {
        if (CacheNextWeapon()) return;
        _allWeaponsCahced = true;
        Engine::Debug::Log("allWeaponCached");
    }
}
