// A finished tournament run handing its points to the score sync, with the hub's tournament client talking
// to the tournament server stand-in on the loopback as a registered player.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "liveops/tournament/net/tournament_client.hpp"
#include "tests/liveops/tournament/net/tournament_client_fixture.hpp"
#include "tests/liveops/tournament/tournament_run_fixture.hpp"
#include "tests/liveops/tournament/tournament_server_fixture.hpp"
#include "tests/support/tournament_server_stand_in.hpp"

namespace {

using Network::Restful::AbstractTournamentClient;
using TestSupport::LoopbackRequest;

// Adds a loopback server to the run fixture and registers the player with it during SetUp, so each
// test starts with a known player and can inspect the requests its run caused.
class TournamentRunSyncTest : public TournamentRunTests::TournamentRunTest {
protected:
    void SetUp() override {
        TournamentRunTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the code below could use a null manager.
        if (HasFatalFailure()) return;
        server = std::make_unique<TestSupport::TournamentServerStandIn>();
        server->Start();
        ASSERT_NE(manager->Client(), nullptr) << "the hub's template carries the tournament client";
        TournamentTests::PointClientAt(*manager, *manager->Client(), server->BaseUrl(), server->BaseUrl());
        ASSERT_NE(TournamentTests::InstallStandInIdentity(), nullptr);
        // Empty until the callback runs, which keeps an answer of (false, false) apart from no
        // answer yet.
        std::optional<std::pair<bool, bool>> registered;
        manager->RegisterPlayer([&](bool a, bool b) { registered = std::pair(a, b); });
        ASSERT_TRUE(TestSupport::Driver::AwaitReal([&] { return registered.has_value(); }));
        ASSERT_TRUE(server->FindPlayer(Id()).has_value()) << "the player is known to the server before the run";
    }
    void TearDown() override {
        // Null when SetUp stopped before creating it.
        if (server) server->Stop();
        TournamentRunTest::TearDown();
    }

    static std::string Id() { return App::Instance()->UserId(); }
    // Selects uploads by the end of their path, such as "/players/x/score". The length check comes
    // first because the unsigned subtraction would wrap for targets shorter than six characters.
    std::vector<LoopbackRequest> ScoreUploads() const {
        std::vector<LoopbackRequest> found;
        for (const auto& r : server->Requests())
            if (r.target.size() >= 6 && r.target.compare(r.target.size() - 6, 6, "/score") == 0) found.push_back(r);
        return found;
    }

    std::unique_ptr<TestSupport::TournamentServerStandIn> server;
};

TEST_F(TournamentRunSyncTest, TimeRunningOutAtEightyUploadsTheEightyPointsUnderTheFirstIndex) {
    Play();
    // 80 stays below the target of 100, so only the clock can end this run.
    run->Scored(80, 0.0f, true);
    // One second more than the 90 second countdown.
    TestSupport::Driver::StepSeconds(91.0f);
    ASSERT_EQ(WinEvents().size(), 1u);
    EXPECT_TRUE(WinEvents()[0].parameters.empty()) << "no kill camera when the time ran out";
    EXPECT_EQ(FinishedParameter("FailMessage"), "TimeOver");
    EXPECT_EQ(FinishedParameter("Points"), "80");

    ASSERT_TRUE(TestSupport::Driver::AwaitReal([&] { return manager->Player().UnsyncedEarnedPoints() == 0; }))
        << "the upload was answered and the points taken off the unsynced ones";
    const std::vector<LoopbackRequest> sent = ScoreUploads();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // The id passes through the client's own PathSegment, so the expected path is encoded just as
    // the client encodes it.
    EXPECT_EQ(sent[0].target, "/players/" + AbstractTournamentClient::PathSegment(Id()) + "/score");
    EXPECT_EQ(sent[0].body, R"({"score":{"delta":80,"index":0}})");
    const auto record = server->FindPlayer(Id());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->score, 80);
    // Indexes count from 0, so the first upload leaves 0 here, not 1.
    EXPECT_EQ(record->lastScoreIndex, 0);
    EXPECT_EQ(manager->Player().AcceptedScore(), 80);
}

}  // namespace
