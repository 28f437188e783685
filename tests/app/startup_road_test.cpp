// The runner plays the start-up road as a player would, three times in one data folder: a first start
// goes into the first mission; the second start, on the first one's save, goes into the same tutorial
// mission again (the menus stay locked until three first-region missions are won); a third start, on a
// save this test writes with three first-region wins and a rifle, opens the menus at the hub screen.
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

RunResult RunKestrova(const fs::path& data, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> arguments{"--seconds", "15", "--data-dir", data.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunnerTest::RunKestrova(arguments);
}

bool Has(const RunResult& run, const std::string& line) { return run.Has(line); }

class StartupRoadTest : public RunnerTest::RunnerSaveTest {};

}  // namespace

TEST_F(StartupRoadTest, TheRunnerGoesIntoTheTutorialUntilThreeFirstRegionWinsThenOpensTheMenus) {
    const fs::path data = dataDir() / "player";
    fs::create_directories(data);

    const RunResult first = RunKestrova(data);
    SCOPED_TRACE(first.output);
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(Has(first, "scene loaded: Splash"));
    EXPECT_TRUE(Has(first, "scene loaded: Start"));
    EXPECT_TRUE(Has(first, "configuration: built-in defaults"));
    EXPECT_TRUE(Has(first, "hub: new game (first session), energy 30/30, tutorial"));
    EXPECT_TRUE(Has(first, "scene loaded: MissionCity"));
    EXPECT_TRUE(Has(first, "scene loaded: MissionCity1")) << "the scenery brings the level's own mission scene";
    EXPECT_TRUE(Has(first, "scene loaded: UIGameUI"));
    EXPECT_TRUE(Has(first, "mission: Region1Level1 (number 0), energy 30/30"));
    EXPECT_FALSE(Has(first, "menus: screen"));
    // Leaving at the end leaves the game's notifications and the retention series behind.
    EXPECT_TRUE(Has(first, "notification: in 1.00:00:00 \"Daily bonus\" \"Your daily bonus is ready to collect!\" (DailyBonusNotification)"));
    EXPECT_TRUE(Has(first, "notification: in 8.00:00:00 "));
    EXPECT_TRUE(Has(first, "(retention 8)\nnotifications scheduled: "));

    const RunResult second = RunKestrova(data);
    SCOPED_TRACE(second.output);
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(Has(second, "hub: saved game loaded, energy 30/30, tutorial"));
    EXPECT_TRUE(Has(second, "mission: Region1Level1 (number 0)"));
    EXPECT_FALSE(Has(second, "menus: screen"));

    // The test writes the player's next save itself.
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data));

    const RunResult third = RunKestrova(data);
    SCOPED_TRACE(third.output);
    EXPECT_EQ(third.status, 0);
    EXPECT_TRUE(Has(third, "hub: saved game loaded"));
    EXPECT_TRUE(Has(third, "scene loaded: Menus"));
    EXPECT_TRUE(Has(third, "menus: screen Hub"));
    EXPECT_FALSE(Has(third, "mission: "));
}

TEST_F(StartupRoadTest, AScriptedPlayerPastTheTutorialOpensAndClosesTheQuitPopupWithTheBackKey) {
    const fs::path data = dataDir() / "player";
    fs::create_directories(data);
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data));
    const fs::path script = dataDir() / "menus_back.txt";
    {
        std::ofstream out(script);
        out << "wait-visible Menus/Windows/HubWindow 30\n"
               "back\n"
               "wait-visible Menus/Popups/QuitGamePopup 2\n"
               "expect-visible Menus/Windows/HubWindow\n"
               "back\n"
               "wait 1\n"
               "expect-hidden Menus/Popups/QuitGamePopup\n"
               "expect-visible Menus/Windows/HubWindow\n";
    }
    const RunResult run = RunKestrova(data, {"--script", script.string()});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run, "menus: screen Hub"));
    EXPECT_TRUE(Has(run, "script menus_back.txt: 8 steps, 0 refused presses, 0 failures"));
    EXPECT_FALSE(Has(run, "[Error]"));
}

TEST_F(StartupRoadTest, AScriptedPlayerPastTheTutorialPressesTheStoryPinThenStartAndReachesTheMission) {
    const fs::path data = dataDir() / "player";
    fs::create_directories(data);
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data));
    const fs::path script = dataDir() / "menus_story.txt";
    {
        std::ofstream out(script);
        out << "wait-visible Menus/Windows/MissionModesWindow/Story 30\n"
               "wait 1\n"
               "click Menus/Windows/MissionModesWindow/Story\n"
               "wait-visible Menus/Windows/MapWindow/Start 5\n"
               "wait 0.5\n"
               "click Menus/Windows/MapWindow/Start\n"
               "wait 5\n";
    }
    const RunResult run = RunKestrova(data, {"--script", script.string()});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run, "menus: screen Hub"));
    EXPECT_TRUE(Has(run, "script menus_story.txt: 7 steps, 0 refused presses, 0 failures"));
    EXPECT_TRUE(Has(run, "scene loaded: MissionCity4")) << "the first level not yet won";
    EXPECT_TRUE(Has(run, "mission: Region1Level4 (number 3)"));
    EXPECT_FALSE(Has(run, "[Error]"));
}
