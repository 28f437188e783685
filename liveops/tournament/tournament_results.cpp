/*
 * Answers the end flow's questions by forwarding each to the current tournament manager or its
 * reward repository. It holds no state: the manager is looked up again on every call, so a missing
 * one shows at once as a fallback value. Milestones leave as plain mission-side copies, and Apply
 * finds the repository's own row again from such a copy.
 */
#include "liveops/tournament/tournament_results.hpp"

#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace {

TournamentRewardRepository* Repository() {
    TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->RewardRepository() : nullptr;
}

// Index and Score must both be copied, since Apply matches on the two together.
Mission::TournamentScoreReward ToMission(const TournamentScoreReward& reward) {
    Mission::TournamentScoreReward out;
    out.Score = reward.Score();
    out.Currency = reward.Currency();
    out.Index = reward.Index;
    return out;
}

}  // namespace

// The pointer is not const, so this picks the manager's overload that goes through Player(), not
// the one that answers 0 when there is no record.
int32_t TournamentResults::PlayerScore() const {
    TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->PlayerScore() : 0;
}

int32_t TournamentResults::PlayerPosition() const {
    TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->PlayerPosition() : 0;
}

int32_t TournamentResults::LastEarnedPoints() const {
    TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->LastEarnedPoints() : 0;
}

int32_t TournamentResults::LastGivenPrizeIndex() const {
    TournamentManager* manager = TournamentManager::Current();
    // The fallback is -1, the same value the manager's field starts with, because 0 could be taken
    // for a real index.
    return manager ? manager->LastGivenPrizeIndex() : -1;
}

void TournamentResults::SetLastGivenPrizeIndex(int32_t index) {
    if (TournamentManager* manager = TournamentManager::Current()) manager->SetLastGivenPrizeIndex(index);
}

std::optional<Mission::TournamentScoreReward> TournamentResults::GetNextReward(int32_t currentScore) const {
    const TournamentRewardRepository* repository = Repository();
    const TournamentScoreReward* next = repository ? repository->GetNextReward(currentScore) : nullptr;
    // No repository and no further milestone look the same to the caller: an empty optional.
    if (!next) return std::nullopt;
    return ToMission(*next);
}

Mission::TournamentScoreReward TournamentResults::GetPreviousReward(int32_t currentScore) const {
    const TournamentRewardRepository* repository = Repository();
    return ToMission(repository ? repository->GetPreviousReward(currentScore) : TournamentScoreReward::Zero());
}

std::vector<Mission::TournamentScoreReward> TournamentResults::GetScoreRewards(int32_t currentScore,
                                                                            int32_t largestEarningPointIndex) const {
    std::vector<Mission::TournamentScoreReward> out;
    if (const TournamentRewardRepository* repository = Repository())
        for (const TournamentScoreReward& reward : repository->GetScoreRewards(currentScore, largestEarningPointIndex))
            out.push_back(ToMission(reward));
    return out;
}

void TournamentResults::Apply(const Mission::TournamentScoreReward& reward) {
    const TournamentRewardRepository* repository = Repository();
    if (!repository) return;
    // Both values must agree, so a copy with index 2 and score 500 pays nothing if row 2 now asks
    // for 600. The return after the first match keeps one call from paying two rows.
    for (const TournamentScoreReward& milestone : repository->ScoreRewards())
        if (milestone.Index == reward.Index && milestone.Score() == reward.Score) {
            milestone.Apply();
            return;
        }
}
