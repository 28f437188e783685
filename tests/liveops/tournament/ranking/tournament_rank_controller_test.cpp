// The leaderboard: the server's rows around the player as ordered entries with a gap marker above a
// neighbourhood that does not start at the top, what each row reads as, what a refused or lost reply
// leaves, and the copy the tournament manager's estimated position reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"
#include "liveops/tournament/ranking/tournament_rank_controller.hpp"
#include "tests/liveops/tournament/tournament_server_fixture.hpp"

namespace TournamentTests {
namespace {

// The tests force a reply, run a fetch to its end and look at three places it reaches: the
// controller's ordered list, the manager's cached copy of it and the manager's player rank. The
// base SetUp has to run first, since the server, manager and identity used here come from it.
class TournamentRankControllerTest : public TournamentServerTest {
protected:
    void SetUp() override {
        TournamentServerTest::SetUp();
        TestSupport::LogCapture::Get().AllowErrors();
        flags = FlagManager::Current();
        ASSERT_NE(flags, nullptr);
        object = Engine::GameObject::Create("Leaderboard");
        controller = object->AddComponent<TournamentRankController>();
    }

    // One fetch, waited for to its end.
    void Fetch() {
        // A failed ASSERT here leaves only this helper, so the calling test still goes on to its
        // own checks.
        Engine::Coroutine task = controller->FetchPlayerRank();
        ASSERT_TRUE(task.valid());
        ASSERT_TRUE(Await([&] { return task.done(); }));
    }
    // A rank reply with these rows and the player at `rank` with reward 3 and 250 points to go.
    void AnswerRank(const std::string& rows, int rank = 58) {
        // The rows are pasted between the brackets as they are: the caller puts in the commas, and
        // an empty string gives an empty list.
        server->ForceStatus(Op::Rank, 200,
                            R"({"top":[)" + rows + R"(],"player":{"rank":)" + std::to_string(rank) +
                                R"(,"reward":3,"nextPrizeScore":250}})");
    }
    // The score key has to stay "socre", because that is the key the entries take their score
    // from. The extra text goes inside the object and so must begin with a comma. Row(57, 700)
    // gives rank 57, name "p57", score 700 and reward 1.
    static std::string Row(int rank, int score, const char* extra = "") {
        return R"({"rank":)" + std::to_string(rank) + R"(,"name":"p)" + std::to_string(rank) + R"(","socre":)" +
               std::to_string(score) + R"(,"reward":1)" + extra + "}";
    }
    // Keeps the list's own order, so comparing the keys also checks the order. A null entry is the
    // gap marker and is shown as "1 (gap)".
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : controller->RankData()) keys.push_back(entry ? key : key + " (gap)");
        return keys;
    }
    // Gives null both for a key that is not listed and for a gap. The entry belongs to the list,
    // so look it up again after another fetch.
    const TournamentRankData* At(const std::string& key) const {
        for (const auto& [k, entry] : controller->RankData())
            if (k == key) return entry.get();
        return nullptr;
    }
    // Leaves two cached entries, rank 58, tier 3 and 250 points, so that a later empty list or -1
    // must come from the fetch under test.
    void FillCache() {
        AnswerRank(Row(1, 900) + "," + Row(2, 800));
        Fetch();
        ASSERT_EQ(manager->CachedRankDatas.size(), 2u);
    }

    FlagManager* flags = nullptr;
    Engine::GameObject* object = nullptr;
    TournamentRankController* controller = nullptr;
};

TEST_F(TournamentRankControllerTest, ANeighbourhoodBelowTheTopStartsWithAGapUnderOne) {
    AnswerRank(Row(57, 700) + "," + Row(58, 650) + "," + Row(59, 600));
    Fetch();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1 (gap)", "57", "58", "59"}));
    // The cache holds the gap too, as a null first element, so three rows make four entries and
    // its readers must check for null.
    ASSERT_EQ(manager->CachedRankDatas.size(), 4u);
    EXPECT_EQ(manager->CachedRankDatas[0], nullptr);
    EXPECT_EQ(manager->CachedRankDatas[1]->Position(), 57);
    EXPECT_EQ(manager->CachedRankDatas[3]->Name(), "p59");
    // The player's rank comes from the reply's player part and not from the rows.
    EXPECT_EQ(manager->Player().Rank, 58);
    EXPECT_EQ(controller->CurrentRewardTier(), 3);
    EXPECT_EQ(controller->PointsForNextReward(), 250);
    const auto sent = server->Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target, "/players/" + AbstractTournamentClient::PathSegment(Id()) + "/rank");
}

TEST_F(TournamentRankControllerTest, RowsFromTheTopNeedNoGapAndEachFetchStartsAfresh) {
    AnswerRank(Row(57, 700) + "," + Row(58, 650));
    Fetch();
    AnswerRank(Row(1, 900) + "," + Row(2, 800) + "," + Row(3, 700), 2);
    Fetch();
    // Nothing of the first fetch remains: neither 57 and 58 nor the gap that stood above them.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(manager->CachedRankDatas.size(), 3u);
}

TEST_F(TournamentRankControllerTest, ARepeatedPositionReplacesItsEntryInPlace) {
    // The third row repeats position 1. Its entry takes over the first one's place, so the key
    // order stays 1, 2 while the name becomes "again".
    AnswerRank(Row(1, 900) + "," + Row(2, 800) + "," + R"({"rank":1,"name":"again","socre":950})");
    Fetch();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(At("1")->Name(), "again");
}

TEST_F(TournamentRankControllerTest, RowsWithoutAPositionOrThatAreNoObjectsAreLeftOut) {
    // Five elements are dropped: a rank of 0, a missing rank, a text, a number and a null. The
    // first row kept is 4, which is above 1, so the gap is added.
    AnswerRank(R"({"rank":0,"socre":5},{"socre":5},"row",7,null,)" + Row(4, 100) + "," + Row(5, 90));
    Fetch();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1 (gap)", "4", "5"})) << "the first row kept decides the gap";
}

TEST_F(TournamentRankControllerTest, EachRowReadsWithItsDefaults) {
    struct Case {
        const char* row;
        const char* name;
        int32_t score, reward;
        const char* country;  // the flag's code; "" for the default flag
    };
    // Digit text reads as a number, while other text and the fraction 2.5 read as 0, and so does a
    // negative reward. A name that is no text reads as empty. Country codes match in either case,
    // and an unknown, empty, null or missing code gives the default flag.
    const std::vector<Case> cases = {
        {R"({"rank":1,"name":"Ann","socre":1200,"reward":2,"country_code":"fr"})", "Ann", 1200, 2, "FR"},
        {R"({"rank":1,"name":"Ann","socre":"1500","reward":"1","country_code":"FR"})", "Ann", 1500, 1, "FR"},
        {R"({"rank":1,"name":"Ann","socre":10,"reward":-3})", "Ann", 10, 0, ""},
        {R"({"rank":1,"socre":"lots","reward":"best","country_code":"zz"})", "", 0, 0, ""},
        {R"({"rank":1,"name":42,"country_code":""})", "", 0, 0, ""},
        {R"({"rank":"1","name":"Bo","socre":2.5,"country_code":null})", "Bo", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        AnswerRank(c.row, 1);
        Fetch();
        const TournamentRankData* entry = At("1");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Position(), 1);
        EXPECT_EQ(entry->Rank(), 1);
        EXPECT_EQ(entry->Name(), c.name);
        EXPECT_EQ(entry->Score(), c.score);
        EXPECT_EQ(entry->ZevadEreScore(), c.score);
        EXPECT_EQ(entry->PvpScore(), 0);
        EXPECT_EQ(entry->RewardIndex(), c.reward);
        // The tier is worked out from the score through the repository; the reply's reward does
        // not decide it.
        EXPECT_EQ(entry->TierLevel(), repository->GetTierForScore(c.score));
        // An empty expected code has the terminating zero as its first character, which picks the
        // default flag.
        const FlagData& expected = *c.country ? flags->GetFlagByCountryCode(c.country) : flags->DefaultFlag();
        EXPECT_EQ(entry->CountryFlag().CountryCode(), expected.CountryCode());
        EXPECT_EQ(entry->CountryFlag().SpritePath(), expected.SpritePath());
        EXPECT_FALSE(entry->IsIntercalation()) << "a server row's tier is never -1 with milestones authored";
    }
}

TEST_F(TournamentRankControllerTest, APlayerTheServerDoesNotKnowIsUnregisteredAndTheCacheEmptied) {
    // Both statuses must end the same way. The cache is filled again in each round because the
    // fetch before has emptied it.
    for (int status : {423, 404}) {
        SCOPED_TRACE(status);
        FillCache();
        identity->registered = true;
        // Set after FillCache, whose fetch writes 58 here; the 7 then shows that the refused fetch
        // leaves the rank alone.
        manager->Player().Rank = 7;
        server->ForceStatus(Op::Rank, status);
        Fetch();
        EXPECT_FALSE(identity->registered);
        EXPECT_TRUE(controller->RankData().empty());
        EXPECT_TRUE(manager->CachedRankDatas.empty());
        EXPECT_EQ(manager->Player().Rank, 7) << "nothing else changes";
    }
}

TEST_F(TournamentRankControllerTest, WithoutAReplyRankTierAndPointsBecomeUnknown) {
    FillCache();
    identity->registered = true;
    // Stopped only after FillCache, which needs the server to answer.
    server->Stop();
    Fetch();
    EXPECT_EQ(manager->Player().Rank, -1);
    EXPECT_EQ(controller->CurrentRewardTier(), -1);
    EXPECT_EQ(controller->PointsForNextReward(), -1);
    EXPECT_TRUE(manager->CachedRankDatas.empty());
    // A lost reply says nothing about whether the player is known, so the registration stays,
    // unlike after 423 or 404.
    EXPECT_TRUE(identity->registered);
}

TEST_F(TournamentRankControllerTest, AServerErrorAlsoLeavesTheListEmpty) {
    FillCache();
    server->ForceStatus(Op::Rank, 503);
    Fetch();
    // A 503 ends like a lost reply: the 58 and the tier 3 from FillCache both become -1.
    EXPECT_EQ(manager->Player().Rank, -1);
    EXPECT_EQ(controller->CurrentRewardTier(), -1);
    EXPECT_TRUE(manager->CachedRankDatas.empty());
}

TEST_F(TournamentRankControllerTest, TheTopRoutineAddsAllTopRowsInTheTopTenElseTheFirstThree) {
    std::string rows;
    for (int i = 1; i <= 6; ++i) rows += (i > 1 ? "," : "") + Row(i, 1000 - i);
    struct Case {
        int rank;
        std::vector<std::string> keys;
    };
    // Rank 10 still counts as the top ten and adds all six rows, while 11 adds three. An unknown
    // rank of -1 is below 10 but must also add only three.
    const std::vector<Case> cases = {
        {5, {"1", "2", "3", "4", "5", "6"}},
        {10, {"1", "2", "3", "4", "5", "6"}},
        {11, {"1", "2", "3"}},
        {-1, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The top routine adds to what a fetch left: start from an empty fetch.
        AnswerRank("", 1);
        Fetch();
        // The fetch before gave rank 1, so the differing results show that the rank in this reply
        // decides how many rows are added.
        server->ForceStatus(Op::Top, 200, R"({"top":[)" + rows + R"(],"player":{"rank":)" + std::to_string(c.rank) + "}}");
        Engine::Coroutine task = controller->StartCoroutine(controller->GetTop());
        ASSERT_TRUE(Await([&] { return task.done(); }));
        EXPECT_EQ(Keys(), c.keys);
    }
    // A position already listed keeps its entry.
    AnswerRank(R"({"rank":2,"name":"mine","socre":5})", 2);
    Fetch();
    server->ForceStatus(Op::Top, 200, R"({"top":[)" + rows + R"(],"player":{"rank":2}})");
    Engine::Coroutine task = controller->StartCoroutine(controller->GetTop());
    ASSERT_TRUE(Await([&] { return task.done(); }));
    // The gap already holds key "1", so the top row for position 1 does not fill it. Position 2
    // keeps the fetched entry, and only 3 to 6 are added.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1 (gap)", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(At("2")->Name(), "mine");
}

TEST_F(TournamentRankControllerTest, TheStandInsNeighbourhoodGivesRowsMatchingItsTiers) {
    ASSERT_EQ(Register(), std::pair(false, false));
    // Scores run from 1000 down to 300 in steps of 100, with "fr" for even numbers and "de" for
    // odd ones.
    for (int i = 0; i < 8; ++i)
        server->AddRival("r" + std::to_string(i), "Rival" + std::to_string(i), 1000 - 100 * i, i % 2 ? "de" : "fr");
    ASSERT_EQ(Run(650), std::pair(true, false));
    Fetch();
    const int32_t position = server->PositionOf(Id());
    // 650 lies between Rival3's 700 and Rival4's 600, which makes the player fifth.
    ASSERT_EQ(position, 5);
    EXPECT_EQ(manager->Player().Rank, position);
    // Two neighbours on either side give 3 to 7, and a start at 3 needs the gap.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1 (gap)", "3", "4", "5", "6", "7"}));
    for (const auto& [key, entry] : controller->RankData()) {
        // The gap has no entry to read.
        if (!entry) continue;
        SCOPED_TRACE(key);
        EXPECT_EQ(entry->TierLevel(), repository->GetTierForScore(entry->Score()));
    }
    EXPECT_EQ(At("5")->Score(), 650);
    // Position 4 is Rival3, an odd number, so its "de" reads as "DE".
    EXPECT_EQ(At("4")->CountryFlag().CountryCode(), "DE");
    // Position 5 of nine players is in the rows for positions 4 to 10.
    EXPECT_EQ(controller->CurrentRewardTier(), 2);
    EXPECT_EQ(At("5")->RewardIndex(), 2);
    // Position 3 lies just before the range that starts at 4, so its reward is one lower than the
    // player's.
    EXPECT_EQ(At("3")->RewardIndex(), 1);
}

}  // namespace
}  // namespace TournamentTests
