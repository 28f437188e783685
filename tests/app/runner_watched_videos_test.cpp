// The runner's switch of watched videos, end to end: a script on a save past the tutorial opens the
// packages screen from the hub, goes to the coin tab, watches the screen's video and reads the coins it
// paid in the top bar; without the switch no video is ready and the same script reads nothing more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/runner_process.hpp"
#include "tests/app/runner_saves.hpp"

namespace fs = std::filesystem;

namespace {

using RunnerTest::RunResult;

// The saved player holds 1000 coins; the coin tab's video pays 500, which the top bar counts up to.
constexpr const char* kScript =
    "wait-visible Menus/Windows/HubWindow/MenuRow/Package 30\n"
    "wait 1\n"
    "toggle Menus/Windows/HubWindow/MenuRow/Package on\n"
    "wait-visible Menus/Windows/PackagesWindow/Tabs/TabSoft 10\n"
    "wait 0.5\n"
    "click Menus/Windows/PackagesWindow/Tabs/TabSoft\n"
    "wait 0.5\n"
    "expect-visible Menus/Windows/PackagesWindow/PkgPageSoft\n"
    "expect-text Menus/TopBar/SoftCurrency 1,000\n"
    "click Menus/Windows/PackagesWindow/VideoButton\n"
    "wait 3\n"
    "expect-text Menus/TopBar/SoftCurrency 1,500\n";

class RunnerWatchedVideosTest : public RunnerTest::RunnerSaveTest {
protected:
    RunResult Run(const std::string& player, bool watchedVideos) {
        const fs::path data = dataDir() / player;
        EXPECT_NO_FATAL_FAILURE(WriteCampaignSave(data));
        const fs::path script = dataDir() / "packages_video.txt";
        std::ofstream(script) << kScript;
        std::vector<std::string> arguments{"--data-dir", data.string(), "--script", script.string(), "--seconds", "1"};
        if (watchedVideos) arguments.push_back("--watched-videos");
        return RunnerTest::RunKestrova(arguments);
    }
};

}  // namespace

TEST_F(RunnerWatchedVideosTest, WithVideosWatchedThePackagesVideoOnTheCoinTabShowsFiveHundredMoreCoinsInTheTopBar) {
    const RunResult run = Run("watched", true);
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Has("menus: screen Hub"));
    EXPECT_TRUE(run.Has("script: expect-text Menus/TopBar/SoftCurrency 1,500"));
    EXPECT_TRUE(run.Has("script packages_video.txt: 12 steps, 0 refused presses, 0 failures"));
    EXPECT_EQ(ReadSave(dataDir() / "watched").softCurrency, 1500) << "the coins are the player's";
}

TEST_F(RunnerWatchedVideosTest, WithoutTheSwitchNoVideoIsReadyAndTheCoinsStay) {
    const RunResult run = Run("unwatched", false);
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 2) << "the expectation of 1,500 is an error line";
    EXPECT_TRUE(run.Has("refused Menus/Windows/PackagesWindow/VideoButton: not interactable"));
    EXPECT_TRUE(run.Has("script packages_video.txt: 12 steps, 1 refused presses, 1 failures"));
    EXPECT_EQ(ReadSave(dataDir() / "unwatched").softCurrency, 1000);
}
