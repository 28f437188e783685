/*
 * Checks groups of bundles, the disposal of finished web requests, idle caching and the settings
 * fallback against a running bundle manager. Inputs come first: bundles, settings, content root
 * and expected log lines are in place before the manager starts, because its start-up is what
 * reads or raises them. From then on a test steps frames until a state is reached, as downloads
 * and loads finish over several frames and not inside the call that asks for them. The
 * idle-caching tests build their own manager, since they need a subclass that counts calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/bundles/composite_bundle_downloader.hpp"
#include "framework/bundles/engine_web_request_disposer.hpp"
#include "tests/engine/bundles/bundles_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace BundleTest;
using AB::BundlesDownloadState;
using AB::CompositeBundleDownloader;

class BundlesDownloaderTest : public BundlesFixture {};

TEST_F(BundlesDownloaderTest, AGroupForwardsToTheManagerAndCachingDoesNotRequest) {
    Ship({{"Core", true, true, false, {"CoreAsset"}}, {"W", false, false, false, {"Rifle"}}});
    Start();
    // One name that the manifest does not list makes the whole group invalid, even though W is
    // listed. An empty group is valid, and its first bundle is null, so callers have to check for
    // that.
    CompositeBundleDownloader unknown(bundles, {B("W"), B("NotInTheManifest")});
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_TRUE(CompositeBundleDownloader(bundles, {}).IsValid());
    EXPECT_EQ(CompositeBundleDownloader(bundles, {}).FirstBundle(), nullptr);

    CompositeBundleDownloader group(bundles, bundles->GetBundlesByName({"Core", "W", "w"}, true));
    ASSERT_TRUE(group.IsValid());
    EXPECT_EQ(group.bundles().size(), 2u);  // "w" differs only in case: skipped
    EXPECT_EQ(group.FirstBundle(), B("Core"));
    EXPECT_FALSE(group.IsCached());

    // Caching and requesting are separate: Requested has to stay false both right after this call
    // and once the download is stored, otherwise a background cache would count as a demand for
    // the bundle.
    group.UserCache();
    EXPECT_FALSE(S("W").Requested);
    ASSERT_TRUE(Pump([&] { return group.IsCached(); }));
    EXPECT_FALSE(S("W").Requested);
    // Cached the moment the download is stored; asking for it then waits for that download's own load.
    EXPECT_FALSE(group.Request());
    ASSERT_TRUE(Pump([&] { return S("W").IsReady(); }));
    // Only W is counted here. Core is ready as well, but it came with the app and so stays out of
    // the loaded list.
    EXPECT_EQ(bundles->LoadedList().size(), 1u);
    EXPECT_EQ(group.downloadState().CurrentStatus, BundlesDownloadState::Status::Cached);
    EXPECT_TRUE(group.Request());
    EXPECT_TRUE(group.IsReady());
    // The shipped folder, the settings, and one source per loaded bundle: no bundle was mounted twice.
    EXPECT_EQ(Engine::Content::Sources().size(), 4u);

    // Uncache undoes both halves of the work: W is unloaded and its downloaded copy is gone, so a
    // later request would have to fetch it again.
    group.Uncache();
    EXPECT_FALSE(S("W").IsReady());
    EXPECT_FALSE(bundles->HasDownloadedBundle("W"));
    EXPECT_FALSE(S("W").IsCached());
}

TEST_F(BundlesDownloaderTest, WithoutAManifestAGroupHasNothingToOffer) {
    TestSupport::ExpectWarning("no manifest");
    Start(false);
    TestSupport::Driver::StepFrames(3);
    // The same empty group reads as valid, ready and cached once a manifest is there. Without one,
    // each of those answers turns to no, so "nothing to download" cannot be mistaken for "nothing
    // known yet".
    CompositeBundleDownloader group(bundles, {});
    EXPECT_FALSE(group.IsReady());
    EXPECT_FALSE(group.IsCached());
    EXPECT_FALSE(group.Request());
    BundlesDownloadState s = group.downloadState();
    EXPECT_EQ(s.CurrentStatus, BundlesDownloadState::Status::ErrorNoBundles);
    EXPECT_EQ(s.AvailabSize, 0);
    // The total is 1 and not 0, so available over total gives 0 / 1 = 0, with no division by zero.
    EXPECT_EQ(s.TotalSize, 1);
}

TEST_F(BundlesDownloaderTest, FinishedRequestsAreReleasedAndADestroyedDisposerIsMadeAgain) {
    Ship({{"A", false, false, false, {"AssetA"}}, {"B", false, false, false, {"AssetB"}}});
    Start();
    bundles->Request(B("A"));
    ASSERT_TRUE(Pump([&] { return S("A").IsReady(); }));
    auto* disposer = AB::EngineWebRequestDisposer::Instance();
    ASSERT_NE(disposer, nullptr);
    // The request may still be pending in the frame in which A becomes ready; one more frame lets
    // the disposer empty its list.
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(disposer->Pending().empty());

    // Destroying the object clears the instance at once. The request for B then has to bring a new
    // disposer into being, so the old pointer must not be used after this line.
    Engine::DestroyImmediate(disposer->gameObject());
    EXPECT_EQ(AB::EngineWebRequestDisposer::Instance(), nullptr);
    bundles->Request(B("B"));
    ASSERT_TRUE(Pump([&] { return S("B").IsReady(); }));
    EXPECT_NE(AB::EngineWebRequestDisposer::Instance(), nullptr);
}

// A manager whose background caching is counted.
class CountingBundles : public AB::Bundles {
public:
    int customCaches = 0;
    // Only counts; the base version is not called, so no background download disturbs the timing.
    void DoCustomCache() override { ++customCaches; }
};

class IdleCachingTest : public BundlesFixture {
protected:
    // Steps past the idle countdown that set-up starts (5 s): how often DoCustomCache ran before it ended
    // and after.
    std::pair<int, int> Run(bool allowed) {
        Ship({{"A", false, false, false, {"AssetA"}}});
        Settings({{"AutoCacheEnabled", allowed}});
        // The manager is made by hand so that the counting subclass runs. Its cache path is set
        // before Initialize, which begins the manager's work.
        auto* counting = Engine::GameObject::Create("App")->AddComponent<CountingBundles>();
        counting->SetCachePath(cacheRoot.string());
        counting->Initialize();
        EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return counting->HasBundles(); }, 10));
        // The two spans straddle the 5 s countdown: 4.8 s stops 0.2 s short of it, and another 0.5
        // s reaches 5.3 s. Steps of 0.1 s leave two frames of slack before the countdown ends and
        // about three after.
        TestSupport::Driver::StepSeconds(4.8f, 0.1f);
        int before = counting->customCaches;
        TestSupport::Driver::StepSeconds(0.5f, 0.1f);
        return {before, counting->customCaches};
    }
};

TEST_F(IdleCachingTest, BackgroundCachingStartsOnceTheManagerHasBeenIdleForItsCountdown) {
    auto [before, after] = Run(true);
    EXPECT_EQ(before, 0);
    EXPECT_GT(after, 0);
}

// Runs the same timeline as the test above, which proves that 5.3 s is long enough for caching to
// start. A zero here therefore comes from the setting and not from a wait that was too short.
TEST_F(IdleCachingTest, BackgroundCachingNeverRunsWhenTheSettingsDoNotAllowIt) {
    auto [before, after] = Run(false);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 0);
}

TEST_F(BundlesDownloaderTest, TheShippedContentServesItsBundlesWithoutANetwork) {
    Engine::Application::set_streamingAssetsPath(KESTROVA_CONTENT_DIR);
    // With the network reported as unreachable, whatever becomes ready below must have come from
    // the shipped folder.
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    settings->Clear();  // the shipped settings: no bundle server set
    Start();
    EXPECT_TRUE(S("Core").IsReady());  // shipped and preloaded
    auto* welcome = Engine::Resources::LoadText("CoreWelcome");
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->text(), "Content bundles are working.\n");

    EXPECT_TRUE(S("killcam").IsReady());  // the missions' kill-camera rig, shipped and preloaded
    EXPECT_EQ(bundles->StartupCacheBundles(), (AB::BundleList{B("Core"), B("Weapons"), B("killcam")}));
    // One name goes in and two bundles come out: Weapons is added behind Desert. The whole list is
    // then requested and awaited, not just the bundle that was named.
    AB::BundleList desert = bundles->GetBundlesByName({"Desert"}, true);
    EXPECT_EQ(desert, (AB::BundleList{B("Desert"), B("Weapons")}));
    bundles->Request(desert);
    ASSERT_TRUE(Pump([&] { return bundles->IsReady(desert); }));
    Engine::GameObject* rifle = bundles->LoadAsset<Engine::GameObject>("Rifle01");
    ASSERT_NE(rifle, nullptr);
    EXPECT_NE(rifle->transform()->Find("Scope"), nullptr);
    // The scene is loaded by name only after its group is ready, and a frame is stepped before its
    // objects are looked up.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("BundleDesert"));
    TestSupport::Driver::StepFrames(1);
    EXPECT_NE(Engine::GameObject::Find("Outpost"), nullptr);
}

TEST_F(BundlesDownloaderTest, AMissingSettingsAssetFallsBackToTheBuiltInSettings) {
    Ship({{"A", false, false, false, {"AssetA"}}});
    // Moves the shipped root away after the bundles are laid out and before Start, so the settings
    // cannot be found while the manifest still can. That is why HasBundles is true at the end
    // although three errors were logged.
    Engine::Content::ShippedFolder().set_root((dataDir() / "no_content").string());
    TestSupport::ExpectError("Dont found config !");
    TestSupport::ExpectError("BundlesConfig");
    TestSupport::ExpectError("RemoteConfigData");  // the remote configuration's own settings are gone too
    Start();
    EXPECT_EQ(bundles->Config()->MaxConnection(), 2);
    EXPECT_EQ(bundles->Config()->MaxLoadedBundles(), 30);
    EXPECT_EQ(bundles->Config()->BunldesDirectory(), "/Bundles/");
    EXPECT_FALSE(bundles->ClearWeaponsCache());
    EXPECT_TRUE(bundles->HasBundles());
}

}  // namespace
