#include <gtest/gtest.h>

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

struct QualityCase {
    const char* name;
    Engine::NetworkReachability network;
    bool highAlreadyCached;
    const char* chosen;
};

class WeaponQualityTest : public CatalogueFixture, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(WeaponQualityTest, AWeaponListsItsBaseItsQualityVariantThenEachPartBundleWithItsDependencies) {
    const QualityCase& c = GetParam();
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
    if (c.highAlreadyCached) CacheNow({"hunter.high", "gold.high"});
    Engine::Application::set_internetReachability(c.network);
    WeaponDatas::WeaponData* hunter = Weapon("Hunter");
    facts->parts["Hunter"] = {"ScopeA", "StockA", "StockB"};
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(hunter)),
              (Names{"hunter", std::string("hunter") + c.chosen, "scopes", "optics", "stocks"}));
    // A bullet skin has no parts.
    WeaponDatas::BulletSkinData* skin = Skin("Gold");
    EXPECT_EQ(NamesOf(catalogue->GetBulletSkinBundles(skin)), (Names{"gold", std::string("gold") + c.chosen}));
}

INSTANTIATE_TEST_SUITE_P(
    ByNetwork, WeaponQualityTest,
    ::testing::Values(QualityCase{"LocalNetwork", Engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, ".high"},
                      QualityCase{"MobileData", Engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, ".low"},
                      QualityCase{"MobileDataHighCached", Engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, ".high"},
                      QualityCase{"NoNetwork", Engine::NetworkReachability::NotReachable, false, ".low"},
                      QualityCase{"NoNetworkHighCached", Engine::NetworkReachability::NotReachable, true, ".high"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundlesCatalogueTest, TheQualityChosenFirstStaysForTheRunWhenTheConnectionChanges) {
    ShipAll({{"first"}, {"first.high"}, {"first.low"}, {"second"}, {"second.high"}, {"second.low"}});
    StartCatalogue();
    WeaponDatas::WeaponData* first = Weapon("First");
    WeaponDatas::WeaponData* second = Weapon("Second");
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(first)), (Names{"first", "first.high"}));
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(first)), (Names{"first", "first.high"}));
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(second)), (Names{"second", "second.low"}));
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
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
    EXPECT_EQ(NamesOf(catalogue->GetSceneryBundles(city)),
              (Names{"missioncity", "scenery-scenes-missioncity", "scenery-lightmap-missioncity"}));
    EXPECT_EQ(NamesOf(catalogue->GetTournamentBundles(city)),
              (Names{"missioncity", "scenery-scenes-missioncity", "scenery-lightmap-missioncity", "tournament-missioncity-scenes"}));
    EXPECT_EQ(NamesOf(catalogue->GetScenerySharedScenesBundles()), (Names{"ScenerySharedScenes"}));
    EXPECT_EQ(NamesOf(catalogue->GetScenerySecondaryScenesBundles(*level, city)), (Names{"SharedScenecityMissionSceneryMissionCity"}));
    EXPECT_EQ(NamesOf(catalogue->GetModBundles()), (Names{"ModBundle"}));
    EXPECT_TRUE(catalogue->GetWeaponBundles(nullptr).empty());
    EXPECT_TRUE(catalogue->GetBulletSkinBundles(nullptr).empty());

    EXPECT_EQ(BundleNames::WeaponTexture("Hunter"), "weapon-texture-Hunter");
    EXPECT_EQ(BundleNames::ImageLockedTexture("city_locked"), "region-image-locked-city_locked");
    EXPECT_EQ(BundleNames::PopupBundle("Sale"), "popup-bundle-Sale");
    EXPECT_EQ(BundleNames::AudioClipsBundle("Menu"), "audio-clip-bundle-Menu");
    EXPECT_EQ(BundleNames::FontBundle("Bold"), "font-bundle-Bold");
}

TEST_F(BundlesCatalogueTest, ANameTheManifestLacksIsOneErrorLineNamingItAndTheRestOfTheListWorks) {
    ShipAll({{"city", {"gone-dependency"}}, {"scenery-scenes-city"}, {"scenery-lightmap-city"}, {"region-pictures-city"},
             {"hunter"}, {"scopes", {}, false, {"ScopeA"}}});
    StartCatalogue();
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    TestSupport::ExpectError("Bundles: region \"cityRegion\": no bundle \"region-scenes-city\" in the manifest");
    TestSupport::ExpectError("Bundles: dependency of \"city\": no bundle \"gone-dependency\" in the manifest");
    Names cityNames{"city", "scenery-scenes-city", "scenery-lightmap-city", "region-pictures-city"};
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*city, city->NormalLevelsData()[0].get())), cityNames);
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*city, city->NormalLevelsData()[1].get())), cityNames);

    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    WeaponDatas::WeaponData* hunter = Weapon("Hunter");
    facts->parts["Hunter"] = {"ScopeA", "BarrelZ"};
    TestSupport::ExpectError("Bundles: weapon \"Hunter\": no bundle \"hunter.high\" in the manifest");
    TestSupport::ExpectError("Bundles: part of weapon \"Hunter\": no bundle \"BarrelZ\" in the manifest");
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(hunter)), (Names{"hunter", "scopes"}));

    // Each missing name was reported once, however often the lists were asked for.
    int errors = 0;
    for (const auto& e : TestSupport::LogCapture::Get().entries())
        if (e.type == Engine::LogType::Error) ++errors;
    EXPECT_EQ(errors, 4);
    // The bundles that exist still load.
    EXPECT_FALSE(catalogue->RequestRegion(*city, nullptr));
    ASSERT_TRUE(Pump([&] { return catalogue->IsRegionReady(*city, nullptr); }));
}

TEST_F(BundlesCatalogueTest, WithoutAManifestEveryOperationRefusesAndNoListIsKept) {
    ShipAll({{"hunter"}, {"hunter.low"}, {"city"}, {"ModBundle"}});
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
    EXPECT_EQ(catalogue->GetModsDownloadState().CurrentStatus, Status::ErrorNoBundles);
    EXPECT_EQ(catalogue->GetWeaponDownloadState(hunter).CurrentStatus, Status::ErrorNoBundles);
    catalogue->UncacheRegion(*city);
    catalogue->DeleteUnusedBundles();

    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return catalogue->HasBundles(); }, 10));
    EXPECT_EQ(NamesOf(catalogue->GetWeaponBundles(hunter)), (Names{"hunter", "hunter.low"}));
    EXPECT_EQ(NamesOf(catalogue->GetModBundles()), (Names{"ModBundle"}));
    TestSupport::ExpectError("no bundle \"scenery-scenes-city\"");
    TestSupport::ExpectError("no bundle \"scenery-lightmap-city\"");
    TestSupport::ExpectError("no bundle \"region-pictures-city\"");
    TestSupport::ExpectError("no bundle \"region-scenes-city\"");
    EXPECT_EQ(NamesOf(catalogue->GetRegionBundles(*city)), (Names{"city"}));
}

TEST_F(BundlesCatalogueTest, TheStartUpSetIsTheManifestsThenTheSelectedRegionsForItsLevelThenTheSelectedWeapons) {
    ShipAll({{"boot", {}, true}, {"common", {}, false, {}, true}, {"city", {"common"}}, {"region-scenes-city"},
             {"hunter", {"common"}}, {"hunter.low"}});
    StartCatalogue();
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    TestSupport::ExpectError("no bundle \"scenery-scenes-city\"");
    TestSupport::ExpectError("no bundle \"scenery-lightmap-city\"");
    TestSupport::ExpectError("no bundle \"region-pictures-city\"");
    // No selected level and no weapon: the manifest's start-up bundles only.
    EXPECT_EQ(NamesOf(catalogue->GetStarupBundleDownloader().bundles()), (Names{"common"}));

    RegionData* city = Region("cityRegion", "City", "MissionCity");
    Campaign({city, Region("other", "Other", "MissionOther", 2)});
    regionList->SetSelected(city);
    city->Unlock();
    regionList->SetSelectedLevel(*city->NormalLevelsData()[0].get());
    hub.selectedWeapon = Weapon("Hunter");
    auto group = catalogue->GetStarupBundleDownloader();
    EXPECT_EQ(NamesOf(group.bundles()), (Names{"common", "city", "region-scenes-city", "hunter", "hunter.low"}));
    EXPECT_TRUE(group.IsValid());
    group.Request();
    ASSERT_TRUE(Pump([&] { return group.IsReady(); }));
}

TEST_F(BundlesCatalogueTest, ATextureGroupForAMissingBundleIsNotValid) {
    ShipAll({{"weapon-texture-Hunter"}, {"region-image-locked-city_locked"}});
    StartCatalogue();
    BundleDownloaderFactory factory(catalogue);
    RegionData* city = Region("city", "City", "MissionCity");
    EXPECT_TRUE(factory.CreateWeaponTextureDownloader(Weapon("Hunter")).IsValid());
    EXPECT_TRUE(factory.CreateImageLockedTextureDownloader(city).IsValid());
    EXPECT_FALSE(factory.CreateWeaponTextureDownloader(nullptr).IsValid());
    EXPECT_FALSE(factory.CreateImageLockedTextureDownloader(nullptr).IsValid());

    TestSupport::ExpectError("Bundles: weapon texture \"Sniper\": no bundle \"weapon-texture-Sniper\" in the manifest");
    EXPECT_FALSE(factory.CreateWeaponTextureDownloader(Weapon("Sniper")).IsValid());
    TestSupport::ExpectError("no bundle \"popup-bundle-Sale\" in the manifest");
    auto missing = factory.CreateTextureDownloader(BundleNames::PopupBundle("Sale"));
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.FirstBundle(), nullptr);
}

TEST_F(BundlesCatalogueTest, AnAssetNoLoadedBundleHoldsIsAWarningNamingIt) {
    ShipAll({{"shipped", {}, true, {"Marker"}}});
    StartCatalogue();
    ASSERT_TRUE(catalogue->Request(B("shipped")) || Pump([&] { return S("shipped").IsReady(); }));
    TestSupport::ExpectWarning("Load asset failed:NoSuchAsset");
    EXPECT_EQ(catalogue->LoadAsset<Engine::GameObject>("NoSuchAsset"), nullptr);
}

TEST_F(BundlesCatalogueTest, LevelsAskTheCatalogueThroughItsFaceWhichRefusesOnceTheManagerIsGone) {
    ShipAll({{"city", {}, true}, {"ScenerySharedScenes", {}, true}});
    StartCatalogue();
    TestSupport::ExpectError("no bundle \"scenery-scenes-city\"");
    TestSupport::ExpectError("no bundle \"scenery-lightmap-city\"");
    TestSupport::ExpectError("no bundle \"region-pictures-city\"");
    TestSupport::ExpectError("no bundle \"region-scenes-city\"");
    RegionData* city = Region("cityRegion", "City", "MissionCity");
    Levels::SetBundleCatalogue(catalogue->LevelsCatalogue());
    struct Uninstall {
        ~Uninstall() { Levels::SetBundleCatalogue(nullptr); }
    } uninstall;
    EXPECT_FALSE(city->IsReadyLevel(nullptr));
    city->Request(nullptr);
    ASSERT_TRUE(Pump([&] { return city->IsReadyLevel(nullptr); }));
    EXPECT_EQ(Levels::BundleCatalogue().GetScenerySharedScenesBundles(), (Names{"ScenerySharedScenes"}));
    EXPECT_TRUE(Levels::BundleCatalogue().IsCached({"city", "ScenerySharedScenes"}));

    Engine::DestroyImmediate(catalogue->gameObject());
    catalogue = nullptr;
    bundles = nullptr;
    EXPECT_FALSE(city->IsReadyLevel(nullptr));
    EXPECT_FALSE(Levels::BundleCatalogue().IsCached({"city"}));
    EXPECT_TRUE(Levels::BundleCatalogue().GetScenerySharedScenesBundles().empty());
}

}  // namespace
