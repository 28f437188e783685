// A whole tournament week on the server stand-in, played by three players in turn on this device:
// registration, two runs each, the leaderboard each sees, then the week's end and each one's prize.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "game/state/profile/profile.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"
#include "liveops/tournament/ranking/tournament_rank_controller.hpp"
#include "tests/liveops/tournament/tournament_server_fixture.hpp"

namespace TournamentTests {
namespace {

class TournamentServerWeekTest : public TournamentServerTest {};

TEST_F(TournamentServerWeekTest, ThreePlayersPlayAWeekAndEachCollectsTheirPrizeOnce) {
    TestSupport::LogCapture::Get().AllowErrors();
    struct Player {
        std::string id, name;
        int32_t runs[2];
        int32_t position;  // this week's, by score
    };
    const std::vector<Player> players = {
        {"p-ann", "Ann", {300, 200}, 2},
        {"p-bob", "Bob", {600, 350}, 1},
        {"p-cid", "Cid", {100, 50}, 3},
    };
    const int32_t week = manager->TournamentId();
    for (const Player& p : players) {
        SCOPED_TRACE(p.name);
        BecomePlayer(p.id, p.name);
        ASSERT_EQ(Register(), std::pair(false, false));
        EXPECT_EQ(manager->Player().AcceptedScore(), 0);
        for (int32_t points : p.runs) EXPECT_EQ(Run(points), std::pair(true, false));
        EXPECT_EQ(manager->Player().AcceptedScore(), p.runs[0] + p.runs[1]);
        EXPECT_EQ(manager->Player().ScoreIndex(), 2);
        EXPECT_EQ(server->FindPlayer(p.id)->score, p.runs[0] + p.runs[1]);
    }

    // Each sees the same three rows; the reward the server gives a position is the index of the
    // client's own rank row for it.
    Engine::GameObject* object = Engine::GameObject::Create("Leaderboard");
    auto* controller = object->AddComponent<TournamentRankController>();
    for (const Player& p : players) {
        SCOPED_TRACE(p.name);
        BecomePlayer(p.id, p.name);
        Engine::Coroutine task = controller->FetchPlayerRank();
        ASSERT_TRUE(Await([&] { return task.done(); }));
        EXPECT_EQ(manager->Player().Rank, p.position);
        EXPECT_EQ(manager->PlayerPosition(), p.position);
        ASSERT_EQ(controller->RankData().size(), 3u);
        ASSERT_EQ(manager->CachedRankDatas.size(), 3u);
        for (int32_t i = 0; i < 3; ++i) {
            const auto& [key, entry] = controller->RankData()[static_cast<size_t>(i)];
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(key, std::to_string(i + 1));
            const RankingReward* row = repository->Rewards()[static_cast<size_t>(entry->RewardIndex())].get();
            const auto& range = row->RankPositionRange();
            ASSERT_EQ(range.size(), 2u);
            EXPECT_GE(i + 1, range[0]);
            EXPECT_LE(i + 1, range[1]);
            EXPECT_EQ(entry->TierLevel(), repository->GetTierForScore(entry->Score()));
        }
        EXPECT_EQ(controller->CurrentRewardTier(), controller->RankData()[static_cast<size_t>(p.position - 1)].second->RewardIndex());
    }

    // The week ends on the clock: the next sync rolls it here, the server rolls at its next request.
    SetNow(manager->TournamentEndDate().AddSeconds(manager->TournamentCooldownTime() + 1));
    EXPECT_EQ(Sync(), std::pair(true, false));
    EXPECT_EQ(manager->TournamentId(), week + 1);
    for (const Player& p : players) {
        SCOPED_TRACE(p.name);
        BecomePlayer(p.id, p.name);
        ASSERT_EQ(FetchPrize(), std::tuple(true, false, false));
        ASSERT_NE(manager->PendingReward(), nullptr);
        EXPECT_EQ(manager->LastPosition(), p.position);
        TournamentReward* reward = manager->CurrentReward();
        ASSERT_NE(reward, nullptr);
        const auto& range = reward->RankPositionRange();
        ASSERT_EQ(range.size(), 2u);
        EXPECT_GE(p.position, range[0]);
        EXPECT_LE(p.position, range[1]);
        EXPECT_EQ(reward->Position, p.position);

        const int64_t coins = App::User()->SoftCurrency();
        const int64_t paid = reward->Coins();
        EXPECT_TRUE(Collect());
        EXPECT_EQ(App::User()->SoftCurrency(), coins + paid);
        EXPECT_EQ(manager->PendingReward(), nullptr);
        EXPECT_FALSE(server->PendingPrize(p.id).has_value());

        // The server has nothing more for this player; nothing is paid twice.
        EXPECT_EQ(FetchPrize(), std::tuple(true, false, false));
        EXPECT_EQ(manager->PendingReward(), nullptr);
        EXPECT_EQ(App::User()->SoftCurrency(), coins + paid);
        EXPECT_EQ(server->FindPlayer(p.id)->score, 0) << "the new week starts from nothing";
    }
    int collections = 0;
    for (const auto& r : server->Requests()) collections += r.method == "DELETE";
    EXPECT_EQ(collections, 3);
}

}  // namespace
}  // namespace TournamentTests
