// The tournament server stand-in answered through the client: what later tests and the runner rely on
// (registration, indexed scores, positions and tiers, renames, the week's prizes).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "liveops/tournament/net/tournament_replies.hpp"
#include "tests/liveops/tournament/net/tournament_client_fixture.hpp"

namespace TournamentTests {
namespace {

using Network::Restful::TournamentPrize;
using Network::Restful::TournamentRankRow;
using Tier = TestSupport::TournamentServerStandIn::Tier;

// Each helper below starts one client call, waits with Await until the callback has filled a
// local, and returns that value. The callbacks capture those locals by reference, so the wait has
// to come before the return.
class TournamentServerStandInTest : public TournamentClientTest {
protected:
    void SetUp() override {
        TournamentClientTest::SetUp();
        LogCapture().AllowErrors();
        // The tests read a reward as the zero-based place in this list: position 3 falls in the
        // second range and gives 1, position 5 falls in the third and gives 2.
        server->SetTiers({Tier{false, 1, 1}, Tier{false, 2, 3}, Tier{false, 4, 10}});
    }
    static TestSupport::LogCapture& LogCapture() { return TestSupport::LogCapture::Get(); }

    JsonValue Register(const std::string& id, const std::string& name) {
        std::optional<JsonValue> got;
        client->RegisterPlayer(id, name, [&](bool s, bool, JsonValue m) {
            EXPECT_TRUE(s);
            got = m;
        });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(JsonValue());
    }
    // Returns the five callback values in their order. The fallback's zeros differ from the -1, -1
    // of a refused player, so a reply that never came is not mistaken for a refusal.
    std::tuple<bool, bool, bool, int32_t, int32_t> Diff(const std::string& id, int32_t points, int64_t index) {
        std::optional<std::tuple<bool, bool, bool, int32_t, int32_t>> got;
        client->SendDiff(id, points, index, [&](bool a, bool b, bool c, int32_t d, int32_t e) { got = std::tuple(a, b, c, d, e); });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(std::tuple(false, false, false, 0, 0));
    }
    // Writes rank and reward only when the callback runs, so callers initialise both. A reply
    // whose rows are no array gives an empty vector.
    std::vector<TournamentRankRow> Rank(const std::string& id, int32_t& rank, int32_t& reward) {
        std::vector<TournamentRankRow> rows;
        bool done = false;
        client->GetRank(id, [&](bool, JsonValue r, int32_t a, int32_t b, int32_t, bool) {
            if (r.is_array())
                for (const auto& row : r) rows.push_back(TournamentRankRow::Read(row));
            rank = a;
            reward = b;
            done = true;
        });
        EXPECT_TRUE(Await([&] { return done; }));
        return rows;
    }
    // Reads the prize from the message alone and ignores the three flags, so having no prize shows
    // as hasPrize being false.
    TournamentPrize Prize(const std::string& id) {
        std::optional<TournamentPrize> got;
        client->GetRewards(id, [&](bool, bool, bool, JsonValue m) { got = TournamentPrize::Read(m); });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(TournamentPrize{});
    }
    bool Collect(const std::string& id, const std::string& prizeId) {
        std::optional<bool> got;
        client->collectReward(id, prizeId, [&](bool s) { got = s; });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(false);
    }
};

TEST_F(TournamentServerStandInTest, ScoresCountOncePerIndexAndUnknownPlayersAreRefused) {
    EXPECT_EQ(Diff("ghost", 10, 0), std::tuple(false, false, false, -1, -1));
    JsonValue record = Register("u1", "Ann");
    EXPECT_EQ(Network::Restful::RegisteredPlayer::Read(record).score, 0);
    // Starting at -1 lets index 0 count as the first new score.
    EXPECT_EQ(Network::Restful::RegisteredPlayer::Read(record).lastScoreIndex, -1);
    EXPECT_EQ(Diff("u1", 200, 0), std::tuple(true, false, true, 200, 0));
    EXPECT_EQ(Diff("u1", 50, 0), std::tuple(true, false, true, 200, 0)) << "a repeated index is answered 409";
    // Indexes may skip: 3 after 0 is accepted, and 200 + 50 gives 250.
    EXPECT_EQ(Diff("u1", 50, 3), std::tuple(true, false, true, 250, 3));
    server->SetDigitTextIntegers(true);
    server->SetPlayerAsText(true);
    record = Register("u1", "Ann");
    // Registering a known player again keeps the score and last index, and both must read the same
    // from the changed reply format.
    EXPECT_EQ(Network::Restful::RegisteredPlayer::Read(record).score, 250);
    EXPECT_EQ(Network::Restful::RegisteredPlayer::Read(record).lastScoreIndex, 3);
    EXPECT_EQ(Diff("u1", 1, 4), std::tuple(true, false, true, 251, 4));
}

TEST_F(TournamentServerStandInTest, RanksCountFromOneByScoreWithTheTierOfEachPosition) {
    // Rivals r0 to r7 score 1000 down to 300 in steps of 100.
    for (int i = 0; i < 8; ++i) {
        const std::string n(1, static_cast<char>('0' + i));
        server->AddRival(std::string("r").append(n), std::string("Rival").append(n), 1000 - 100 * i, "de");
    }
    Register("u1", "Ann");
    Diff("u1", 650, 0);  // between 700 (r3, 4th) and 600 (r4): 5th
    int32_t rank = 0, reward = 0;
    auto rows = Rank("u1", rank, reward);
    EXPECT_EQ(rank, 5);
    EXPECT_EQ(reward, 2);
    std::vector<std::tuple<int32_t, std::string, int32_t, int32_t>> got;
    for (const auto& r : rows) got.emplace_back(r.rank, r.name, r.score, r.reward);
    // The reply holds two rows on either side of the player, so position 5 gives 3 to 7. The
    // reward changes between positions 3 and 4, where the second range ends.
    EXPECT_EQ(got, (std::vector<std::tuple<int32_t, std::string, int32_t, int32_t>>{
                       {3, "Rival2", 800, 1}, {4, "Rival3", 700, 2}, {5, "Ann", 650, 2}, {6, "Rival4", 600, 2}, {7, "Rival5", 500, 2}}));
    EXPECT_EQ(rows[0].countryCode, std::optional<std::string>("de"));
    // Row 2 is the player, who was registered without a country.
    EXPECT_EQ(rows[2].countryCode, std::nullopt);

    bool done = false;
    size_t topRows = 0;
    client->GetTop("u1", [&](bool, JsonValue r, int32_t, int32_t, int32_t) {
        topRows = r.size();
        done = true;
    });
    ASSERT_TRUE(Await([&] { return done; }));
    // Eight rivals and the player make nine.
    EXPECT_EQ(topRows, 9u);
}

TEST_F(TournamentServerStandInTest, ARenameWaitsSevenDaysOnTheClock) {
    Register("u1", "Ann");
    auto rename = [&](const std::string& name) {
        std::optional<bool> got;
        client->SetPlayerName("u1", name, [&](bool s, System::DateTime) { got = s; });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(false);
    };
    EXPECT_TRUE(rename("Bob"));
    // The clock has not moved since the first rename, so the second is refused. Registering did
    // not start the wait, as "Bob" was accepted at once.
    EXPECT_FALSE(rename("Cid"));
    // Exactly seven days is enough.
    SetNow(startTime.AddDays(7));
    EXPECT_TRUE(rename("Dan"));
    EXPECT_EQ(server->FindPlayer("u1")->name, "Dan");
}

TEST_F(TournamentServerStandInTest, ANewWeekGivesEachScoredPlayerOnePrizeCollectedOnce) {
    server->AddRival("r0", "Rival", 900);
    server->AddRival("idle", "Idle", 0);
    Register("u1", "Ann");
    Diff("u1", 300, 0);
    EXPECT_FALSE(Prize("u1").hasPrize);
    SetNow(startTime.AddDays(7));
    TournamentPrize prize = Prize("u1");
    ASSERT_TRUE(prize.hasPrize);
    // 300 points stand behind the rival's 900, so the position is 2, which lies in the range 2 to
    // 3 at index 1.
    EXPECT_EQ(prize.rank, std::optional<int32_t>(2));
    EXPECT_EQ(prize.prizeRank, 2);
    EXPECT_EQ(prize.index, 1);
    // A score of 0 earns no prize, even with a position free in the ranges.
    EXPECT_FALSE(server->PendingPrize("idle").has_value());
    EXPECT_TRUE(server->PendingPrize("r0").has_value());
    // The total is 5 and not 305, and index 0 counts although it was used the week before. The
    // uncollected prize outlasts this new score.
    EXPECT_EQ(Diff("u1", 5, 0), std::tuple(true, false, true, 5, 0)) << "the week starts scores and indexes again";

    EXPECT_TRUE(Collect("u1", prize.id));
    EXPECT_TRUE(Collect("u1", prize.id)) << "answered 404 the second time, which the client takes as done";
    EXPECT_FALSE(Prize("u1").hasPrize);
    EXPECT_FALSE(server->PendingPrize("u1").has_value());
}

}  // namespace
}  // namespace TournamentTests
