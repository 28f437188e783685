#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "tests/game/state/bundles_catalogue_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace CatalogueTest;

struct IdleCase {
    const char* name;
    Engine::NetworkReachability network;
    bool backgroundCachingRuns;  // in the menus on a local network the idle pass looks for work
};

class BundlesIdleFrameTest : public CatalogueFixture, public ::testing::WithParamInterface<IdleCase> {};

// A frame of the runner in the menus once everything it wanted is here: the hub up, the manifest set,
// nothing queued, and the loading page's and the levels' questions asked every frame. None of it
// touches the file system, before or after the idle countdown runs out.
TEST_P(BundlesIdleFrameTest, AnIdleFrameWithTheHubUpAndNothingQueuedMakesNoFileSystemCall) {
    const IdleCase& c = GetParam();
    const std::vector<std::string> city{"city", "scenery-scenes-city", "scenery-lightmap-city", "region-pictures-city",
                                        "region-scenes-city"};
    std::vector<Shipped> shipped{{"Core", {}, true, {}, true}, {"hunter"}, {"hunter.low"}, {"hunter.high"}};
    for (const std::string& name : city) shipped.push_back({name});
    ShipAll(shipped);
    Settings({{"AutoCacheEnabled", true}});
    StartCatalogue();
    RegionData* region = Region("cityRegion", "City", "MissionCity");
    Campaign({region});
    region->Unlock();
    WeaponDatas::WeaponData* hunter = Weapon("Hunter");
    hub.selectedWeapon = hunter;
    Engine::Application::set_internetReachability(c.network);
    std::vector<std::string> everything = city;
    everything.insert(everything.end(), {"hunter", "hunter.low", "hunter.high"});
    CacheNow(everything);
    if (c.backgroundCachingRuns) {
        TestSupport::ExpectLog(Engine::LogType::Log, "allregionCached");
        TestSupport::ExpectLog(Engine::LogType::Log, "allWeaponCached");
    }

    auto startup = catalogue->GetStarupBundleDownloader();
    std::shared_ptr<Levels::IBundleCatalogue> levels = catalogue->LevelsCatalogue();
    LevelData* level = region->NormalLevelsData()[0].get();
    ASSERT_TRUE(Pump([&] { return catalogue->DownloadQueue().empty() && catalogue->LoadingList().empty(); }));

    const std::uint64_t before = catalogue->ContentCache()->fileSystemCalls();
    for (int frame = 0; frame < 600; ++frame) {  // 10 s: past the 5 s idle countdown
        Engine::Step(TestSupport::Driver::kFrame);
        EXPECT_TRUE(startup.IsCached());
        startup.downloadState();
        levels->IsRegionReady(*region, level);
        EXPECT_TRUE(levels->IsWeaponCached(*hunter));
        EXPECT_TRUE(catalogue->IsRegionCached(*region));
    }
    EXPECT_LT(catalogue->IdleCountdown(), 0.0f);
    EXPECT_EQ(catalogue->AllRegionsCached(), c.backgroundCachingRuns);
    EXPECT_TRUE(catalogue->DownloadQueue().empty());
    EXPECT_EQ(catalogue->ContentCache()->fileSystemCalls(), before) << "an idle frame touched the file system";
}

INSTANTIATE_TEST_SUITE_P(
    ByNetwork, BundlesIdleFrameTest,
    ::testing::Values(IdleCase{"Offline", Engine::NetworkReachability::NotReachable, false},
                      IdleCase{"LocalNetwork", Engine::NetworkReachability::ReachableViaLocalAreaNetwork, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
