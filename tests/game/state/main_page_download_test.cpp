#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/application.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/state/bundles/bundles.hpp"
#include "tests/game/state/startup_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace StartupTest;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The start-up download when what it gets cannot be kept: a refused file, a cache folder that cannot be
// made.
class MainPageDownloadTest : public StartupFixture {
protected:
    static int ErrorLinesNaming(const std::string& text) {
        int n = 0;
        for (const auto& e : TestSupport::LogCapture::Get().entries())
            if (e.type == Engine::LogType::Error && e.message.find(text) != std::string::npos) ++n;
        return n;
    }
};

// The CRC-32 check refuses the file: the page stops at the download with its failure popup, nothing is
// kept, and once the server's file is mended the player's retry downloads it and the page goes on.
TEST_F(MainPageDownloadTest, AServedBundleWithOneByteFlippedStopsAtTheDownloadAndTheRetryGetsTheMendedFile) {
    const std::string good = ShippedServerBundle("Weapons");
    ASSERT_FALSE(good.empty());
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x01);
    std::atomic<bool> mended{false};
    // Declared after what its route reads, so it stops first.
    TestSupport::LoopbackHttpServer bundleServer;
    bundleServer.Route("GET", ".*/Weapons",
                       [&](const TestSupport::LoopbackRequest&) { return BundleReply(mended ? good : flipped); });
    bundleServer.Start();

    StartReturningPlayerServedBy(bundleServer.Url("/"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(PumpInRealTime([&] { return Visible("Page/Popup"); }));
    EXPECT_EQ(page->CurrentStep(), 4);
    EXPECT_FALSE(Entered(5));
    EXPECT_EQ(Text("Page/Popup/Text"), Engine::Localization::Get("StartDownloadError"));
    ASSERT_EQ(analytics->Count("DownloadError"), 1);
    EXPECT_EQ(analytics->Events().back().parameters.at("Status"), "ErrorDownloadFailed");

    ::Bundles* bundles = App::Bundles();
    ASSERT_NE(bundles, nullptr);
    const HVFramework::Core::AssetBundles::Bundle* weapons = bundles->GetBundle("Weapons");
    ASSERT_NE(weapons, nullptr);
    EXPECT_FALSE(bundles->IsCached(weapons));
    EXPECT_FALSE(bundles->HasDownloadedBundle("Weapons"));

    // Mended between two tries of the manager, so no refused answer is still on its way.
    ASSERT_TRUE(PumpInRealTime([&] { return !(*bundles)[weapons].engineWebRequest; }));
    mended = true;
    ASSERT_TRUE(Click("Page/Popup/Retry"));
    ASSERT_TRUE(PumpInRealTime([&] { return HandedOver(); }));
    EXPECT_TRUE(bundles->IsCached(weapons));
    const fs::path cached = fs::path(bundles->CachePath()) / ::Bundles::BundleCode(*weapons) / "bundle.zip";
    EXPECT_EQ(ReadFile(cached), good);
    EXPECT_EQ(analytics->Count("DownloadError"), 1);
}

// A file where the bundle cache folder should be: one error line naming it per start, the returning
// player's start-up download fails with the popup instead of waiting for ever, and a new player still
// plays the first mission from the bundles shipped with the app.
TEST_F(MainPageDownloadTest, AFileWhereTheCacheFolderShouldBeIsOneErrorThePopupAndTheShippedMissionStillPlays) {
    auto blockCacheFolder = [] {
        const fs::path folder = fs::path(Engine::Application::temporaryCachePath()) / "BundleCache";
        fs::create_directories(folder.parent_path());
        std::ofstream(folder) << "not a folder";
        return folder.string();
    };
    const std::string folder = blockCacheFolder();
    TestSupport::ExpectError("cannot make the content cache folder " + folder + ": ");

    PlayFirstRunPastTutorial();
    ASSERT_NE(OpenStartScene(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return Visible("Page/Popup"); }, 60.0f));
    EXPECT_EQ(page->CurrentStep(), 4);
    EXPECT_EQ(Text("Page/Popup/Text"), Engine::Localization::Get("StartDownloadError"));
    ASSERT_EQ(analytics->Count("DownloadError"), 1);
    EXPECT_EQ(analytics->Events().back().parameters.at("Status"), "ErrorDownloadFailed");
    EXPECT_EQ(ErrorLinesNaming(folder), 1);

    FreshDevice();
    ASSERT_EQ(blockCacheFolder(), folder);
    ASSERT_NE(OpenStartScene(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return HandedOver(); }, 60.0f));
    ASSERT_TRUE(App::User()->TutorialBlockMenuAccess());
    // The relaunched engine's scene notices no longer reach the fixture's recorder: the active scene tells.
    ASSERT_TRUE(WaitFor([] { return Engine::SceneManager::GetActiveScene().name() == "MissionCity"; }, 20.0f));
    EXPECT_EQ(App::CurrentLevel(), App::User()->Regions().At(0)->NormalLevels()->Top());
    EXPECT_EQ(ErrorLinesNaming(folder), 2);
}

}  // namespace
