// The tournament's prizes: milestone queries, rank rows, remote overrides and their reading.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/remote_sections.hpp"

namespace {

// A repository on a plain object with milestones 1000, 500 and 100 (indexes 0, 1, 2) and three rank rows.
class TournamentRewardRepositoryTest : public TestSupport::EngineTest {
protected:
    // Builds a milestone from its score and, where needed, its currency; the last two bundle
    // amounts stay 0 because the queries here depend on the score and the position in the list.
    static TournamentScoreReward Milestone(int32_t score, int64_t soft = 0, int32_t hard = 0) {
        TournamentScoreReward milestone;
        milestone._score = score;
        milestone._currency = RewardsData::Info(soft, hard, 0, 0);
        return milestone;
    }
    // Builds the repository by hand in a fixed order: deactivate the object, add the component,
    // fill its lists, then activate it. Milestones must be passed highest first, and rows may be
    // at most 3, the size of the array the fixture holds.
    TournamentRewardRepository* Make(std::vector<TournamentScoreReward> milestones, int rows) {
        Engine::GameObject* hub = Engine::GameObject::Create("App");
        // The object is inactive while the component is added, so its activation comes after the
        // lists are filled and finds the milestones and rows already there.
        hub->SetActive(false);
        auto* repository = hub->AddComponent<TournamentRewardRepository>();
        repository->_scoreRewards = std::move(milestones);
        for (int i = 0; i < rows; ++i) {
            // Gives each row amounts of its own: 3000 and 300 for row 0, 2000 and 200 for row 1,
            // 1000 and 100 for row 2, so a value landing in the wrong row shows.
            rankRows[static_cast<size_t>(i)]._currency = RewardsData::Info(1000 * (3 - i), 100 * (3 - i), 0, 0);
            // Starts as true so that an override without the flag can be seen turning it off.
            rankRows[static_cast<size_t>(i)]._useThumbAsView = true;
            // The repository gets pointers to the fixture's rows, so a test can read an override's
            // effect directly from rankRows.
            repository->_rewards.emplace_back(&rankRows[static_cast<size_t>(i)]);
        }
        hub->SetActive(true);
        return repository;
    }
    TournamentRewardRepository* MakeStandard() { return Make({Milestone(1000), Milestone(500), Milestone(100)}, 3); }
    // Reduces milestones to their scores so that a whole result, order included, can be compared
    // with a plain list.
    static std::vector<int32_t> Scores(const std::vector<TournamentScoreReward>& milestones) {
        std::vector<int32_t> scores;
        for (const auto& milestone : milestones) scores.push_back(milestone.Score());
        return scores;
    }
    std::array<TournamentReward, 3> rankRows;
};

// A milestone counts as previous once its score is equalled, while the next one must lie strictly
// above. At 500 the previous is therefore 500 itself and the next is 1000.
TEST_F(TournamentRewardRepositoryTest, PreviousAndNextMilestonesFollowTheScore) {
    TournamentRewardRepository* repository = MakeStandard();
    struct Case {
        int32_t score;
        int32_t previous;
        std::optional<int32_t> next;
        int32_t nextIndex;
    };
    // Past the top, at 1200, there is no next milestone, yet the index is still 2, the same answer
    // as for 50. The index alone does not tell the two apart; the pointer from GetNextReward does.
    const Case cases[] = {{600, 500, 1000, 0}, {50, 0, 100, 2}, {1200, 1000, std::nullopt, 2},
                          {500, 500, 1000, 0}, {100, 100, 500, 1}, {999, 500, 1000, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(repository->GetPreviousReward(c.score).Score(), c.previous) << c.score;
        const TournamentScoreReward* next = repository->GetNextReward(c.score);
        // Turns a null pointer into an empty optional, so one comparison covers both having a next
        // milestone and having none.
        EXPECT_EQ(next ? std::optional<int32_t>(next->Score()) : std::nullopt, c.next) << c.score;
        EXPECT_EQ(repository->GetNextRewardIndex(c.score), c.nextIndex) << c.score;
    }
    EXPECT_TRUE(repository->GetPreviousReward(50).Equals(TournamentScoreReward::Zero())) << "none reached gives Zero";
}

// The second argument is the index of the highest milestone already paid, with -1 for none. Since
// higher scores have lower indexes, a milestone is earned when its score is reached and its index
// is below that one, or when nothing has been paid.
TEST_F(TournamentRewardRepositoryTest, EarnedMilestonesAreThoseReachedAndNotYetPaidHighestFirst) {
    TournamentRewardRepository* repository = MakeStandard();
    struct Case {
        int32_t score;
        int32_t largestEarningPointIndex;
        std::vector<int32_t> earned;
    };
    // For example, 1200 with index 1 paid leaves only index 0, the 1000 milestone. A score of 700
    // with index 1 paid leaves nothing, because 1000 is not reached and 100 lies below what was
    // paid.
    const Case cases[] = {{600, -1, {500, 100}}, {1200, 1, {1000}}, {700, 1, {}},
                          {1200, -1, {1000, 500, 100}}, {1200, 0, {}}, {50, -1, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(Scores(repository->GetScoreRewards(c.score, c.largestEarningPointIndex)), c.earned)
            << c.score << " below index " << c.largestEarningPointIndex;
    const auto earned = repository->GetScoreRewards(600, -1);
    ASSERT_EQ(earned.size(), 2u);
    // The index is the place in the full list, not in this result: the first earned milestone,
    // 500, carries 1 and not 0.
    EXPECT_EQ(earned[0].Index, 1) << "numbered at creation, so the grant can remember the highest paid";
    EXPECT_EQ(earned[1].Index, 2);
}

TEST_F(TournamentRewardRepositoryTest, TheTierIsTheMilestoneCountUntilTheTopOneIsReached) {
    TournamentRewardRepository* repository = MakeStandard();
    // With three milestones the tier stays 3 from 50 up to 999, crossing 100 and 500 without a
    // change, and becomes 1 at exactly 1000.
    const std::pair<int32_t, int32_t> tiers[] = {{50, 3}, {600, 3}, {999, 3}, {1000, 1}, {5000, 1}};
    for (auto [score, tier] : tiers) EXPECT_EQ(repository->GetTierForScore(score), tier) << score;
}

// An empty list must be answered without touching an element: a zero milestone, a null pointer, an
// empty list, and -1 for both the index and the tier.
TEST_F(TournamentRewardRepositoryTest, WithoutMilestonesEveryQueryHasItsEmptyAnswer) {
    TournamentRewardRepository* repository = Make({}, 0);
    EXPECT_EQ(repository->GetPreviousReward(600).Score(), 0);
    EXPECT_EQ(repository->GetNextReward(600), nullptr);
    EXPECT_EQ(repository->GetNextRewardIndex(600), -1);
    EXPECT_TRUE(repository->GetScoreRewards(600, -1).empty());
    EXPECT_EQ(repository->GetTierForScore(600), -1);
}

// Positions are zero-based row numbers. Values below the first row give row 0 and values beyond
// the last give row 2, so with rows present the answer is not null.
TEST_F(TournamentRewardRepositoryTest, APositionIsClampedIntoTheRankRows) {
    TournamentRewardRepository* repository = MakeStandard();
    const std::pair<int32_t, int32_t> positions[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {99, 2}};
    for (auto [position, row] : positions) {
        TournamentReward* reward = repository->RewardForPosition(position);
        ASSERT_NE(reward, nullptr) << position;
        EXPECT_EQ(reward->Index, row) << position;
    }
}

// Clamping needs at least one row. Without any, the answer is null and an error names the
// position; the milestone present does not stand in for a rank row.
TEST_F(TournamentRewardRepositoryTest, WithoutRankRowsAPositionHasNoRewardAndSaysSo) {
    TournamentRewardRepository* repository = Make({Milestone(100)}, 0);
    // Each expected error is announced before the call that logs it. Make fills no clan rows, so
    // the clan query takes the same path.
    TestSupport::ExpectError("no rank reward rows to pay position 3");
    EXPECT_EQ(repository->RewardForPosition(3), nullptr);
    TestSupport::ExpectError("no clan reward rows to pay position 0");
    EXPECT_EQ(repository->RewardForClanPosition(0), nullptr);
}

// Calls ApplyOverrides directly, without a frame. Rank 3 is one past the last row, and the entry
// with no rank reads as -1; neither may change a row.
TEST_F(TournamentRewardRepositoryTest, AnOverrideChangesOnlyTheAmountsItNamesOfItsRow) {
    TournamentRewardRepository* repository = MakeStandard();
    TournamentRewardConfig config = ReadTournamentRewardConfig(
        R"({"Rewards": [{"OverrideRank": 0, "HardCurrency": 50},
                        {"OverrideRank": 2, "SoftCurrency": 7, "UseThumbail": true},
                        {"OverrideRank": 3, "HardCurrency": 1}, {"HardCurrency": 2}]})");
    repository->ApplyOverrides(config);
    EXPECT_EQ(rankRows[0].Diamonds(), 50);
    EXPECT_EQ(rankRows[0].Coins(), 3000) << "a negative amount keeps the row's";
    EXPECT_FALSE(rankRows[0].UseThumbAsView()) << "the display flag is always applied";
    EXPECT_EQ(rankRows[1].Diamonds(), 200);
    EXPECT_TRUE(rankRows[1].UseThumbAsView()) << "a row no override names keeps everything";
    EXPECT_EQ(rankRows[2].Coins(), 7);
    EXPECT_EQ(rankRows[2].Diamonds(), 100);
    EXPECT_TRUE(rankRows[2].UseThumbAsView());
}

// The section is in place throughout, so the difference between the two halves comes from whether
// the object is active when the change is announced.
TEST_F(TournamentRewardRepositoryTest, AConfigurationChangeReachesTheRowsOnlyWhileTheRepositoryIsEnabled) {
    using HVFramework::Services::RemoteConfig;
    TournamentRewardRepository* repository = MakeStandard();
    TestSupport::UseRemoteSectionText("TournamentRewards", R"({"Rewards": [{"OverrideRank": 1, "HardCurrency": 5}]})");
    repository->gameObject()->SetActive(false);
    RemoteConfig::Changed().Invoke();
    EXPECT_EQ(rankRows[1].Diamonds(), 200) << "disabled: not listening";
    repository->gameObject()->SetActive(true);
    // The change is announced again before the row is read, so this does not settle whether
    // activation alone would apply the section.
    RemoteConfig::Changed().Invoke();
    EXPECT_EQ(rankRows[1].Diamonds(), 5);
    EXPECT_EQ(rankRows[0].Diamonds(), 300);
}

// One bad value voids the whole section. The texts cover broken JSON, wrong shapes, wrong types, a
// fractional rank, and amounts out of range: 3000000000 is above the 32-bit limit of 2147483647,
// and 18446744073709551615 is above the signed 64-bit one.
TEST_F(TournamentRewardRepositoryTest, AnUnreadableSectionGivesTheDefaultsWithAnErrorLine) {
    // Each of these must leave every row as authored, whatever else the text holds.
    const char* texts[] = {
        "",
        "not json",
        "[1, 2]",
        "null",
        R"({"Rewards": {"OverrideRank": 0}})",
        R"({"Rewards": [{"OverrideRank": 0, "HardCurrency": 3000000000}]})",
        R"({"Rewards": [{"OverrideRank": 0, "HardCurrency": 1e300}]})",
        R"({"Rewards": [{"OverrideRank": 0, "HardCurrency": -1e20}]})",
        R"({"Rewards": [{"OverrideRank": 0, "SoftCurrency": 18446744073709551615}]})",
        R"({"Rewards": [{"OverrideRank": 0.5, "HardCurrency": 9}]})",
        R"({"Rewards": [{"OverrideRank": "0", "HardCurrency": 9}]})",
        R"({"Rewards": [{"OverrideRank": 0, "WeaponId": 5}]})",
        R"({"Rewards": [{"OverrideRank": 0, "UseThumbail": 1}]})",
        R"({"Rewards": [7]})",
    };
    TournamentRewardRepository* repository = MakeStandard();
    // Announced once ahead of the loop; the count taken inside it then checks that every text logs
    // exactly one error.
    TestSupport::ExpectError("TournamentRewards: unreadable section");
    auto& log = TestSupport::LogCapture::Get();
    for (const char* text : texts) {
        const int errors = log.Count(Engine::LogType::Error);
        TournamentRewardConfig config = ReadTournamentRewardConfig(text);
        EXPECT_EQ(log.Count(Engine::LogType::Error), errors + 1) << text;
        EXPECT_TRUE(config.Rewards.empty() && config.ClanRewards.empty()) << text;
        repository->ApplyOverrides(config);
        // Wherever a text carries a usable rank it is 0, so row 0 is the one that a partly
        // accepted section would have changed.
        EXPECT_EQ(rankRows[0].Diamonds(), 300) << text;
    }
}

// The accepted side of the same reader: 1.0 passes as the whole number 1, both 32-bit limits are
// allowed, and a key the reader does not know is ignored.
TEST_F(TournamentRewardRepositoryTest, WholeNumbersOfEveryFormReadWithinTheirRange) {
    TournamentRewardConfig config = ReadTournamentRewardConfig(
        R"({"Rewards": [{"OverrideRank": 1.0, "HardCurrency": 2147483647, "SoftCurrency": 9007199254740993,
                         "WeaponId": "", "UseThumbail": true}],
            "ClanRewards": [{"HardCurrency": -2147483648, "WeaponId": null}], "Unknown": 1})");
    ASSERT_EQ(config.Rewards.size(), 1u);
    EXPECT_EQ(config.Rewards[0].OverrideRank, 1);
    EXPECT_EQ(config.Rewards[0].HardCurrency, 2147483647);
    // This is 2^53 + 1, which a double cannot hold. Reading it through floating point would give
    // 9007199254740992, so the exact match shows that integers stay integers.
    EXPECT_EQ(config.Rewards[0].SoftCurrency, 9007199254740993);
    EXPECT_EQ(config.Rewards[0].WeaponId, std::optional<std::string>("")) << "present though empty";
    EXPECT_TRUE(config.Rewards[0].UseThumbail);
    ASSERT_EQ(config.ClanRewards.size(), 1u);
    // A missing rank reads as -1, which matches no row when overrides are applied.
    EXPECT_EQ(config.ClanRewards[0].OverrideRank, -1);
    EXPECT_EQ(config.ClanRewards[0].HardCurrency, -2147483648);
    EXPECT_FALSE(config.ClanRewards[0].WeaponId.has_value()) << "null is absent";
}

}  // namespace
