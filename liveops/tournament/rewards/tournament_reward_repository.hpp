#pragma once
// TournamentRewardRepository: the tournament's prizes, a component on the hub's object beside the
// tournament manager. It holds the rank reward rows (best position first), the clan rows of the same
// shape, and the week's score milestones, which must be authored from the highest score to the lowest:
// the milestone queries and the grant bookkeeping count on index 0 being the top milestone.
//
// Authored as {"type": "TournamentRewardRepository", "fields": {"_rewards": ["@Tournament/Rewards/..."],
// "_clanRewards": [], "_scoreRewards": [{"_score": 1000, "_currency": {...}}, ...]}}.
//
// At creation the rows and milestones are numbered; the remote overrides of the section
// "TournamentRewards" are applied once the hub is up (Start, when the profile's inventory exists to look
// override items up in) and again after every remote configuration change while the component is
// enabled. The rows are shared assets, so an override holds for the rest of the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/json/json_helper.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"
#include "liveops/tournament/rewards/tournament_reward_config.hpp"
#include "liveops/tournament/rewards/tournament_score_reward.hpp"
#include "liveops/tournament/tournament_reward_resource.hpp"

namespace User {
class Inventory;
}

class TournamentRewardRepository : public Engine::Behaviour {
public:
    using Config = TournamentRewardConfig;

    const std::vector<Engine::Ref<TournamentReward>>& Rewards() const { return _rewards; }
    const std::vector<Engine::Ref<TournamentReward>>& ClanRewards() const { return _clanRewards; }
    const std::vector<TournamentScoreReward>& ScoreRewards() const { return _scoreRewards; }

    // The row at `index` clamped into the list; none, with an error line, when the list is empty (a
    // prize naming a row then stays unpaid).
    TournamentReward* RewardForPosition(int32_t index) const;
    TournamentReward* RewardForClanPosition(int32_t index) const;
    // The pending prize of a server's "prize" member {"id", "index", "rank"} (integers as numbers or
    // texts of digits); none, with an error line, unless all three are there and both integers read.
    static std::unique_ptr<TournamentRewardResource> CreateRewardResource(const HVFramework::Utilities::JsonValue& dictionary);
    // The weapon of every rank row that has one, in row order, and their unique ids: the weapons the
    // tournament keeps available while it runs.
    std::vector<WeaponDatas::WeaponData*> AllWeapons() const;
    std::vector<std::string> RewardWeaponIds() const;

    // Milestone queries, with n milestones at indexes 0 (highest score) to n-1 (lowest):
    // the highest milestone reached, `Zero` when none is;
    TournamentScoreReward GetPreviousReward(int32_t score) const;
    // the nearest milestone still ahead, none when every one is reached (borrowed for the call);
    const TournamentScoreReward* GetNextReward(int32_t score) const;
    // the index of the nearest milestone ahead, n-1 when none is (so -1 without milestones);
    int32_t GetNextRewardIndex(int32_t score) const;
    // the milestones reached whose index is below `largestEarningPointIndex` (any index for -1), highest
    // first: those a run has earned and not been paid yet;
    std::vector<TournamentScoreReward> GetScoreRewards(int32_t score, int32_t largestEarningPointIndex) const;
    // the leaderboard tier: -1 without milestones, n below the top milestone, otherwise n - i for the
    // largest index i reached, which the authored order makes 1.
    int32_t GetTierForScore(int32_t score) const;

    // Applies the overrides: `config.Rewards` onto the rank rows, then `config.ClanRewards` onto the clan
    // rows, each in order; one whose OverrideRank is outside the list is skipped.
    void ApplyOverrides(const Config& config);
    // The same with the section "TournamentRewards" (its built-in default overrides nothing).
    void ApplyRemoteOverrides();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("_rewards", &TournamentRewardRepository::_rewards)
            .Field("_clanRewards", &TournamentRewardRepository::_clanRewards)
            .Field("_scoreRewards", &TournamentRewardRepository::_scoreRewards);
    }

    std::vector<Engine::Ref<TournamentReward>> _rewards;
    std::vector<Engine::Ref<TournamentReward>> _clanRewards;
    std::vector<TournamentScoreReward> _scoreRewards;

private:
    void Number();
    static TournamentReward* RowAt(const std::vector<Engine::Ref<TournamentReward>>& rows, int32_t index, const char* list);
    static void ApplyOverrides(const std::vector<TournamentRewardVO>& overrides,
                               const std::vector<Engine::Ref<TournamentReward>>& rows);

    Engine::Connection _remoteChanged;
};
