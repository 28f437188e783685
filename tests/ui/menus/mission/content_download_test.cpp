// The map window while the selected level's content is not on the device: the download button, the
// download view's bytes and errors, and the start button once the content is cached.
#include <string>

#include "tests/ui/menus/mission/mission_menus_fixture.hpp"

namespace MissionMenusTests {
namespace {

// Hands the map window one scripted downloader through the base fixture's content hook, then
// drives the whole flow by changing that object's fields and stepping frames. The hook must be set
// and the downloader marked uncached before OpenMap, because opening the map is what asks for the
// content. The test then walks one download through progress, two errors and completion, reading
// the widgets after each change.
class ContentDownloadTest : public MissionMenusTest {
protected:
    void SetUp() override {
        MissionMenusTest::SetUp();
        // The region's bundles are cached and the mission weapon's are not: the group is not cached.
        content = [this](const LevelData& level, const WeaponDatas::WeaponData* weapon) {
            // The weapon can be null, which is logged as "none" instead of being dereferenced.
            asked.push_back(level.name() + " " + (weapon ? weapon->UniqueId() : std::string("none")));
            return downloader;
        };
        downloader->cached = false;
        ASSERT_NO_FATAL_FAILURE(OpenMap());
    }
    std::string Status(const std::string& path) { return std::string(Map) + "DownloadStatus/Root/" + path; }

    // One shared object answers every request, so a change made here reaches the window whichever
    // request it kept.
    std::shared_ptr<ScriptedDownloader> downloader = std::make_shared<ScriptedDownloader>();
    std::vector<std::string> asked;
};

TEST_F(ContentDownloadTest, MissingContentShowsTheDownloadButtonAndTheViewFollowsTheDownloadUntilItIsDone) {
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), App::SelectedLevel()->name() + " " + App::MissionWeapon()->UniqueId())
        << "the region's content for the level, then the mission weapon's";
    EXPECT_TRUE(MapVisible("Download"));
    EXPECT_FALSE(MapVisible("Start"));
    EXPECT_NE(MapWindow()->PendingResource(), nullptr);

    int done = 0;
    // Set before the click, so the first state the view can read is already a running download.
    downloader->state = BundlesDownloadState(Status::Downloading, 1536, 4096);
    ASSERT_TRUE(Click(std::string(Map) + "Download"));
    auto doneHook = Menus()->transform()->Find("Windows/MapWindow/DownloadStatus")->gameObject()
                        ->GetComponent<Kestrova::Menus::UIBundleDownloaderStateView>()->OnDownloadDone.Subscribe([&] { ++done; });
    EXPECT_EQ(downloader->caches, 1);
    EXPECT_FALSE(MapButton("Download")->interactable());
    TestSupport::Driver::StepFrames(2);
    // 1536 / 1024 = 1.5 and 4096 / 1024 = 4, with the unit written once, after the total.
    EXPECT_EQ(Text(Status("Progress/Bytes")), "1.50 / 4.0 KB");
    EXPECT_FALSE(Visible(Status("Error")));
    EXPECT_TRUE(Visible(std::string(Map) + "DownloadStatus/Root"));

    downloader->state = BundlesDownloadState(Status::ErrorNoInternetConnection, 1536, 4096);
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(Visible(Status("Progress")));
    EXPECT_TRUE(Visible(Status("Error/NoConnection")));
    EXPECT_FALSE(Visible(Status("Error/Failed")));

    downloader->state = BundlesDownloadState(Status::ErrorDownloadFailed, 1536, 4096);
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(Visible(Status("Error/NoConnection")));
    EXPECT_TRUE(Visible(Status("Error/Failed")));

    // The state still says ErrorDownloadFailed; completion follows from this flag alone, which
    // IsReady, IsCached and Request all return.
    downloader->cached = true;
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(done, 1) << "raised once, then its subscribers are dropped";
    EXPECT_FALSE(Visible(std::string(Map) + "DownloadStatus/Root"));
    EXPECT_TRUE(MapVisible("Start"));
    EXPECT_FALSE(MapVisible("Download"));
    EXPECT_EQ(MapWindow()->PendingResource(), nullptr);
}

}  // namespace
}  // namespace MissionMenusTests
