// A tournament week played by the runner against the tournament server stand-in: the first start of the
// week registers the player, plays two scoring runs through the touch path, each synced with its own
// index, and opens the ranking; a start in the next week (the same data folder, a device clock seven
// days on) finds the prize of the week that ended.
//
// The stand-in runs in this process under a fake platform clock of the test's own: its weeks roll on
// that clock, so the test moves it with the runner's --clock-start, and its record is read directly.
// The runner's online frames keep to the wall clock, so the content copy shortens the runs to 10 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/system/time_span.hpp"
#include "tests/app/runner_process.hpp"
#include "tests/app/runner_saves.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/tournament_server_stand_in.hpp"

namespace fs = std::filesystem;

namespace {

using RunnerTest::RunResult;
using TestSupport::LoopbackRequest;
using TestSupport::TournamentServerStandIn;

// The shipped configuration's weeks: from Monday 2018-09-03 UTC, seven days each.
const System::DateTime kFirstWeekStart(2018, 9, 3, 0, 0, 0, System::DateTimeKind::Utc);
constexpr int32_t kWeekSeconds = 604800;
// A Tuesday, and the Tuesday after.
const System::DateTime kWeekPlayed(2026, 12, 29, 10, 0, 0, System::DateTimeKind::Utc);
const System::DateTime kWeekAfter(2027, 1, 5, 10, 0, 0, System::DateTimeKind::Utc);

class RunnerTournamentWeekTest : public RunnerTest::RunnerSaveTest {
protected:
    RunResult Play(const System::DateTime& clockStart, const char* clockStartText, const char* script) {
        clock_.clock().SetUtcNowTicks(clockStart.Ticks());
        return RunnerTest::RunKestrova({"--online", "--tournaments", "--tournament-server", server_->BaseUrl(),
                                        "--clock-start", clockStartText, "--content", content_.string(),
                                        "--data-dir", data_.string(), "--seconds", "1", "--script",
                                        std::string(KESTROVA_RUNNER_FIXTURES) + "/" + script});
    }

    // The requests from `from` on whose path, past the player's id, is `tail` ("" for the player itself).
    std::vector<LoopbackRequest> RequestsTo(const std::string& method, const std::string& tail, size_t from = 0) const {
        std::vector<LoopbackRequest> found;
        const std::vector<LoopbackRequest> all = server_->Requests();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].method == method && all[i].path == "/players/" + playerId_ + tail) found.push_back(all[i]);
        return found;
    }

    // Where in the record the first request `method` on `tail` stands (the record's size when none).
    size_t IndexOf(const std::string& method, const std::string& tail, size_t from = 0) const {
        const std::vector<LoopbackRequest> all = server_->Requests();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].method == method && all[i].path == "/players/" + playerId_ + tail) return i;
        return all.size();
    }

    TestSupport::ScopedFakeClock clock_;
    std::unique_ptr<TournamentServerStandIn> server_;
    fs::path data_;
    fs::path content_;
    std::string playerId_;
};

// The run played its script through without a refused press, a failed step or an error line.
void ExpectAScriptedRunnerRun(const RunResult& run, const std::string& script) {
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Has("script " + script + ": ")) << "the script did not run";
    EXPECT_TRUE(run.Has(", 0 refused presses, 0 failures"));
    EXPECT_TRUE(run.Has("; 0 error lines"));
}

}  // namespace

TEST_F(RunnerTournamentWeekTest, AWeekRegistersSyncsTwoRunsByIndexFetchesTheRankingAndTheNextWeekFetchesThePrize) {
    clock_.clock().SetUtcNowTicks(kWeekPlayed.Ticks());
    server_ = std::make_unique<TournamentServerStandIn>(kFirstWeekStart, kWeekSeconds);
    server_->AddRival("rival-1", "Rival", 1);
    server_->Start();
    const int32_t week = server_->CurrentWeek();
    data_ = dataDir() / "player";
    ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data_));
    content_ = RunnerTest::ContentWithTournamentRunSeconds(dataDir() / "content", 10);

    const RunResult first = Play(kWeekPlayed, "2026-12-29T10:00:00Z", "tournament_week_first.txt");
    {
        SCOPED_TRACE(first.output);
        ExpectAScriptedRunnerRun(first, "tournament_week_first.txt");
        EXPECT_TRUE(first.Has("menus: screen TournamentMenu"));
        EXPECT_TRUE(first.Has("outcome: won (1 shots, 1 kills"));
        EXPECT_TRUE(first.Has("\"FailMessage\":\"TimeOver\""));
    }
    const std::vector<LoopbackRequest> record = server_->Requests();
    ASSERT_FALSE(record.empty()) << "the runner never reached the server";
    // The first request is the registration, under the player's id.
    ASSERT_EQ(record.front().method, "POST");
    ASSERT_EQ(record.front().path.rfind("/players/", 0), 0u) << record.front().path;
    playerId_ = record.front().path.substr(std::string("/players/").size());
    ASSERT_FALSE(playerId_.empty());
    EXPECT_EQ(nlohmann::json::parse(record.front().body)["player"]["id"], playerId_);

    // Two uploads, at indexes 0 and 1, each of the points its run scored; the server kept both.
    const std::vector<LoopbackRequest> scores = RequestsTo("POST", "/score");
    ASSERT_EQ(scores.size(), 2u);
    int32_t points = 0;
    for (size_t i = 0; i < scores.size(); ++i) {
        const nlohmann::json score = nlohmann::json::parse(scores[i].body)["score"];
        EXPECT_EQ(score["index"], static_cast<int>(i));
        EXPECT_GT(score["delta"].get<int32_t>(), 0) << "run " << i + 1 << " scored its kill";
        points += score["delta"].get<int32_t>();
    }
    const std::optional<TournamentServerStandIn::Player> player = server_->FindPlayer(playerId_);
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->score, points);
    EXPECT_EQ(player->lastScoreIndex, 1);
    EXPECT_EQ(server_->PositionOf(playerId_), 1) << "ahead of the rival's single point";

    // Registration, then the uploads in their order, then the ranking's fetch after both.
    const size_t firstScore = IndexOf("POST", "/score");
    const size_t ranking = IndexOf("GET", "/rank");
    EXPECT_LT(0u, firstScore);
    EXPECT_LT(IndexOf("POST", "/score", firstScore + 1), ranking);
    EXPECT_LT(ranking, record.size()) << "the ranking was not fetched";
    EXPECT_FALSE(server_->PendingPrize(playerId_).has_value()) << "no prize while the week runs";
    EXPECT_EQ(server_->CurrentWeek(), week);

    // A week later on both clocks: the week rolls and the tournament screen fetches its prize.
    const size_t nextWeekFrom = server_->Requests().size();
    const RunResult next = Play(kWeekAfter, "2027-01-05T10:00:00Z", "tournament_week_next.txt");
    {
        SCOPED_TRACE(next.output);
        ExpectAScriptedRunnerRun(next, "tournament_week_next.txt");
        EXPECT_TRUE(next.Has("hub: saved game loaded"));
    }
    EXPECT_EQ(server_->CurrentWeek(), week + 1);
    EXPECT_FALSE(RequestsTo("GET", "/prize", nextWeekFrom).empty()) << "the prize was not fetched";
    const std::optional<TournamentServerStandIn::Prize> prize = server_->PendingPrize(playerId_);
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(prize->rank, 1);
    EXPECT_TRUE(RequestsTo("DELETE", "/prize/" + prize->id, nextWeekFrom).empty())
        << "the prize popup shows nothing, so nothing collects the prize";
    EXPECT_TRUE(RequestsTo("POST", "/score", nextWeekFrom).empty());
    ASSERT_TRUE(server_->FindPlayer(playerId_).has_value());
    EXPECT_EQ(server_->FindPlayer(playerId_)->score, 0) << "the new week starts from nothing";
}

// The developer switch alone opens the tournament screen: without it the shipped game's beta dialog
// stands in its place and the mission modes stay. Offline, as neither needs the server.
TEST_F(RunnerTournamentWeekTest, OnlyTheDeveloperSwitchOpensTheTournamentScreen) {
    struct Case {
        const char* name;
        bool tournaments;
        const char* expectations;
    };
    const Case cases[] = {
        {"switched-on", true,
         "expect-visible Menus/Windows/TournamentMenuWindow\n"
         "expect-hidden Menus/Popups/DialogPopup\n"},
        {"shipped", false,
         "expect-hidden Menus/Windows/TournamentMenuWindow\n"
         "expect-visible Menus/Popups/DialogPopup\n"
         "expect-text Menus/Popups/DialogPopup/Panel/Title Coming soon\n"
         "expect-visible Menus/Windows/MissionModesWindow\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dataDir() / c.name;
        ASSERT_NO_FATAL_FAILURE(WriteCampaignSave(data));
        const fs::path script = dataDir() / (std::string(c.name) + ".txt");
        std::ofstream(script) << "wait-visible Menus/Windows/HubWindow/MenuRow/Mission 30\n"
                                 "wait 1\n"
                                 "toggle Menus/Windows/HubWindow/MenuRow/Mission on\n"
                                 "wait-visible Menus/Windows/MissionModesWindow/WorldMission 10\n"
                                 "wait 0.5\n"
                                 "click Menus/Windows/MissionModesWindow/WorldMission\n"
                                 "wait 1\n"
                              << c.expectations;
        std::vector<std::string> arguments{"--data-dir", data.string(), "--script", script.string(), "--seconds", "1"};
        if (c.tournaments) arguments.push_back("--tournaments");
        const RunResult run = RunnerTest::RunKestrova(arguments);
        SCOPED_TRACE(run.output);
        ExpectAScriptedRunnerRun(run, script.filename().string());
    }
}
