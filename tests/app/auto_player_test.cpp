// The runner's automatic player plays the shipped tutorial missions from the splash, each run in its own
// data folder: it wins them by aiming and firing, the report lists every shot, kill and reward, the
// summary and the save agree with the rewards the log lists, a seed repeats a run line for line, and a
// script of player steps plays a mission to its win screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/runner_process.hpp"
#include "tests/app/runner_saves.hpp"

namespace fs = std::filesystem;

namespace {

using RunnerTest::RunResult;

RunResult Play(const fs::path& data, const std::vector<std::string>& extra) {
    std::vector<std::string> arguments{"--data-dir", data.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunnerTest::RunKestrova(arguments);
}

// The captures (the whole match first) of the run's lines that match `pattern`, in order.
std::vector<std::vector<std::string>> Matches(const std::string& output, const std::regex& pattern) {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, pattern)) continue;
        out.emplace_back(m.begin(), m.end());
    }
    return out;
}

// The printed lines, the data folder's path written as "DATA".
std::vector<std::string> Lines(const std::string& output, const fs::path& data) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        for (size_t at; (at = line.find(data.string())) != std::string::npos;) line.replace(at, data.string().size(), "DATA");
        lines.push_back(line);
    }
    return lines;
}

// The captured text of each matching line, joined.
std::string Joined(const std::string& output, const std::regex& pattern) {
    std::string out;
    for (const auto& m : Matches(output, pattern)) out += m[0] + "\n";
    return out;
}

class AutoPlayerTest : public RunnerTest::RunnerSaveTest {};

}  // namespace

TEST_F(AutoPlayerTest, AFreshStartWinsTheThreeTutorialMissionsPayingEachRewardWithoutSpendingEnergy) {
    const fs::path data = dataDir() / "player";
    const RunResult run = Play(data, {"--missions", "3"});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);

    const auto missions = Matches(run.output, std::regex(R"(^mission (\d): level ([^,]+), weapon ([^,]+), energy before (\d+))"));
    ASSERT_EQ(missions.size(), 3u);
    const char* levels[] = {"city_1", "city_2", "city_3"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(missions[i][2], levels[i]);
        EXPECT_EQ(missions[i][4], "30") << "the tutorial's missions spend no energy";
    }
    EXPECT_EQ(Matches(run.output, std::regex(R"(^shot \d+: hit Target( \(head\))? at \d+\.\d m$)")).size(), 3u)
        << "each mission's target falls to an aimed shot";
    const size_t heads = Matches(run.output, std::regex(R"(^shot \d+: hit Target \(head\))")).size();
    EXPECT_GE(heads, 1u) << "the aim goes for the head";
    EXPECT_EQ(Matches(run.output, std::regex(R"(^headshot$)")).size(), heads);
    EXPECT_EQ(Matches(run.output, std::regex(R"(^outcome: won )")).size(), 3u);
    EXPECT_EQ(Matches(run.output, std::regex(R"(^kill camera: started$)")).size(), 3u);
    EXPECT_EQ(Matches(run.output, std::regex(R"(^passed screen: UIWinChooser$)")).size(), 3u);
    EXPECT_FALSE(run.Has("menus: screen")) << "three missions end before the menus open";

    // The summary's soft currency is the new game's 1000 plus every reward the log lists.
    int64_t paid = 0, headshotRewards = 0;
    for (const auto& m : Matches(run.output, std::regex(R"(^reward paid: (\d+) soft \(mission (\d+), headshots (\d+), level-up (\d+)\))"))) {
        paid += std::stoll(m[1]);
        headshotRewards += std::stoll(m[3]);
        EXPECT_EQ(std::stoll(m[1]), std::stoll(m[2]) + std::stoll(m[3]) + std::stoll(m[4]));
        EXPECT_GT(std::stoll(m[2]), 0);
    }
    EXPECT_GT(headshotRewards, 0) << "a headshot pays its reward";
    const auto summary = Matches(run.output, std::regex(R"(^summary: soft currency (\d+), .*energy 30/30, missions won 3, lost 0, fails per level: none, save (\S+)$)"));
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(std::stoll(summary[0][1]), 1000 + paid);
    EXPECT_EQ(summary[0][2], (data / "savegame.bin").string());
    EXPECT_EQ(ReadSave(data).softCurrency, 1000 + paid) << "the save written at the wins holds their rewards";
}

// Past the tutorial the map's next mission asks for a weapon the new profile lacks: the player buys it in
// the arsenal the popup opens on, then plays the map's next two missions, each spending energy.
TEST_F(AutoPlayerTest, AFreshRunOfFiveMissionsBuysTheRequiredWeaponAndPlaysTheMapsNextTwo) {
    const fs::path data = dataDir() / "player";
    const RunResult run = Play(data, {"--missions", "5"});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    const auto missions = Matches(run.output, std::regex(R"(^mission (\d): level ([^,]+), weapon ([^,]+), energy before (\d+))"));
    ASSERT_EQ(missions.size(), 5u);
    const char* levels[] = {"city_1", "city_2", "city_3", "city_4", "city_5"};
    const char* energy[] = {"30", "30", "30", "30", "29"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(missions[i][2], levels[i]);
        EXPECT_EQ(missions[i][4], energy[i]) << "only the missions past the tutorial spend energy";
    }
    EXPECT_TRUE(run.Has("player: the map's start asks for a weapon: to the arsenal"));
    EXPECT_TRUE(run.Has("player: buys the weapon for soft currency"));
    EXPECT_EQ(Matches(run.output, std::regex(R"(^outcome: won )")).size(), 5u);
    // The last reward line's balance after the payment is the summary's and the save's.
    const auto rewards = Matches(run.output, std::regex(R"(^reward paid: .*soft currency (\d+) -> (\d+))"));
    ASSERT_EQ(rewards.size(), 5u);
    const auto summary = Matches(run.output, std::regex(R"(^summary: soft currency (\d+), .*energy 28/30, missions won 5, lost 0)"));
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0][1], rewards.back()[2]);
    EXPECT_EQ(ReadSave(data).softCurrency, std::stoll(summary[0][1]));
}

// Five missions won bring the first region's top normal level to the daily objectives' start: the hub
// rolls the day once it runs on that save, and the sixth mission's win completes the first-win objective
// the save written at the win holds.
TEST_F(AutoPlayerTest, PastTheObjectivesStartLevelTheMenusRollTheDayAndAWinCompletesItsFirstWin) {
    const fs::path data = dataDir() / "player";
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data, 5));
    const RunResult run = Play(data, {"--missions", "1"});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Has("mission 1: level city_6,"));
    const SavedProfile saved = ReadSave(data);
    EXPECT_EQ(saved.dailyObjectives, 10) << "the four fixed objectives and six random ones";
    EXPECT_GE(saved.claimableObjectives, 1) << "the first win of the day";
}

TEST_F(AutoPlayerTest, ASecondRunInTheSameFolderContinuesWithTheNextUnplayedMission) {
    const fs::path data = dataDir() / "player";
    const RunResult first = Play(data, {"--missions", "2"});
    ASSERT_EQ(first.status, 0) << first.output;
    const auto firstSummary = Matches(first.output, std::regex(R"(^summary: soft currency (\d+))"));
    ASSERT_EQ(firstSummary.size(), 1u);

    const RunResult second = Play(data, {"--missions", "1"});
    SCOPED_TRACE(second.output);
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(second.Has("hub: saved game loaded"));
    const auto mission = Matches(second.output, std::regex(R"(^mission 1: level ([^,]+))"));
    ASSERT_EQ(mission.size(), 1u);
    EXPECT_EQ(mission[0][1], "city_3");
    const auto paid = Matches(second.output, std::regex(R"(soft currency (\d+) -> (\d+))"));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0][1], firstSummary[0][1]) << "the second run starts from the first one's currencies";
}

TEST_F(AutoPlayerTest, TwoFreshRunsWithOneSeedPrintTheSameLinesAndAnotherSeedOtherShotsButTheSameOutcomes) {
    const RunResult a = Play(dataDir() / "a", {"--missions", "2", "--seed", "7", "--verbose"});
    const RunResult b = Play(dataDir() / "b", {"--missions", "2", "--seed", "7", "--verbose"});
    const RunResult c = Play(dataDir() / "c", {"--missions", "2", "--seed", "8", "--verbose"});
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    ASSERT_EQ(c.status, 0) << c.output;
    const std::vector<std::string> linesA = Lines(a.output, dataDir() / "a"), linesB = Lines(b.output, dataDir() / "b");
    EXPECT_EQ(linesA, linesB);
    EXPECT_TRUE(a.Has("bus: MissionStart")) << "verbose prints the bus's events";
    EXPECT_TRUE(a.Has("screen: UIBriefing")) << "verbose prints the screen changes";
    // The outcome itself (won, or lost with its key), not its shot counts.
    const std::regex outcome(R"(^(outcome: [^(]*|mission \d: .*))");
    EXPECT_EQ(Joined(a.output, outcome), Joined(c.output, outcome)) << "the seed changes no scripted mission's outcome";
    const std::regex shotsAndTimes(R"(^(shot \d+: .*|played .*))");
    EXPECT_NE(Joined(a.output, shotsAndTimes), Joined(c.output, shotsAndTimes)) << "the seed moves the sway, so the shots and timings";
}

TEST_F(AutoPlayerTest, AScriptOfPlayerStepsZoomsAimsFiresAndWaitsForTheWinScreen) {
    const fs::path data = dataDir() / "player";
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data, 4));
    const fs::path script = dataDir() / "play.txt";
    {
        std::ofstream out(script);
        out << "wait-visible Menus/Windows/MissionModesWindow/Story 30\n"
               "wait 1\n"
               "click Menus/Windows/MissionModesWindow/Story\n"
               "wait-visible Menus/Windows/MapWindow/Start 5\n"
               "wait 0.5\n"
               "click Menus/Windows/MapWindow/Start\n"
               "wait-visible GameUICanvas/GameUI/Briefing/Start 30\n"
               "click GameUICanvas/GameUI/Briefing/Start\n"
               "wait-screen UIHUD 10\n"
               // Precision bullets' explanation is due once its introduction level is behind the player.
               "wait-visible GameUICanvas/Popups/DialogPopup/Panel/Close 10\n"
               "wait 0.6\n"
               "click GameUICanvas/Popups/DialogPopup/Panel/Close\n"
               "zoom 1\n"
               "aim Target\n"
               "fire\n"
               "wait-screen UIWinChooser 30\n";
    }
    // The fully zoomed, swaying view makes the aim seed-dependent: this seed's sway lets the held shot
    // land, as the default seed's does not.
    const RunResult run = Play(data, {"--script", script.string(), "--seconds", "1", "--seed", "3"});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Has("mission 1: level city_5,"));
    EXPECT_TRUE(run.Has("outcome: won (1 shots, 1 kills,"));
    EXPECT_TRUE(run.Has("script play.txt: 16 steps, 0 refused presses, 0 failures"));
}

TEST_F(AutoPlayerTest, PlayerStepsThatCannotServeAreErrorLinesNamingWhy) {
    const fs::path data = dataDir() / "player";
    const fs::path script = dataDir() / "bad.txt";
    {
        std::ofstream out(script);
        out << "zoom lots\n"
               "aim Target\n"
               "wait-screen UIWinChooser 0.5\n";
    }
    // The fully zoomed, swaying view makes the aim seed-dependent: this seed's sway lets the held shot
    // land, as the default seed's does not.
    const RunResult run = Play(data, {"--script", script.string(), "--seconds", "1", "--seed", "3"});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.Has("bad.txt line 1: expected a zoom from 0 to 1, not \"lots\""));
    EXPECT_TRUE(run.Has("bad.txt line 2: the mission is not in play")) << "the briefing still stands";
    EXPECT_TRUE(run.Has("bad.txt line 3: the screen UIWinChooser was not shown within 0.5 s"));
    EXPECT_TRUE(run.Has("script bad.txt: 3 steps, 0 refused presses, 3 failures"));
}

TEST_F(AutoPlayerTest, PastTheTutorialTheMapPicksTheNextMissionsAndEachSpendsItsEnergy) {
    const fs::path data = dataDir() / "player";
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data));
    const RunResult run = Play(data, {"--missions", "2"});
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Has("menus: screen Hub"));
    const auto missions = Matches(run.output, std::regex(R"(^mission (\d): level ([^,]+), weapon ([^,]+), energy before (\d+))"));
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0][2], "city_4");
    EXPECT_EQ(missions[1][2], "city_5");
    EXPECT_EQ(missions[0][4], "30");
    const auto started = Matches(run.output, std::regex(R"(^mission: Region1Level(\d) \(number \d\), energy (\d+)/30$)"));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_LT(std::stoi(started[0][2]), 30) << "a mission outside the tutorial spends energy";
    EXPECT_EQ(missions[1][4], started[0][2]) << "the second starts with what the first left";
    EXPECT_LT(std::stoi(started[1][2]), std::stoi(started[0][2]));
    const auto summary = Matches(run.output, std::regex(R"(^summary: soft currency (\d+), .*energy (\d+)/30, missions won 2, lost 0)"));
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0][2], started[1][2]);
    const SavedProfile saved = ReadSave(data);
    EXPECT_EQ(saved.softCurrency, std::stoll(summary[0][1]));
}

// The fourth mission of a fresh run (the first past the tutorial) and the first of a run from a save whose
// next mission is that one: both lose city_4 on its timer, count the fail, and win its retry.
TEST_F(AutoPlayerTest, ALostMissionShowsItsKeyCountsTheFailAndItsRetryWins) {
    struct Case {
        const char* name;
        bool fromSave;
        std::vector<std::string> arguments;
        size_t lost;  // index of the lost mission among the outcomes
        const char* summary;
    };
    const Case cases[] = {
        {"from a save", true, {"--missions", "2", "--lose", "1"}, 0, "missions won 1, lost 1, fails per level: city_4 1,"},
        {"fresh", false, {"--missions", "5", "--lose", "4"}, 3, "missions won 4, lost 1, fails per level: city_4 1,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dataDir() / c.name;
        if (c.fromSave) {
            ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data));
        }
        const RunResult run = Play(data, c.arguments);
        SCOPED_TRACE(run.output);
        EXPECT_EQ(run.status, 0);
        const auto outcomes = Matches(run.output, std::regex(R"(^outcome: (.*) \((\d+) shots)"));
        ASSERT_EQ(outcomes.size(), c.lost + 2);
        EXPECT_EQ(outcomes[c.lost][1], "lost, key (the timer)");
        EXPECT_EQ(outcomes[c.lost][2], "0") << "the lost mission is lost by not firing";
        EXPECT_EQ(outcomes[c.lost + 1][1], "won");
        EXPECT_TRUE(run.Has("passed screen: UILostMission"));
        EXPECT_EQ(Matches(run.output, std::regex(R"(^mission \d: level city_4,)")).size(), 2u) << "retry plays it again";
        EXPECT_TRUE(run.Has(c.summary));
        EXPECT_EQ(ReadSave(data, "city_4").fails, 1);
    }
}

TEST_F(AutoPlayerTest, ARetryWithoutTheEnergyForItOpensTheMenusAtTheTaskScreen) {
    const fs::path data = dataDir() / "player";
    // Enough for one start of the fourth mission, none left for its retry.
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data, 3, 1));
    const RunResult run = Play(data, {"--missions", "2", "--lose", "1"});
    SCOPED_TRACE(run.output);
    EXPECT_TRUE(run.Has("outcome: lost, key (the timer)"));
    EXPECT_TRUE(run.Has("menus: screen Task, energy 0/30"));
    EXPECT_EQ(Matches(run.output, std::regex(R"(^mission \d: level)")).size(), 1u) << "no mission starts without energy";
    EXPECT_TRUE(run.Has("player: not enough energy for the map's next mission"));
    EXPECT_TRUE(run.Has("[Error] kestrova: 1 of 2 missions played: no mission could be started"));
    EXPECT_EQ(run.status, 2) << "a run that plays fewer missions than asked is no success";
}

TEST_F(AutoPlayerTest, AMissionThatNeverEndsIsGivenUpWithinItsBoundAndFailsTheRun) {
    const fs::path data = dataDir() / "player";
    // The fifth mission has no timer and no attacker: not firing, nothing ever ends it.
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data, 4));
    const RunResult run = Play(data, {"--missions", "1", "--lose", "1"});
    SCOPED_TRACE(run.output);
    EXPECT_TRUE(run.Has("mission 1: level city_5,"));
    EXPECT_TRUE(run.Has("player: 30 s into the mission, holding fire")) << "a long wait shows its progress";
    EXPECT_TRUE(run.Has("player: 270 s into the mission, holding fire"));
    EXPECT_TRUE(run.Has("player: gave up the mission after 300 s without an end"));
    EXPECT_TRUE(run.Has("[Error] kestrova: mission 1 never ended; the run stops here"));
    EXPECT_EQ(run.status, 2);
}

TEST_F(AutoPlayerTest, AMissedTargetFleesToItsEscapeAndIsEitherCaughtOnTheWayOrTheMissionIsLost) {
    // The second mission's target walks its path until it hears a shot, then runs away from the player. A
    // shot into the distance is heard late (its noise travels with the bullet): 12 s at 6 km.
    struct Case {
        const char* name;
        const char* afterTheMiss;  // the script's steps after its first shot, which looks over the target
        const char* expected;      // the outcome line
    };
    const Case cases[] = {
        {"caught", "wait 14\naim Target\nfire\nwait-screen UIWinChooser 30\n", "outcome: won (2 shots, 1 kills,"},
        {"escaped", "wait-screen UILostMission 120\n", "outcome: lost, key TargetEscaped (1 shots, 0 kills,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dataDir() / c.name;
        ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data, 1));
        const fs::path script = dataDir() / (std::string(c.name) + ".txt");
        std::ofstream(script) << "wait-visible GameUICanvas/GameUI/Briefing/Start 60\n"
                                 "click GameUICanvas/GameUI/Briefing/Start\n"
                                 "wait-screen UIHUD 10\n"
                                 "zoom 1\n"
                                 "fire\n"
                              << c.afterTheMiss;
        // The fully zoomed, swaying view makes the aim seed-dependent: this seed's sway lets the held shot
    // land, as the default seed's does not.
    const RunResult run = Play(data, {"--script", script.string(), "--seconds", "1", "--seed", "3"});
        SCOPED_TRACE(run.output);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.Has("mission 1: level city_2,"));
        EXPECT_TRUE(run.Has("shot 1: miss, nothing within 600 m"));
        EXPECT_TRUE(run.Has(c.expected));
        if (std::string(c.name) == "caught") {
            const auto hit = Matches(run.output, std::regex(R"(^shot 2: hit Target( \(head\))? at (\d+\.\d) m$)"));
            ASSERT_EQ(hit.size(), 1u);
            EXPECT_GT(std::stof(hit[0][2]), 63.0f) << "caught on its way out, beyond the walk it started from";
        }
    }
}

TEST_F(AutoPlayerTest, TheMapsRepetitionPinPicksTheRegionsRandomMissionAndThePlayerWinsIt) {
    // The script picks the pin on the map as a person would and starts it; the automatic player plays
    // what loads. The level's win count, not the run's seed, draws the variant and its layout: two seeds
    // play the same barrel mission.
    for (const char* seed : {"1", "5"}) {
        SCOPED_TRACE(seed);
        const fs::path data = dataDir() / (std::string("seed") + seed);
        // One win behind it: the next play draws one of the level's random variants.
        ASSERT_NO_FATAL_FAILURE(WriteRepetitionSave(data, 1));
        const fs::path script = dataDir() / "repetition.txt";
        std::ofstream(script) << "wait-visible Menus/Windows/MissionModesWindow/Story 30\n"
                                 "wait 1\n"
                                 "click Menus/Windows/MissionModesWindow/Story\n"
                                 "wait-visible Menus/Windows/MapWindow/Start 5\n"
                                 "wait 0.5\n"
                                 "click Menus/Windows/MapWindow/Pages/Page1/Content/MultiKill\n"
                                 "wait 0.5\n"
                                 "click Menus/Windows/MapWindow/Start\n"
                                 "wait-screen UIBriefing 30\n";
        const RunResult run = Play(data, {"--script", script.string(), "--missions", "1", "--seed", seed});
        SCOPED_TRACE(run.output);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.Has("script repetition.txt: 9 steps, 0 refused presses, 0 failures"));
        EXPECT_TRUE(run.Has("scene loaded: MissionCityRepA")) << "the barrel variant, a random mission";
        EXPECT_TRUE(run.Has("mission: Region1Repetition (number 0), energy 29/30")) << "it spends its energy";
        EXPECT_TRUE(run.Has("mission 1: level city_repetition, weapon weapon_hunter, energy before 30"));
        EXPECT_EQ(Matches(run.output, std::regex(R"(^shot \d+: hit an object at \d+\.\d m$)")).size(), 1u)
            << "the barrel falls to an aimed shot";
        EXPECT_TRUE(run.Has("reward paid: 60 soft (mission 60, headshots 0, level-up 0), soft currency 1000 -> 1060"));
        EXPECT_TRUE(run.Has("outcome: won (1 shots, 1 kills, 0 headshots)"));
        EXPECT_TRUE(run.Has("summary: soft currency 1060, hard currency 10, experience level 1, energy 29/30, missions won 1, lost 0"));
        EXPECT_EQ(ReadSave(data).softCurrency, 1060);
    }
}
