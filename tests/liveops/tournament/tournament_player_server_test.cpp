// The tournament player's side of the server: score uploads with their index, the week check before
// them, registration and renames, and the prize of a finished week fetched, kept and collected.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/clock/app_date_time.hpp"
#include "game/state/profile/profile.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"
#include "tests/liveops/tournament/tournament_server_fixture.hpp"

namespace TournamentTests {
namespace {

using TestSupport::LoopbackRequest;

// Scripts the test server's replies, drives the manager, then compares three things: the flags
// handed to the callback, the player's record, and the requests the server received. The first
// flag of a sync tells success. The second separates failures: it is true after a 503, where the
// points are kept, and false for an unknown player, where they are dropped.
class TournamentPlayerServerTest : public TournamentServerTest {
protected:
    void SetUp() override {
        TournamentServerTest::SetUp();
        // Many tests here force failing replies, so logged errors are allowed for the whole class.
        TestSupport::LogCapture::Get().AllowErrors();
    }
    // The record as (accepted score, unsynced points, index, rank).
    std::tuple<int32_t, int32_t, int64_t, int32_t> Record() {
        TournamentPlayer& p = manager->Player();
        return {p.AcceptedScore(), p.UnsyncedEarnedPoints(), p.ScoreIndex(), p.Rank};
    }
    // Writes the record straight into the player, without a run or a server reply, so a test can
    // start from any state. The rank falls back to 0 unless given.
    void SetRecord(int32_t score, int32_t unsynced, int64_t index, int32_t rank = 0) {
        TournamentPlayer& p = manager->Player();
        p.SetAcceptedScore(score);
        p.SetUnsyncedEarnedPoints(unsynced);
        p.SetScoreIndex(index);
        p.Rank = rank;
    }
    // Finds requests by exact method and by the end of their target. An empty suffix matches each
    // request of that method.
    std::vector<LoopbackRequest> Requests(const std::string& method, const std::string& suffix) const {
        std::vector<LoopbackRequest> found;
        // The length is tested before the subtraction: for a target shorter than the suffix, the
        // unsigned difference would wrap and compare would throw.
        for (const auto& r : server->Requests())
            if (r.method == method && r.target.size() >= suffix.size() &&
                r.target.compare(r.target.size() - suffix.size(), suffix.size(), suffix) == 0)
                found.push_back(r);
        return found;
    }
    int64_t Coins() const { return App::User()->SoftCurrency(); }
};

TEST_F(TournamentPlayerServerTest, ARunWithoutPointsSendsNothingAndSucceedsAtOnce) {
    // The optional tells "not answered yet" from an answer of two false flags. Nothing is awaited
    // after the call, so a value here proves the callback ran inside SyncPlayer.
    std::optional<std::pair<bool, bool>> got;
    manager->SyncPlayer([&](bool a, bool b) { got = std::pair(a, b); });
    ASSERT_TRUE(got.has_value()) << "answered before returning";
    EXPECT_EQ(*got, std::pair(true, false));
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(TournamentPlayerServerTest, TheServersScoreAndLastIndexOverrideTheRecord) {
    server->ForceStatus(Op::Score, 200, R"({"score":1500,"lastScoreIndex":7})");
    SetRecord(300, 100, 2);
    EXPECT_EQ(Sync(), std::pair(true, false));
    // The server's numbers win over the local sum of 300 + 100 = 400. The next index is the
    // server's last one plus one, 7 + 1 = 8, not the local 2 + 1 = 3.
    EXPECT_EQ(Record(), std::tuple(1500, 0, int64_t{8}, 0));
    EXPECT_EQ(manager->PlayerScore(), 1500);
    const auto sent = Requests("POST", "/score");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/players/" + AbstractTournamentClient::PathSegment(Id()) + "/score");
    EXPECT_EQ(sent[0].body, R"({"score":{"delta":100,"index":2}})");
}

TEST_F(TournamentPlayerServerTest, AnAcceptedUploadWithoutServerNumbersCountsThePointsAndMovesTheIndex) {
    // A reply whose numbers are missing or 0 leaves the local sums.
    server->ForceStatus(Op::Score, 200, R"({"lastScoreIndex":0})");
    SetRecord(300, 100, 4);
    EXPECT_EQ(Sync(), std::pair(true, false));
    // The local sums stand: 300 + 100 = 400, and the index goes from 4 to 5. A last index of 0
    // counts as not given; taken at its word it would set the index back to 1.
    EXPECT_EQ(Record(), std::tuple(400, 0, int64_t{5}, 0));
}

TEST_F(TournamentPlayerServerTest, AnUnknownPlayerStartsAFreshRecordAndDropsThePoints) {
    // No registration comes first, so the server does not know this player. The whole record is
    // then reset, the rank of 12 included, and the 100 points are not kept for a later try.
    SetRecord(300, 100, 4, 12);
    EXPECT_EQ(Sync(), std::pair(false, false)) << "the server answers 423 to a player it never registered";
    EXPECT_EQ(Record(), std::tuple(0, 0, int64_t{0}, 0));
}

TEST_F(TournamentPlayerServerTest, ARunEndingAfterTheWeeksEndRollsTheWeekFirstAndSendsNothing) {
    const int32_t week = manager->TournamentId();
    SetRecord(300, 100, 4);
    // One second past the end, and no frame is stepped, so SyncPlayer itself has to notice that
    // the week is over.
    SetNow(manager->TournamentEndDate().AddSeconds(1));
    std::optional<std::pair<bool, bool>> got;
    manager->SyncPlayer([&](bool a, bool b) { got = std::pair(a, b); });
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, std::pair(true, false));
    EXPECT_EQ(manager->TournamentId(), week + 1);
    // The 100 points belonged to the finished week. They go with its record and are not carried
    // into the new one, which is why no request is sent.
    EXPECT_EQ(Record(), std::tuple(0, 0, int64_t{0}, 0));
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(TournamentPlayerServerTest, AFailedUploadsPointsGoOutWithTheNextRunsUnderTheSameIndex) {
    // The false flag does not mean that registration failed. It repeats the identity's own flag,
    // which the reply leaves unset; the server knows the player from here on, and the uploads
    // below depend on that.
    ASSERT_EQ(Register(), std::pair(false, false));
    server->ForceStatus(Op::Score, 503);
    EXPECT_EQ(Run(100), std::pair(false, true));
    // After a 503 nothing counts as accepted: the 100 points stay unsynced and the index does not
    // move.
    EXPECT_EQ(Record(), std::tuple(0, 100, int64_t{0}, 0));
    server->ClearForcedStatus(Op::Score);
    EXPECT_EQ(Run(50), std::pair(true, false));
    const auto sent = Requests("POST", "/score");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, R"({"score":{"delta":100,"index":0}})");
    // The kept 100 and the new 50 go out as one delta of 150. Index 0 is used again because no
    // upload was accepted under it.
    EXPECT_EQ(sent[1].body, R"({"score":{"delta":150,"index":0}})");
    EXPECT_EQ(server->FindPlayer(Id())->score, 150);
    EXPECT_EQ(Record(), std::tuple(150, 0, int64_t{1}, 0));
}

TEST_F(TournamentPlayerServerTest, AnIndexTheServerAlreadyHoldsIsASuccessThatTakesTheServersScore) {
    ASSERT_EQ(Register(), std::pair(false, false));
    EXPECT_EQ(Run(200), std::pair(true, false));
    // The two uploads use indexes 0 and 1 and leave the record at 300 points with 2 as the next
    // index.
    EXPECT_EQ(Run(100), std::pair(true, false));
    // The record lost its place (an old save, say): the server answers 409 with what it holds.
    manager->Player().SetScoreIndex(1);
    // Sent under index 1, which the server has already counted. The conflict is treated as
    // success: the record takes the server's 300, the 40 points are dropped, and the index returns
    // to 1 + 1 = 2.
    EXPECT_EQ(Run(40), std::pair(true, false));
    EXPECT_EQ(server->FindPlayer(Id())->score, 300) << "the repeated index is not counted";
    EXPECT_EQ(Record(), std::tuple(300, 0, int64_t{2}, 0));
}

TEST_F(TournamentPlayerServerTest, ARunEndingWhileAnUploadWaitsIsSentAfterItUnderTheNextIndex) {
    ASSERT_EQ(Register(), std::pair(false, false));
    // The delay keeps the first upload in flight while the second run ends.
    server->SetReplyDelay(std::chrono::milliseconds(100));
    std::vector<std::pair<bool, bool>> answers;
    TournamentPlayer& player = manager->Player();
    player.SetUnsyncedEarnedPoints(100);
    manager->SyncPlayer([&](bool a, bool b) { answers.emplace_back(a, b); });
    // Adds to the 100 points still waiting for their reply, giving 130 unsynced. Accepting the
    // first upload must take off just the 100 it carried, so that 30 remain for the next one.
    player.SetUnsyncedEarnedPoints(player.UnsyncedEarnedPoints() + 30);
    manager->SyncPlayer([&](bool a, bool b) { answers.emplace_back(a, b); });
    ASSERT_TRUE(Await([&] { return answers.size() == 2; }));
    // Both callbacks are answered, each for its own upload; the second call is neither merged into
    // the first nor lost.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}}));
    const auto sent = Requests("POST", "/score");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, R"({"score":{"delta":100,"index":0}})");
    EXPECT_EQ(sent[1].body, R"({"score":{"delta":30,"index":1}})");
    EXPECT_EQ(server->FindPlayer(Id())->score, 130);
    EXPECT_EQ(Record(), std::tuple(130, 0, int64_t{2}, 0));
}

TEST_F(TournamentPlayerServerTest, AReplyArrivingAfterTheWeekRolledLeavesTheNewWeeksRecordAlone) {
    // Applied to the record, this reply would give 900 points and index 5, so zeros at the end
    // show that it was ignored.
    server->ForceStatus(Op::Score, 200, R"({"score":900,"lastScoreIndex":4})");
    server->SetReplyDelay(std::chrono::milliseconds(100));
    SetRecord(800, 100, 4);
    std::optional<std::pair<bool, bool>> got;
    manager->SyncPlayer([&](bool a, bool b) { got = std::pair(a, b); });
    SetNow(manager->TournamentEndDate().AddSeconds(1));
    // Rolls the week while the upload is still waiting, so the reply meets a record that belongs
    // to another week.
    manager->CheckTournamentStatus();
    ASSERT_TRUE(Await([&] { return got.has_value(); }));
    // The caller still gets its answer, and a successful one, although the reply changes nothing
    // in the new record.
    EXPECT_EQ(*got, std::pair(true, false));
    EXPECT_EQ(Record(), std::tuple(0, 0, int64_t{0}, 0));
}

TEST_F(TournamentPlayerServerTest, RegistrationTakesTheServersRecordButNotTheRegisteredFlag) {
    identity->userName = "Ann";
    std::vector<std::string> announced;
    auto connection = App::OnNameChanged().Subscribe([&](const std::string& name) { announced.push_back(name); });
    // These two switches change the form of the server's reply. The record checked below shows
    // that the score and the last index are still read from it.
    server->SetDigitTextIntegers(true);
    server->SetPlayerAsText(true);
    // A player the server knows already: it answers with the week's score and last index.
    server->AddRival(Id(), "Ann", 700);
    SetRecord(0, 0, 0);
    EXPECT_EQ(Register(), std::pair(false, false)) << "the identity's flag, which the reply does not set";
    EXPECT_FALSE(identity->registered);
    const auto sent = Requests("POST", "/players/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"player":{"id":")" + Id() + R"(","name":"Ann"}})");
    // The record continues from the server's state: its 700 points, and the index after the last
    // one it counted, so the next upload is not taken for a repeat.
    EXPECT_EQ(Record(), std::tuple(700, 0, server->FindPlayer(Id())->lastScoreIndex + 1, 0));
    EXPECT_EQ(announced, std::vector<std::string>{"Ann"});
    EXPECT_EQ(Count("TournamentRegisteredName"), 1);
    // The handler writes into a local vector, so it is cut off before that vector goes out of
    // scope.
    connection.Disconnect();

    // Set by hand, as no reply does it. With the flag set, the call succeeds without a new
    // request, and the count of registrations stays at 1.
    identity->registered = true;
    EXPECT_EQ(Register(), std::pair(true, false));
    EXPECT_EQ(Requests("POST", "/players/").size(), 1u) << "a registered player sends nothing";
}

TEST_F(TournamentPlayerServerTest, ARenameAnswersTheNextAllowedRenameAndAnnouncesTheName) {
    ASSERT_EQ(Register(), std::pair(false, false));
    std::vector<std::string> announced;
    auto connection = App::OnNameChanged().Subscribe([&](const std::string& name) { announced.push_back(name); });
    std::optional<std::pair<bool, System::DateTime>> got;
    manager->ChangePlayerName("Bob", [&](bool a, System::DateTime b) { got = std::pair(a, b); });
    ASSERT_TRUE(Await([&] { return got.has_value(); }));
    // The exact comparison relies on the fake clock standing still while the reply is awaited.
    EXPECT_EQ(*got, std::pair(true, HVFramework::Core::AppDateTime::UtcNow().AddDays(7)));
    // The id in the suffix picks out the rename, because the registration was posted to
    // "/players/" without one.
    EXPECT_EQ(Requests("POST", "/players/" + AbstractTournamentClient::PathSegment(Id())).back().body, R"({"player":{"name":"Bob"}})");
    EXPECT_EQ(announced, std::vector<std::string>{"Bob"});

    // Emptied first; otherwise the wait below would end at once on the first rename's answer.
    got.reset();
    manager->ChangePlayerName("Cid", [&](bool a, System::DateTime b) { got = std::pair(a, b); });
    ASSERT_TRUE(Await([&] { return got.has_value(); }));
    // A refusal hands back the current time, not the date of the next allowed rename, so the date
    // means something only when the flag is true.
    EXPECT_EQ(*got, std::pair(false, HVFramework::Core::AppDateTime::UtcNow())) << "again within 7 days: refused";
    EXPECT_EQ(announced, std::vector<std::string>{"Bob"});
    connection.Disconnect();
}

TEST_F(TournamentPlayerServerTest, TheEstimatedPositionMovesPastCachedRowsThePlayerOutscores) {
    using Row = std::pair<int32_t, int32_t>;  // position, score
    struct Case {
        const char* name;
        int32_t rank;
        int32_t score;
        std::vector<std::optional<Row>> rows;  // none: a gap
        int32_t expected;
    };
    // The position starts at the rank, and the rows are walked in list order. The first row with a
    // position above 0 and below the rank, and with a score lower than the player's, gives the
    // answer. With rank 40 and score 600, the row (10, 900) is not outscored and (20, 500) is, so
    // the result is 20. Because the first match ends the walk, the rows (30, 100) and (20, 500)
    // give 30, although 20 would be better.
    const std::vector<Case> cases = {
        {"past the first row outscored", 40, 600, {Row{10, 900}, Row{20, 500}}, 20},
        {"the walk stops at the first match", 40, 600, {Row{30, 100}, Row{20, 500}}, 30},
        {"no rows", 40, 600, {}, 40},
        {"a gap is passed over", 40, 600, {std::nullopt, Row{25, 100}}, 25},
        {"rows at or below the rank do not count", 20, 600, {Row{20, 100}, Row{30, 100}}, 20},
        {"a row without a position does not count", 40, 600, {Row{0, 100}}, 40},
        {"an equal score does not pass", 40, 600, {Row{20, 600}}, 40},
        {"an unknown rank shows 0", -1, 600, {Row{20, 500}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecord(c.score, 0, 0, c.rank);
        // Rows from the case before must not take part in this one. A gap is stored as a null
        // entry, which the walk has to step over.
        manager->CachedRankDatas.clear();
        for (const auto& row : c.rows)
            manager->CachedRankDatas.push_back(row ? std::make_shared<const TournamentRankData>("p", row->first, row->second, FlagData())
                                                   : nullptr);
        EXPECT_EQ(manager->PlayerPosition(), c.expected);
    }
    // Points not yet sent count toward the score compared.
    SetRecord(400, 200, 0, 40);
    // 400 accepted and 200 unsynced make 600, which passes the row's 500. The accepted 400 alone
    // would leave the position at 40.
    manager->CachedRankDatas = {std::make_shared<const TournamentRankData>("p", 20, 500, FlagData())};
    EXPECT_EQ(manager->PlayerPosition(), 20);
}

TEST_F(TournamentPlayerServerTest, AFetchedPrizeIsKeptWithItsRankRowAndSavedAndNotAskedForAgain) {
    server->ForceStatus(Op::Prize, 200, R"({"rank":40,"prize":{"id":"p1","index":2,"rank":40}})");
    // Done just before the fetch, so that a save file found afterwards can only come from it.
    ForgetSaveFile();
    EXPECT_EQ(FetchPrize(), std::tuple(true, false, false));
    ASSERT_NE(manager->PendingReward(), nullptr);
    EXPECT_EQ(manager->PendingReward()->Id, "p1");
    EXPECT_EQ(manager->PendingReward()->Index, 2);
    EXPECT_EQ(manager->LastPosition(), 40);
    ASSERT_NE(manager->CurrentReward(), nullptr);
    // The prize's index picks the row from the repository's list, and the prize's rank is written
    // into that row as its position.
    EXPECT_EQ(manager->CurrentReward(), repository->Rewards()[2].get());
    EXPECT_EQ(manager->CurrentReward()->Position, 40);
    EXPECT_EQ(manager->Player().Rank, 40);
    EXPECT_TRUE(SaveFileWritten());

    const size_t asked = server->Requests().size();
    std::optional<std::tuple<bool, bool, bool>> again;
    // A pending prize answers the call by itself, so the request count must not change.
    manager->SyncCurrentPrize([&](bool a, bool b, bool c) { again = std::tuple(a, b, c); });
    ASSERT_TRUE(again.has_value()) << "answered before returning";
    EXPECT_EQ(*again, std::tuple(true, false, false));
    EXPECT_EQ(server->Requests().size(), asked);

    // The pending prize and its row come back with the saved record.
    auto saved = manager->Save(document);
    // Cleared before loading, so the prize and its row can only come back from the saved record.
    manager->SetPendingReward(nullptr);
    manager->Load(saved, document);
    ASSERT_NE(manager->PendingReward(), nullptr);
    EXPECT_EQ(manager->PendingReward()->Id, "p1");
    EXPECT_EQ(manager->CurrentReward(), repository->Rewards()[2].get());
    EXPECT_EQ(manager->CurrentReward()->Position, 40);
}

TEST_F(TournamentPlayerServerTest, PrizeRepliesThatLeaveNoPrizePending) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        std::tuple<bool, bool, bool> answer;
        int32_t rank;  // the record's afterwards
    };
    // A 404 is an ordinary answer here: success without a prize. The record's rank comes from the
    // reply's outer "rank" alone: the text "17" gives 17, unreadable text gives -1, and a reply
    // without it leaves the old value, even when the prize inside says 40. A failed reply is not
    // read at all, so its well-formed prize is ignored.
    const std::vector<Case> cases = {
        {"no prize waits", 404, "", {true, false, false}, 0},
        {"only the rank", 200, R"({"rank":"17"})", {true, false, false}, 17},
        {"an unreadable rank", 200, R"({"rank":"first"})", {true, false, false}, -1},
        {"a failure carrying a prize", 500, R"({"prize":{"id":"p1","index":2,"rank":40}})", {false, true, false}, 0},
        {"a prize without an id", 200, R"({"prize":{"index":2,"rank":40}})", {true, false, false}, 0},
        {"a prize without a rank", 200, R"({"prize":{"id":"p1","index":2}})", {true, false, false}, 0},
        {"a prize whose index is no integer", 200, R"({"prize":{"id":"p1","index":"two","rank":40}})", {true, false, false}, 0},
        {"a prize that is no object", 200, R"({"prize":"p1"})", {true, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set back for each case, so a rank left by the one before, such as 17 or -1, cannot pass
        // for this one's result.
        manager->Player().Rank = 0;
        server->ForceStatus(Op::Prize, c.status, c.body);
        EXPECT_EQ(FetchPrize(), c.answer);
        EXPECT_EQ(manager->PendingReward(), nullptr);
        EXPECT_EQ(manager->CurrentReward(), nullptr);
        EXPECT_EQ(manager->Player().Rank, c.rank);
    }
}

TEST_F(TournamentPlayerServerTest, TheResourceReadsItsIntegersThroughTheirTextAndNeedsAllThreeMembers) {
    struct Case {
        const char* json;
        bool made;
        const char* id;
        int32_t index, position;
    };
    // Numbers and text are read alike: the id 7 becomes "7", and " 12 " gives 12 despite its
    // spaces. An index of -1 is accepted, so making the resource does not prove that a row exists
    // for it. 2.5 is not an integer, and 99999999999 is beyond the 32-bit limit of 2147483647, so
    // neither makes a resource.
    const std::vector<Case> cases = {
        {R"({"id":"p1","index":2,"rank":40})", true, "p1", 2, 40},
        {R"({"id":7,"index":"3","rank":" 12 "})", true, "7", 3, 12},
        {R"({"id":"p1","index":-1,"rank":40})", true, "p1", -1, 40},
        {R"({"id":"p1","index":2})", false, "", 0, 0},
        {R"({"index":2,"rank":40})", false, "", 0, 0},
        {R"({"id":"p1","index":2.5,"rank":40})", false, "", 0, 0},
        {R"({"id":"p1","index":2,"rank":"99999999999"})", false, "", 0, 0},
        {R"([1,2,3])", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto resource = TournamentRewardRepository::CreateRewardResource(JsonValue::parse(c.json));
        ASSERT_EQ(resource != nullptr, c.made);
        // A refused input gives null, so there are no members to compare.
        if (!resource) continue;
        EXPECT_EQ(resource->Id, c.id);
        EXPECT_EQ(resource->Index, c.index);
        EXPECT_EQ(resource->Position, c.position);
    }
}

TEST_F(TournamentPlayerServerTest, ACollectionPaysOnceAndClearsThePrize) {
    server->ForceStatus(Op::Prize, 200, R"({"prize":{"id":"a?b","index":1,"rank":2}})");
    ASSERT_EQ(FetchPrize(), std::tuple(true, false, false));
    const int64_t before = Coins();
    const int64_t paid = repository->Rewards()[1]->Coins();
    // With a row worth 0 coins, the balance checks below would pass even if nothing were paid.
    ASSERT_GT(paid, 0);
    // A retry whose first reply was lost: the server has no such prize any more.
    server->ForceStatus(Op::Collect, 404);
    // A 404 on collecting counts as success and pays the coins. The prize may have been removed by
    // an earlier try whose answer never arrived, and the player would otherwise lose it.
    EXPECT_TRUE(Collect());
    EXPECT_EQ(Coins(), before + paid);
    EXPECT_EQ(manager->PendingReward(), nullptr);
    EXPECT_EQ(manager->CurrentReward(), nullptr);
    const auto sent = Requests("DELETE", "/prize/a%3Fb");
    ASSERT_EQ(sent.size(), 1u) << "the prize id cannot add a query to the path";
    EXPECT_TRUE(sent[0].body.empty());

    std::optional<bool> again;
    manager->CollectCurrentPrize([&](bool a) { again = a; });
    ASSERT_TRUE(again.has_value()) << "nothing pending: answered at once";
    EXPECT_FALSE(*again);
    EXPECT_EQ(Coins(), before + paid);
    // The empty suffix counts each DELETE the server has seen, so the second call sent none.
    EXPECT_EQ(Requests("DELETE", "").size(), 1u);
}

TEST_F(TournamentPlayerServerTest, ARefusedCollectionPaysNothingAndKeepsThePrize) {
    server->ForceStatus(Op::Prize, 200, R"({"prize":{"id":"p1","index":1,"rank":2}})");
    ASSERT_EQ(FetchPrize(), std::tuple(true, false, false));
    server->ForceStatus(Op::Collect, 503);
    const int64_t before = Coins();
    // Nothing is paid before the server agrees. Both the prize and its row stay, so the player can
    // try again.
    EXPECT_FALSE(Collect());
    EXPECT_EQ(Coins(), before);
    ASSERT_NE(manager->PendingReward(), nullptr);
    EXPECT_NE(manager->CurrentReward(), nullptr);
}

TEST_F(TournamentPlayerServerTest, APrizeWithoutARankRowIsNotPaidAndStaysPending) {
    // No rank rows to name: the prize is kept, but there is nothing to grant.
    auto rows = std::exchange(repository->_rewards, {});
    auto resource = std::make_unique<TournamentRewardResource>();
    resource->Id = "p1";
    resource->Index = 0;
    // The row is looked up at this moment, while the list is empty. Putting the rows back
    // afterwards does not fill it in, as the null check below shows.
    manager->SetPendingReward(std::move(resource));
    repository->_rewards = rows;
    ASSERT_EQ(manager->CurrentReward(), nullptr);
    const int64_t before = Coins();
    server->ForceStatus(Op::Collect, 200);
    // The server accepted, so the call reports success, but with no row there is no amount to pay
    // and the prize is not cleared.
    EXPECT_TRUE(Collect());
    EXPECT_EQ(Coins(), before);
    ASSERT_NE(manager->PendingReward(), nullptr);
    EXPECT_EQ(manager->PendingReward()->Id, "p1");
}

TEST_F(TournamentPlayerServerTest, WithoutAClientEveryCallFailsAtOnceAndKeepsWhatItHas) {
    SetRecord(300, 100, 4);
    auto prize = std::make_unique<TournamentRewardResource>();
    prize->Id = "p1";
    prize->Index = 1;
    manager->SetPendingReward(std::move(prize));
    // The client is held here and put back before the checks, so the manager is without one just
    // for the calls in between.
    const auto kept = std::exchange(manager->_client, nullptr);
    // Each callback adds its name and flags, with 1 for true and 0 for false. The list is compared
    // without waiting, so it also proves that the calls answered at once and in order.
    std::vector<std::string> answers;
    manager->SyncPlayer([&](bool a, bool b) { answers.push_back("sync " + std::to_string(a) + std::to_string(b)); });
    manager->CollectCurrentPrize([&](bool a) { answers.push_back("collect " + std::to_string(a)); });
    manager->RegisterPlayer([&](bool a, bool b) { answers.push_back("register " + std::to_string(a) + std::to_string(b)); });
    manager->ChangePlayerName("Bob", [&](bool a, System::DateTime b) {
        answers.push_back("rename " + std::to_string(a) + (b == HVFramework::Core::AppDateTime::UtcNow() ? " now" : " later"));
    });
    // The pending prize has to go first: with one waiting, SyncCurrentPrize answers success
    // without needing a client, and the failing path would not be reached.
    manager->SetPendingReward(nullptr);
    manager->SyncCurrentPrize([&](bool a, bool b, bool c) { answers.push_back("prize " + std::to_string(a) + std::to_string(b) + std::to_string(c)); });
    manager->_client = kept;
    EXPECT_EQ(answers, (std::vector<std::string>{"sync 00", "collect 0", "register 00", "rename 0 now", "prize 000"}));
    EXPECT_EQ(Record(), std::tuple(300, 100, int64_t{4}, 0));
    EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
}  // namespace TournamentTests
