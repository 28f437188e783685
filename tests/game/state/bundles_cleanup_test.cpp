/*
 * Exercises the clean-up of downloaded bundles and their background caching on a catalogue set up
 * by the shared fixture. Each test ships a set of bundle names, starts the catalogue, then builds
 * the weapons, regions or tournament weeks that the catalogue asks the hub and the campaign about.
 * Clean-up tests mark names as downloaded with CacheNow, call DeleteUnusedBundles, and collect the
 * names that are gone by walking the cached list, so expected lists follow the order of caching.
 * Background tests call DoCustomCache directly or let the engine step until the manager does the
 * work itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/system/date_time.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/state/bundles_catalogue_fixture.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace CatalogueTest;
using Names = std::vector<std::string>;

// Regions whose five names all exist, so list building logs nothing.
// Built by appending: GCC 12 misreports "literal" + std::string under -Wrestrict.
std::string Cat(const char* prefix, const std::string& name) {
    std::string out = prefix;
    out += name;
    return out;
}

// Empty `scenery`: the scenery's bundles are shipped with another region.
std::vector<Shipped> RegionBundles(const std::string& r, const std::string& scenery) {
    // Bundle names are lower case while the tests build regions with names such as "Top" and
    // "SceneTop", and the two must match apart from case. For example, ("top", "scenetop") gives
    // eight entries: five for the region, then the scenery's own bundle with its scenes and its
    // lightmap.
    std::vector<Shipped> out{{r}, {Cat("scenery-scenes-", r)}, {Cat("scenery-lightmap-", r)}, {Cat("region-pictures-", r)},
                             {Cat("region-scenes-", r)}};
    if (!scenery.empty())
        out.insert(out.end(), {{scenery}, {Cat("scenery-scenes-", scenery)}, {Cat("scenery-lightmap-", scenery)}});
    return out;
}

std::vector<Shipped> Join(std::vector<std::vector<Shipped>> parts) {
    std::vector<Shipped> out;
    // Keeps the order of the parts and does not remove duplicates.
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class BundlesCleanupTest : public CatalogueFixture {
protected:
    void ClearWeaponsCacheSetting(bool on) { Settings({{"ClearCacheEnabled", on}}); }
};

// One row per value of the setting; dropped must list the names in the order the test caches them,
// because it is compared as a sequence.
struct WeaponCase {
    const char* name;
    bool clearWeaponsCache;
    Names dropped;
};

class WeaponCleanupTest : public BundlesCleanupTest, public ::testing::WithParamInterface<WeaponCase> {};

// Six of the seven weapons have one reason each to stay: w3, w0 and w5 by last use, w1 by recent
// viewing, w2 as the one-time offer and w4 as a starter pack item. w6 was used 6 days ago, later
// than w4, w2 and w1, yet it goes, since it is fourth by use and has no other reason.
TEST_P(WeaponCleanupTest, TheThreeLatestUsedViewedAndImportantWeaponsKeepTheirBundles) {
    const WeaponCase& c = GetParam();
    std::vector<Shipped> shipped;
    Names all{"w0", "w1", "w2", "w3", "w4", "w5", "w6"};
    for (const std::string& w : all) {
        shipped.push_back({w});
        shipped.push_back({w});
        shipped.back().name += ".low";
    }
    ShipAll(shipped);
    ClearWeaponsCacheSetting(c.clearWeaponsCache);
    StartCatalogue();
    Names cached;
    for (const std::string& w : all) {
        cached.push_back(w);
        cached.push_back(w);
        cached.back() += ".low";
    }
    CacheNow(cached);
    // Inventory order is not use order: w3, w0 and w5 are the latest used.
    const int usedDaysAgo[] = {2, 9, 8, 1, 7, 3, 6};
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The index ties the three lists together: weapon W3 owns bundle w3 and takes
        // usedDaysAgo[3].
        WeaponDatas::WeaponData* w = Weapon(Cat("W", std::to_string(i)));
        hub.inventoryWeapons.emplace_back(w);
        // Counted back from 20 December 2026, so W3 was last used on the 19th, W0 on the 18th and
        // W5 on the 17th.
        facts->lastTimeUsed[w->UniqueId()] = System::DateTime(2026, 12, 20) - System::TimeSpan::FromDays(usedDaysAgo[i]);
    }
    facts->recentlyViewed["W1"] = true;
    hub.oneTimeOfferWeapon = hub.inventoryWeapons[2];
    // Starter pack items count as important only while the banner shows; without this flag w4
    // would lose its protection.
    hub.starterPackBanner = true;
    hub.starterPackItems = {Engine::Ref<LongItemData>(hub.inventoryWeapons[4].get())};

    catalogue->DeleteUnusedBundles();
    Names gone;
    for (const std::string& name : cached)
        if (!Downloaded(name)) gone.push_back(name);
    EXPECT_EQ(gone, c.dropped);  // the quality variants stay: other items may share them
    // Expected in both rows, so the menu music is uncached even when weapon clearing is off.
    // Comparing the full list also catches a second call.
    EXPECT_EQ(hub.calls, (Names{"UncacheMenuMusicBundles"}));
}

INSTANTIATE_TEST_SUITE_P(BySetting, WeaponCleanupTest,
                         ::testing::Values(WeaponCase{"ClearingEnabled", true, {"w6"}},
                                           WeaponCase{"ClearingDisabled", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Same rule as the parameterised test, but the dates come from the weapons' own records, written
// under a fake clock, instead of from the facts object.
TEST_F(BundlesCleanupTest, TheWeaponCleanUpReadsLastUseAndRecentViewingFromTheWeaponsThemselves) {
    TestSupport::ScopedFakeClock clock;
    // Moves the clock to noon UTC on the given day of December 2026. It has to run before the
    // action it dates, because the weapons record the current time.
    auto at = [&](int day) {
        clock.clock().SetUtcNowTicks(System::DateTime(2026, 12, day, 12, 0, 0, System::DateTimeKind::Utc).Ticks());
    };
    Names all{"w0", "w1", "w2", "w3", "w4", "w5", "w6"};
    std::vector<Shipped> shipped;
    for (const std::string& w : all) {
        shipped.push_back({w});
        shipped.push_back({w + ".low"});
    }
    ShipAll(shipped);
    ClearWeaponsCacheSetting(true);
    StartCatalogue();
    catalogue->SetWeaponFacts(nullptr);  // the weapons' own dates, not the settable stand-in
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    Names cached;
    for (const std::string& w : all) {
        cached.push_back(w);
        cached.push_back(w + ".low");
    }
    CacheNow(cached);
    // Selected on these days of the month (0: never): w3, w1 and w6 are the latest used.
    const int usedOnDay[] = {1, 5, 3, 6, 2, 0, 4};
    for (std::size_t i = 0; i < all.size(); ++i) {
        WeaponDatas::WeaponData* w = Weapon(Cat("W", std::to_string(i)));
        hub.inventoryWeapons.emplace_back(w);
        // w5 is skipped before any selection, so it has no last use at all and must rank behind
        // the weapons that do.
        if (usedOnDay[i] == 0) continue;
        at(usedOnDay[i]);
        w->WasSelelcted();
    }
    at(9);
    hub.inventoryWeapons[2]->Request();  // viewed in the arsenal two days before the clean-up
    // w4 was last used on the 2nd and would go by use alone; being the offer keeps it.
    hub.oneTimeOfferWeapon = hub.inventoryWeapons[4];
    at(11);

    catalogue->DeleteUnusedBundles();
    Names gone;
    for (const std::string& name : cached)
        if (!Downloaded(name)) gone.push_back(name);
    // By day of use the order is w3 (6), w1 (5), w6 (4), w2 (3), w4 (2), w0 (1). The first three
    // stay by use, w2 by the viewing on the 9th and w4 as the offer, which leaves w0 and the never
    // used w5.
    EXPECT_EQ(gone, (Names{"w0", "w5"})) << "older, not viewed lately, not important";
}

TEST_F(BundlesCleanupTest, RegionsShippedRequestedOrOnTopKeepTheirContentAndASharedSceneryStaysWhileAKeptRegionUsesIt) {
    ShipAll(Join({RegionBundles("top", "scenetop"), RegionBundles("shipped", "sceneshipped"),
                  RegionBundles("requested", "scenerequested"), RegionBundles("lonely", "scenelonely"),
                  RegionBundles("sharing", "")}));
    StartCatalogue();
    RegionData* shipped = Region("shippedRegion", "Shipped", "SceneShipped", 4, true);
    RegionData* requested = Region("requestedRegion", "Requested", "SceneRequested", 2);
    RegionData* top = Region("topRegion", "Top", "SceneTop", 2);
    RegionData* lonely = Region("lonelyRegion", "Lonely", "SceneLonely", 2);
    // Uses the same scenery as the top region but is itself never unlocked or requested, which
    // makes it the case for shared scenery.
    RegionData* sharing = Region("sharingRegion", "Sharing", "SceneTop", 2);
    // The order of this list matters: shipped, requested and top are unlocked below, and top comes
    // last among them.
    Campaign({shipped, requested, top, lonely, sharing});
    shipped->Unlock();
    requested->Unlock();
    top->Unlock();  // the last unlocked region is the top one
    requested->SetIsRequested(true);
    Names cached;
    for (RegionData* r : {shipped, requested, top, lonely, sharing})
        for (const std::string& n : NamesOf(catalogue->GetRegionBundles(*r))) cached.push_back(n);
    // The scenery bundles are added after those of the regions, so they also come last in the
    // expected list.
    for (const char* s : {"scenetop", "sceneshipped", "scenerequested", "scenelonely"})
        for (const char* prefix : {"", "scenery-scenes-", "scenery-lightmap-"}) cached.push_back(Cat(prefix, s));
    CacheNow(cached);

    // lonely and sharing both lose their pictures and scenes. SceneTop survives because the kept
    // top region uses it too, while SceneLonely has no kept user and its three bundles go.
    catalogue->DeleteUnusedBundles();
    Names gone;
    for (const std::string& name : cached)
        if (!Downloaded(name)) gone.push_back(name);
    // Only pictures and scenes of the regions that need not stay, and the scenery no kept region uses.
    EXPECT_EQ(gone, (Names{"region-pictures-lonely", "region-scenes-lonely", "region-pictures-sharing",
                           "region-scenes-sharing", "scenelonely", "scenery-scenes-scenelonely",
                           "scenery-lightmap-scenelonely"}));
}

// Covers three weeks: one on the scenery of a kept region, one on a scenery nobody else uses, and
// the current one.
TEST_F(BundlesCleanupTest, AWeekOtherThanTheCurrentLosesItsScenesAndItsSceneryOnlyWhenNoKeptRegionUsesIt) {
    ShipAll(Join({RegionBundles("city", "missioncity"),
                  {{"scenefar"}, {"scenery-scenes-scenefar"}, {"scenery-lightmap-scenefar"}},
                  {{"scenenow"}, {"scenery-scenes-scenenow"}, {"scenery-lightmap-scenenow"}},
                  {{"tournament-missioncity-scenes"}, {"tournament-scenefar-scenes"}, {"tournament-scenenow-scenes"}}}));
    StartCatalogue();
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    Campaign({city});
    city->Unlock();
    SceneryData* onCity = Scenery("MissionCity");
    SceneryData* far = Scenery("SceneFar");
    SceneryData* now = Scenery("SceneNow");
    // The list holds the weeks and the second value is the current one, here SceneNow although it
    // stands first in the list.
    hub.tournament = TournamentWeeks{{now, onCity, far}, now};
    Names cached;
    // This order, not the order of the weeks, decides the order of the expected names.
    for (SceneryData* s : {onCity, far, now})
        for (const std::string& n : NamesOf(catalogue->GetTournamentBundles(s))) cached.push_back(n);
    CacheNow(cached);
    // Checked beforehand so that the false result at the end can only come from the clean-up.
    EXPECT_TRUE(catalogue->IsTournamentCached(far));

    catalogue->DeleteUnusedBundles();
    Names gone;
    for (const std::string& name : cached)
        if (!Downloaded(name)) gone.push_back(name);
    // The MissionCity week loses just its tournament scenes, as the city region still needs the
    // scenery. SceneFar has no kept region, so its scenery bundles go as well.
    EXPECT_EQ(gone, (Names{"tournament-missioncity-scenes", "scenefar", "scenery-scenes-scenefar",
                           "scenery-lightmap-scenefar", "tournament-scenefar-scenes"}));
    EXPECT_TRUE(catalogue->IsTournamentCached(now));
    EXPECT_FALSE(catalogue->IsTournamentCached(far));
}

// Fixes the order of the important weapons, which is also the order in which background caching
// takes them.
TEST_F(BundlesCleanupTest, ImportantWeaponsAreTheSelectedSaleOfferThenStarterPackWeaponsWhileItsBannerShows) {
    ShipAll({});
    StartCatalogue();
    WeaponDatas::WeaponData* selected = Weapon("Selected");
    WeaponDatas::WeaponData* sale = Weapon("Sale");
    WeaponDatas::WeaponData* packed = Weapon("Packed");
    // A starter pack can hold items that are not weapons; the coins must not show up in the
    // result.
    Put("Coins", "CurrencyItemData", R"({"_uniqueId": "coins"})");
    hub.selectedWeapon = selected;
    hub.bestDiscountWeapon = sale;
    hub.starterPackItems = {Engine::Ref<LongItemData>(Engine::Resources::Load<CurrencyItemData>("Coins")),
                            Engine::Ref<LongItemData>(packed)};
    using List = std::vector<WeaponDatas::WeaponData*>;
    // No one-time offer is set, and its place is filled with null instead of being left out, so
    // callers have to skip null entries. The pack is ignored while the banner is off.
    EXPECT_EQ(catalogue->GetImportantWeapons(), (List{selected, sale, nullptr}));
    hub.starterPackBanner = true;
    EXPECT_EQ(catalogue->GetImportantWeapons(), (List{selected, sale, nullptr, packed}));
}

TEST_F(BundlesCleanupTest, UncachingAWeaponOrSkinDropsOnlyItsBaseBundle) {
    ShipAll({{"rifle"}, {"rifle.low"}, {"gold"}, {"gold.low"}, {"scopes", {}, false, {"ScopeA"}}});
    StartCatalogue();
    CacheNow({"rifle", "rifle.low", "gold", "gold.low", "scopes"});
    // Null is accepted by both calls and must leave the downloads as they are.
    catalogue->UncacheWeapon(nullptr);
    catalogue->UncacheBulletSkin(nullptr);
    // Drops "rifle" but not "rifle.low": the quality variant and the unrelated scopes bundle stay
    // downloaded.
    catalogue->UncacheWeapon(Weapon("Rifle"));
    catalogue->UncacheBulletSkin(Skin("Gold"));
    catalogue->UncacheWeapon(Weapon("Unknown"));  // no bundle of that name: nothing to drop
    Names kept;
    for (const char* name : {"rifle", "rifle.low", "gold", "gold.low", "scopes"})
        if (Downloaded(name)) kept.push_back(name);
    EXPECT_EQ(kept, (Names{"rifle.low", "gold.low", "scopes"}));
}

// One combination of place and network, with whether background caching is expected to queue
// anything.
struct WhenCase {
    const char* name;
    bool inMenus;
    Engine::NetworkReachability network;
    bool caches;
};

class BackgroundWhenTest : public BundlesCleanupTest, public ::testing::WithParamInterface<WhenCase> {};

TEST_P(BackgroundWhenTest, BackgroundCachingRunsOnlyInTheMenusOnALocalNetwork) {
    const WhenCase& c = GetParam();
    ShipAll(Join({RegionBundles("city", "missioncity"), {{"hunter"}, {"hunter.high"}, {"hunter.low"}}}));
    Settings({{"AutoCacheEnabled", false}});  // the test makes the idle calls itself
    StartCatalogue();
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    Campaign({city});
    city->Unlock();
    hub.selectedWeapon = Weapon("Hunter");
    hub.inMenus = c.inMenus;
    Engine::Application::set_internetReachability(c.network);
    // Nothing pumps the engine between these calls, so whatever gets queued is still in the queue
    // when it is checked.
    for (int i = 0; i < 3; ++i) catalogue->DoCustomCache();
    EXPECT_EQ(!catalogue->DownloadQueue().empty(), c.caches);
    // False even in the row that caches, because the queued region has not arrived yet.
    EXPECT_EQ(catalogue->AllRegionsCached(), false);
}

// Only the first row allows caching; the others each change one condition of it, either the
// network or the place.
INSTANTIATE_TEST_SUITE_P(
    ByPlace, BackgroundWhenTest,
    ::testing::Values(WhenCase{"MenusLocalNetwork", true, Engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
                      WhenCase{"MenusMobileData", true, Engine::NetworkReachability::ReachableViaCarrierDataNetwork, false},
                      WhenCase{"MenusNoNetwork", true, Engine::NetworkReachability::NotReachable, false},
                      WhenCase{"MissionLocalNetwork", false, Engine::NetworkReachability::ReachableViaLocalAreaNetwork, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks through the full background sequence one call at a time: wanted regions, a call that
// closes the regions, important weapons, and a call that closes the weapons.
TEST_F(BundlesCleanupTest, BackgroundCachingTakesOneItemAtATimeRegionsFirstThenImportantWeaponsAndNeverReturns) {
    ShipAll(Join({RegionBundles("city", "missioncity"), RegionBundles("port", "missionport"),
                  RegionBundles("far", "missionfar"), {{"hunter"}, {"hunter.high"}, {"sniper"}, {"sniper.high"}}}));
    Settings({{"AutoCacheEnabled", false}});  // the test makes the idle calls itself
    StartCatalogue();
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    RegionData* port = Region("portRegion", "Port", "MissionPort", 2);
    RegionData* far = Region("farRegion", "Far", "MissionFar", 2);
    Campaign({city, port, far});
    city->Unlock();
    port->SetIsRequested(true);  // city is the top region; far is neither kept nor requested
    hub.selectedWeapon = Weapon("Hunter");
    hub.bestDiscountWeapon = Weapon("Sniper");
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    auto queued = [&] {
        Names out;
        for (auto* s : catalogue->DownloadQueue()) out.push_back(s->Bundle->Name);
        return out;
    };
    // Makes one idle call, notes what it queued, then runs the engine until the queue is empty.
    // The names must be read before pumping, since afterwards there is nothing left to read.
    auto step = [&] {
        catalogue->DoCustomCache();
        Names q = queued();
        EXPECT_TRUE(Pump([&] { return catalogue->DownloadQueue().empty(); }));
        return q;
    };
    EXPECT_EQ(step(), NamesOf(catalogue->GetRegionBundles(*city)));
    EXPECT_EQ(step(), NamesOf(catalogue->GetRegionBundles(*port)));
    // Finding no region left uses up a call of its own: it logs and sets AllRegionsCached but
    // queues nothing, and weapons start with the next call. The log has to be expected before the
    // step that writes it.
    TestSupport::ExpectLog(Engine::LogType::Log, "allregionCached");
    EXPECT_EQ(step(), Names{});
    EXPECT_TRUE(catalogue->AllRegionsCached());
    // The selected weapon comes before the sale weapon, and each call queues all shipped bundles
    // of one weapon together.
    EXPECT_EQ(step(), (Names{"hunter", "hunter.high"}));
    EXPECT_EQ(step(), (Names{"sniper", "sniper.high"}));
    TestSupport::ExpectLog(Engine::LogType::Log, "allWeaponCached");
    EXPECT_EQ(step(), Names{});
    EXPECT_TRUE(catalogue->AllWeaponsCached());
    EXPECT_FALSE(catalogue->IsRegionCached(*far));

    // A region asked for later is not cached in the background in this run.
    far->SetIsRequested(true);
    // AllRegionsCached is already set and is not taken back, so the new request queues nothing.
    EXPECT_EQ(step(), Names{});
}

// With the setting on, the test never calls DoCustomCache; stepping the engine has to be enough.
TEST_F(BundlesCleanupTest, TheManagerCachesWantedContentByItselfWhileIdleInTheMenus) {
    ShipAll(Join({RegionBundles("city", "missioncity"), {{"hunter"}, {"hunter.high"}}}));
    Settings({{"AutoCacheEnabled", true}});
    StartCatalogue();
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    Campaign({city});
    city->Unlock();
    hub.selectedWeapon = Weapon("Hunter");
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    TestSupport::ExpectLog(Engine::LogType::Log, "allregionCached");
    TestSupport::ExpectLog(Engine::LogType::Log, "allWeaponCached");
    // Weapons are taken after regions, so waiting for the weapons covers both stages. Both logs
    // are written during this wait and are therefore expected before it.
    ASSERT_TRUE(Pump([&] { return catalogue->AllWeaponsCached(); }, 0.1f));
    EXPECT_TRUE(catalogue->IsRegionCached(*city));
    EXPECT_TRUE(catalogue->IsWeaponCached(hub.selectedWeapon.get()));
}

}  // namespace
