/*
 * Checks which bundles the catalogue lists for each kind of content, in what order, and how it
 * answers when something is absent. Most tests ship a manifest, start the catalogue, author a
 * region, weapon, skin or scenery and compare the names listed; several go on to request the
 * content and pump frames until it is ready. Lists depend on state that outlives a call, such as
 * the quality already chosen for a weapon and the errors already reported, so the order of the
 * calls inside a test is part of what it checks. The later tests remove the manager or the hub in
 * mid-run and expect refusals rather than stale answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/state/bundles/bundle_downloader_factory.hpp"
#include "game/state/bundles/bundle_names.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "tests/game/state/bundles_catalogue_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace CatalogueTest;
using Status = AB::BundlesDownloadState::Status;
using Names = std::vector<std::string>;

class BundlesCatalogueTest : public CatalogueFixture {};

TEST_F(BundlesCatalogueTest, ARegionListsItsFiveBundlesInOrderEachFollowedByItsDependenciesOnce) {
    // Region names are built from the lower-cased title "Desert", not from the scene
    // "MissionDesert". Two of the bundles depend on "desert-shared", which appears once, at the
    // place where it was first needed.
    ShipAll({{"desert", {"desert-shared"}},
             {"desert-shared"},
             {"scenery-scenes-desert", {"desert-shared", "terrain"}},
             {"terrain"},
             {"scenery-lightmap-desert"},
             {"region-pictures-desert"},
             {"region-scenes-desert", {"props"}},
             {"props"}});
    StartCatalogue();
    RegionData* desert = Region("desertRegion", "Desert", "MissionDesert");
    Names expected{"desert", "desert-shared", "scenery-scenes-desert", "terrain", "scenery-lightmap-desert",
                   "region-pictures-desert", "region-scenes-desert", "props"};
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*desert)), expected);
    // Asked for a level, the same list is made anew.
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*desert, desert->NormalLevelsData()[0].get())), expected);
}

// A connection, whether the high variants are already on the device, and the suffix the catalogue
// must then pick. The name becomes part of the test's name.
struct QualityCase {
    const char* name;
    Engine::NetworkReachability network;
    bool highAlreadyCached;
    const char* chosen;
};

class WeaponQualityTest : public CatalogueFixture, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(WeaponQualityTest, AWeaponListsItsBaseItsQualityVariantThenEachPartBundleWithItsDependencies) {
    const QualityCase& c = GetParam();
    // "scopes" depends on "hunter", the weapon's own base bundle, to show that a dependency
    // already listed is not added again.
    ShipAll({{"hunter"},
             {"hunter.high"},
             {"hunter.low"},
             {"scopes", {"optics", "hunter"}, false, {"ScopeA"}},
             {"optics"},
             {"stocks", {}, false, {"StockA", "StockB"}},
             {"gold"},
             {"gold.high"},
             {"gold.low"}});
    StartCatalogue();
    // The high variants are cached before a list is asked for, because the first request settles
    // the quality of a weapon.
    if (c.highAlreadyCached) CacheNow({"hunter.high", "gold.high"});
    Engine::Application::set_internetReachability(c.network);
    WeaponDatas::WeaponData* hunter = Weapon("Hunter");
    // Parts are given as asset names, and the catalogue finds the bundle holding each one. StockA
    // and StockB share "stocks", so that bundle is listed once.
    facts->parts["Hunter"] = {"ScopeA", "StockA", "StockB"};
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(hunter)),
              (Names{"hunter", std::string("hunter") + c.chosen, "scopes", "optics", "stocks"}));
    // A bullet skin has no parts.
    WeaponDatas::BulletSkinData* skin = Skin("Gold");
    // The skin follows the same quality rule as the weapon: "gold" and then "gold.high" or
    // "gold.low".
    EXPECT_EQ(NamesOf(catalogue->GetBulletSkinBundles(skin)), (Names{"gold", std::string("gold") + c.chosen}));
}

// The high variant is chosen on a local network, or on any connection once it is cached; otherwise
// the low one is. The lambda at the end names the cases, and gtest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(
    ByNetwork, WeaponQualityTest,
    ::testing::Values(QualityCase{"LocalNetwork", Engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, ".high"},
                      QualityCase{"MobileData", Engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, ".low"},
                      QualityCase{"MobileDataHighCached", Engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, ".high"},
                      QualityCase{"NoNetwork", Engine::NetworkReachability::NotReachable, false, ".low"},
                      QualityCase{"NoNetworkHighCached", Engine::NetworkReachability::NotReachable, true, ".high"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundlesCatalogueTest, AWeaponsPartBundlesComeFromTheTemplatesItsDefinitionAuthors) {
    ShipAll({{"marksman"}, {"marksman.low"}, {"scopes", {"optics"}, false, {"ScopeA"}}, {"optics"},
             {"scopes-gold", {}, false, {"ScopeGold"}}});
    StartCatalogue();
    catalogue->SetWeaponFacts(nullptr);  // the definition's own parts, not the settable stand-in
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    // The base scope, a muzzle no bundle holds (it ships with the app), and an upgrade's gold scope.
    Put("Marksman", "WeaponDatas.WeaponData", R"({"_uniqueId": "marksman",
        "_baseParams": {"_partPrefabs": [{"_name": "Scope", "_prefabName": "ScopeA"}, {"_name": "Muzzle", "_prefabName": "MuzzleA"}]},
        "_partsUpgrades": [{"_name": "Scope", "_uniqueId": "_scope", "_upgrades": [{"_level": 1, "_prefabName": "ScopeGold"}]},
                           {"_name": "Muzzle", "_uniqueId": "_muzzle", "_upgrades": [{"_level": 1}]}]})");
    auto* marksman = Engine::Resources::Load<WeaponDatas::WeaponData>("Marksman");
    ASSERT_NE(marksman, nullptr);
    // No network and no cached high variant gives "marksman.low". ScopeA brings "scopes" with its
    // dependency "optics", and the upgrade's ScopeGold brings "scopes-gold" after them. MuzzleA
    // and the upgrade without a prefab name add nothing.
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(marksman)),
              (Names{"marksman", "marksman.low", "scopes", "optics", "scopes-gold"}));
}

TEST_F(BundlesCatalogueTest, TheQualityChosenFirstStaysForTheRunWhenTheConnectionChanges) {
    // Both qualities are shipped for both weapons, so the suffix listed can come only from the
    // choice and not from a variant being absent.
    ShipAll({{"first"}, {"first.high"}, {"first.low"}, {"second"}, {"second.high"}, {"second.low"}});
    StartCatalogue();
    WeaponDatas::WeaponData* first = Weapon("First");
    WeaponDatas::WeaponData* second = Weapon("Second");
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(first)), (Names{"first", "first.high"}));
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The mobile connection would now favour ".low", but this weapon was settled as high on the
    // local network.
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(first)), (Names{"first", "first.high"}));
    // The choice belongs to each weapon: the second one is asked about for the first time on
    // mobile data and gets ".low".
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(second)), (Names{"second", "second.low"}));
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // It works the other way too: returning to the local network does not raise a weapon already
    // settled as low.
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(second)), (Names{"second", "second.low"}));
}

TEST_F(BundlesCatalogueTest, OtherKindsNameTheirBundlesAsTheirTablesSay) {
    ShipAll({{"missioncity"}, {"scenery-scenes-missioncity"}, {"scenery-lightmap-missioncity"},
             {"tournament-missioncity-scenes"}, {"ScenerySharedScenes"}, {"SharedScenecityMissionSceneryMissionCity"},
             {"ModBundle"}});
    StartCatalogue();
    SceneryData* city = Scenery("MissionCity");
    RegionData* region = Region("city", "City", "MissionCity");
    LevelData* level = region->NormalLevelsData()[0].get();
    // A scenery's names come from its scene name in lower case: "MissionCity" gives "missioncity",
    // bare and then behind the two prefixes.
    EXPECT_EQ(NamesOf(catalogue->GetSceneryBundles(city)),
              (Names{"missioncity", "scenery-scenes-missioncity", "scenery-lightmap-missioncity"}));
    // A tournament needs everything the scenery needs, followed by one scenes bundle of its own.
    EXPECT_EQ(NamesOf(catalogue->GetTournamentBundles(city)),
              (Names{"missioncity", "scenery-scenes-missioncity", "scenery-lightmap-missioncity", "tournament-missioncity-scenes"}));
    EXPECT_EQ(NamesOf(catalogue->GetScenerySharedScenesBundles()), (Names{"ScenerySharedScenes"}));
    // The name joins the level's mission scene "cityMission" and the scenery's scene "MissionCity"
    // with fixed words between them, and unlike the scenery names it keeps upper and lower case.
    EXPECT_EQ(NamesOf(catalogue->GetScenerySecondaryScenesBundles(*level, city)), (Names{"SharedScenecityMissionSceneryMissionCity"}));
    EXPECT_EQ(NamesOf(catalogue->GetModBundles()), (Names{"ModBundle"}));
    // A null weapon or skin gives an empty list, so callers may pass one on.
    EXPECT_TRUE(catalogue->GetWeaponBundles(nullptr).empty());
    EXPECT_TRUE(catalogue->GetBulletSkinBundles(nullptr).empty());

    // These names are a prefix followed by the argument with its case unchanged, so "Hunter" does
    // not become "hunter" here.
    EXPECT_EQ(BundleNames::WeaponTexture("Hunter"), "weapon-texture-Hunter");
    EXPECT_EQ(BundleNames::ImageLockedTexture("city_locked"), "region-image-locked-city_locked");
    EXPECT_EQ(BundleNames::PopupBundle("Sale"), "popup-bundle-Sale");
    EXPECT_EQ(BundleNames::AudioClipsBundle("Menu"), "audio-clip-bundle-Menu");
    EXPECT_EQ(BundleNames::FontBundle("Bold"), "font-bundle-Bold");
}

TEST_F(BundlesCatalogueTest, ANameTheManifestLacksIsSkippedWithoutAnErrorAndTheRestOfTheListWorks) {
    ShipAll({{"city"}, {"scenery-scenes-city"}, {"scenery-lightmap-city"}, {"region-pictures-city"},
             {"hunter"}, {"scopes", {}, false, {"ScopeA"}}});
    StartCatalogue();
    // The region lacks its scenes bundle, the weapon its quality variant and one part's bundle.
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    Names cityNames{"city", "scenery-scenes-city", "scenery-lightmap-city", "region-pictures-city"};
    // Two different levels are asked for so that the list is built twice and the absent name is
    // met each time.
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*city, city->NormalLevelsData()[0].get())), cityNames);
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*city, city->NormalLevelsData()[1].get())), cityNames);
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    WeaponDatas::WeaponData* hunter = Weapon("Hunter");
    facts->parts["Hunter"] = {"ScopeA", "BarrelZ"};
    // On the local network the quality would be "hunter.high", which is not shipped, and no bundle
    // holds BarrelZ. Both drop out and "scopes" still follows.
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(hunter)), (Names{"hunter", "scopes"}));
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 0);
    // Skipping must be silent at warning level too, not just free of errors.
    for (const char* skipped : {"region-scenes-city", "hunter.high", "BarrelZ"})
        EXPECT_FALSE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Warning, skipped)) << skipped;
    // The bundles that exist still load.
    EXPECT_FALSE(catalogue->RequestRegion(*city, nullptr));
    ASSERT_TRUE(Pump([&] { return catalogue->IsRegionReady(*city, nullptr); }));
}

TEST_F(BundlesCatalogueTest, ANameThatCanNeverBeABundlesOrADependencyTheManifestLacksIsOneErrorLineEach) {
    ShipAll({{"city", {"gone-dependency"}}, {"scenery-scenes-city"}, {"scenery-lightmap-city"}, {"region-pictures-city"},
             {"region-scenes-city"}});
    StartCatalogue();
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    // An unknown dependency is an error, unlike an absent name in a region's own list, because
    // here the manifest contradicts itself.
    TestSupport::ExpectError("Bundles: dependency of \"city\": no bundle \"gone-dependency\" in the manifest");
    Names cityNames{"city", "scenery-scenes-city", "scenery-lightmap-city", "region-pictures-city", "region-scenes-city"};
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*city, nullptr)), cityNames);
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*city, city->NormalLevelsData()[0].get())), cityNames);

    // A title that is not a plain file name makes five names no manifest can hold.
    RegionData* broken = Region("brokenRegion", "Sea/Port", "MissionSea");
    TestSupport::ExpectError("Bundles: region \"brokenRegion\": \"sea/port\" is not a bundle name");
    TestSupport::ExpectError("-sea/port\" is not a bundle name");  // the four prefixed names
    EXPECT_TRUE(catalogue->GetRegionBundles(*broken, broken->NormalLevelsData()[0].get()).empty());
    EXPECT_TRUE(catalogue->GetRegionBundles(*broken, broken->NormalLevelsData()[1].get()).empty());
    // Each bad name was reported once, however often the lists were asked for.
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 6);
}

TEST_F(BundlesCatalogueTest, WithoutAManifestEveryOperationRefusesAndNoListIsKept) {
    ShipAll({{"hunter"}, {"hunter.low"}, {"city"}, {"ModBundle"}});
    // The catalogue is returned before its manifest has been read, and the checks below run
    // without stepping a frame.
    StartCatalogue(false);
    ASSERT_FALSE(catalogue->HasBundles());
    WeaponDatas::WeaponData* hunter = Weapon("Hunter");
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    EXPECT_FALSE(catalogue->LoadedBundles());
    EXPECT_TRUE(catalogue->GetWeaponBundles(hunter).empty());
    EXPECT_TRUE(catalogue->GetRegionBundles(*city).empty());
    EXPECT_FALSE(catalogue->IsWeaponCached(hunter));
    EXPECT_FALSE(catalogue->RequestWeapon(hunter));
    EXPECT_FALSE(catalogue->IsRegionReady(*city, nullptr));
    EXPECT_FALSE(catalogue->CacheMods());
    // The states name the reason, ErrorNoBundles, so a caller can tell an absent manifest from an
    // ordinary refusal.
    EXPECT_EQ(catalogue->GetModsDownloadState().CurrentStatus, Status::ErrorNoBundles);
    EXPECT_EQ(catalogue->GetWeaponDownloadState(hunter).CurrentStatus, Status::ErrorNoBundles);
    // These two return nothing to check; they must simply come back without a manifest to work
    // from.
    catalogue->UncacheRegion(*city);
    catalogue->DeleteUnusedBundles();

    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return catalogue->HasBundles(); }, 10));
    // The same weapon and region gave empty lists a moment ago. Had those answers been kept, the
    // full lists could not appear now.
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(hunter)), (Names{"hunter", "hunter.low"}));
    EXPECT_EQ(NamesOf(catalogue->GetModBundles()), (Names{"ModBundle"}));
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*city)), (Names{"city"}));
}

TEST_F(BundlesCatalogueTest, TheStartUpSetIsTheManifestsThenTheSelectedRegionsForItsLevelThenTheSelectedWeapons) {
    // "boot" is included with the app and "common" carries the Cache flag. "common" is also a
    // dependency of both the region and the weapon, which tests that it is listed once.
    ShipAll({{"boot", {}, true}, {"common", {}, false, {}, true}, {"city", {"common"}}, {"region-scenes-city"},
             {"hunter", {"common"}}, {"hunter.low"}});
    StartCatalogue();
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    // No selected level and no weapon: the manifest's start-up bundles only.
    EXPECT_EQ(NamesOf(catalogue->GetStarupBundleDownloader().bundles()), (Names{"common"}));

    RegionData* city = Region("cityRegion", "City", "MissionCity");
    Campaign({city, Region("other", "Other", "MissionOther", 2)});
    // The region is selected and unlocked before its level is selected, so the campaign has a
    // playable level when the downloader is built.
    regionList->SetSelected(city);
    city->Unlock();
    regionList->SetSelectedLevel(*city->NormalLevelsData()[0].get());
    hub.selectedWeapon = Weapon("Hunter");
    auto group = catalogue->GetStarupBundleDownloader();
    // "common" keeps its first place from the manifest's part, then come the region's two shipped
    // bundles and the weapon with its low variant. The other region is not selected and adds
    // nothing.
    EXPECT_EQ(NamesOf(group.bundles()), (Names{"common", "city", "region-scenes-city", "hunter", "hunter.low"}));
    EXPECT_TRUE(group.IsValid());
    // The group is requested as one, and is ready once its bundles have been loaded over the
    // following frames.
    group.Request();
    ASSERT_TRUE(Pump([&] { return group.IsReady(); }));
}

TEST_F(BundlesCatalogueTest, ATextureGroupForAMissingBundleIsNotValid) {
    ShipAll({{"weapon-texture-Hunter"}, {"region-image-locked-city_locked"}});
    StartCatalogue();
    BundleDownloaderFactory factory(catalogue);
    RegionData* city = Region("city", "City", "MissionCity");
    EXPECT_TRUE(factory.CreateWeaponTextureDownloader(Weapon("Hunter")).IsValid());
    // The region helper authors the locked image name as "city_locked", which gives the shipped
    // "region-image-locked-city_locked".
    EXPECT_TRUE(factory.CreateImageLockedTextureDownloader(city).IsValid());
    // A null weapon or region still yields a group object that can be asked about, but not a valid
    // one.
    EXPECT_FALSE(factory.CreateWeaponTextureDownloader(nullptr).IsValid());
    EXPECT_FALSE(factory.CreateImageLockedTextureDownloader(nullptr).IsValid());

    // Unlike a null weapon, "Sniper" is a real definition, but the manifest has no texture bundle
    // for it.
    EXPECT_FALSE(factory.CreateWeaponTextureDownloader(Weapon("Sniper")).IsValid());
    auto missing = factory.CreateTextureDownloader(BundleNames::PopupBundle("Sale"));
    EXPECT_FALSE(missing.IsValid());
    // A group without a bundle answers null here, so callers should check IsValid before using the
    // first bundle.
    EXPECT_EQ(missing.FirstBundle(), nullptr);
}

TEST_F(BundlesCatalogueTest, AnAssetNoLoadedBundleHoldsIsAWarningNamingIt) {
    ShipAll({{"shipped", {}, true, {"Marker"}}});
    StartCatalogue();
    // Request returns true when the bundle is ready at once; otherwise frames are pumped until it
    // is. With a bundle loaded, the failed lookup below comes from the asset name and not from an
    // empty catalogue.
    ASSERT_TRUE(catalogue->Request(B("shipped")) || Pump([&] { return S("shipped").IsReady(); }));
    TestSupport::ExpectWarning("Load asset failed:NoSuchAsset");
    EXPECT_EQ(catalogue->LoadAsset<Engine::GameObject>("NoSuchAsset"), nullptr);
}

TEST_F(BundlesCatalogueTest, LevelsAskTheCatalogueThroughItsFaceWhichRefusesOnceTheManagerIsGone) {
    ShipAll({{"city", {}, true}, {"ScenerySharedScenes", {}, true}});
    StartCatalogue();
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    // The levels reach the catalogue through this process-wide setting, not through the fixture's
    // pointer.
    Levels::SetBundleCatalogue(catalogue->LevelsCatalogue());
    // The destructor clears the setting on every way out, including the early return of a failed
    // ASSERT, so the next test does not inherit this catalogue.
    struct Uninstall {
        ~Uninstall() { Levels::SetBundleCatalogue(nullptr); }
    } uninstall;
    EXPECT_FALSE(city->IsReadyLevel(nullptr));
    // Asking whether a level is ready starts nothing, so the request has to be made explicitly.
    city->Request(nullptr);
    ASSERT_TRUE(Pump([&] { return city->IsReadyLevel(nullptr); }));
    EXPECT_EQ(Levels::BundleCatalogue().GetScenerySharedScenesBundles(), (Names{"ScenerySharedScenes"}));
    EXPECT_TRUE(Levels::BundleCatalogue().IsCached({"city", "ScenerySharedScenes"}));

    // The manager is destroyed while its face stays installed, which is the state the remaining
    // checks are about.
    Engine::DestroyImmediate(catalogue->gameObject());
    // Both pointers would now dangle, so they are cleared before anything else can follow them.
    catalogue = nullptr;
    bundles = nullptr;
    // The region was ready just above; the refusal shows that readiness is asked of the manager
    // each time and not remembered.
    EXPECT_FALSE(city->IsReadyLevel(nullptr));
    EXPECT_FALSE(Levels::BundleCatalogue().IsCached({"city"}));
    EXPECT_TRUE(Levels::BundleCatalogue().GetScenerySharedScenesBundles().empty());
}

TEST_F(BundlesCatalogueTest, WeaponsAndSkinsAskTheFaceForTheirOwnBundlesWhichRefusesOnceTheManagerIsGone) {
    // "gold" has no quality variant at all, so the skin must become ready with its base bundle
    // alone.
    ShipAll({{"hunter"}, {"hunter.low"}, {"scopes", {}, false, {"ScopeA"}}, {"gold"}});
    StartCatalogue();
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    WeaponDatas::WeaponData* hunter = Weapon("Hunter");
    facts->parts["Hunter"] = {"ScopeA"};
    WeaponDatas::BulletSkinData* gold = Skin("Gold");
    Levels::SetBundleCatalogue(catalogue->LevelsCatalogue());
    struct Uninstall {
        ~Uninstall() { Levels::SetBundleCatalogue(nullptr); }
    } uninstall;
    // Nothing has been requested yet, so both items start out neither cached nor ready.
    EXPECT_FALSE(hunter->IsCached());
    EXPECT_FALSE(hunter->IsReady());
    EXPECT_FALSE(gold->IsCached());
    EXPECT_FALSE(gold->IsReady());
    // Request starts the loading and returns whether the item is ready at that moment, so the
    // first call gives false and the same call after loading gives true.
    EXPECT_FALSE(hunter->Request()) << "not ready when asked";
    EXPECT_FALSE(gold->Request());
    ASSERT_TRUE(Pump([&] { return hunter->IsReady() && gold->IsReady(); }));
    // The weapon's readiness covers its base, its low variant and the bundle of its one part, so
    // each must have been loaded.
    for (const char* name : {"hunter", "hunter.low", "scopes", "gold"}) EXPECT_TRUE(S(name).IsReady()) << name;
    EXPECT_TRUE(hunter->IsCached());
    EXPECT_TRUE(gold->IsCached());
    EXPECT_TRUE(hunter->Request()) << "ready once loaded";

    Engine::DestroyImmediate(catalogue->gameObject());
    catalogue = nullptr;
    bundles = nullptr;
    // The face is still installed but has no manager behind it, so cached, ready and requested
    // items all answer false.
    EXPECT_FALSE(hunter->IsReady());
    EXPECT_FALSE(hunter->IsCached());
    EXPECT_FALSE(hunter->Request());
    EXPECT_FALSE(gold->IsReady());
    EXPECT_FALSE(gold->Request());
}

// The hub is held by handle: once the object answering it is destroyed (nobody cleared the link), the
// catalogue answers as without a hub and its frames start nothing.
TEST_F(BundlesCatalogueTest, OnceTheHubIsGoneTheCatalogueAnswersAsWithoutAHubAndItsFramesStartNothing) {
    ShipAll({{"common", {}, false, {}, true}, {"city"}, {"hunter"}, {"hunter.low"}, {"ModBundle"}});
    StartCatalogue();
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    Campaign({city});
    regionList->SetSelected(city);
    city->Unlock();
    regionList->SetSelectedLevel(*city->NormalLevelsData()[0].get());
    // A separate hub on the heap is used because the fixture's own lives as long as the test and
    // could not be destroyed halfway.
    auto gone = std::make_unique<RecordingBundlesHub>();
    gone->regions = regionList.get();
    gone->selectedWeapon = Weapon("Hunter");
    catalogue->SetHub(gone.get());
    // The same questions are answered with the hub alive first, so that the changed answers below
    // can be put down to its loss.
    ASSERT_TRUE(catalogue->IsAppValid());
    ASSERT_TRUE(catalogue->CanDownload());
    ASSERT_EQ(NamesOf(catalogue->GetStarupBundleDownloader().bundles()), (Names{"common", "city", "hunter", "hunter.low"}));

    gone.reset();
    EXPECT_FALSE(catalogue->IsAppValid());
    EXPECT_FALSE(catalogue->CanDownload());
    EXPECT_TRUE(catalogue->GetImportantWeapons().empty());
    // The region and weapon parts came from the hub. The manifest's own start-up bundle does not
    // need it and stays listed.
    EXPECT_EQ(NamesOf(catalogue->GetStarupBundleDownloader().bundles()), (Names{"common"}));
    // "ModBundle" is in the manifest, yet mods are not listed without a hub.
    EXPECT_TRUE(catalogue->GetModBundles().empty());
    catalogue->DeleteUnusedBundles();
    catalogue->DoCustomCache();
    EXPECT_TRUE(catalogue->DownloadQueue().empty());
    // A bundle is asked for explicitly and a second of frames is run, which gives a download every
    // chance to start. None may, so there is no web request and nothing is cached.
    catalogue->Cache(B("common"));
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_FALSE(S("common").engineWebRequest) << "a download started without a hub";
    EXPECT_FALSE(S("common").IsCached());
}

}  // namespace
