#pragma once
// The end flow's view of the tournament (its results face) over the hub's tournament manager and its
// reward repository; without a manager it answers zeros and no milestones. The run installs it for the
// level it plays.
#include "game/mission/end_flow_neighbours.hpp"

class TournamentResults final : public Mission::ITournamentResults {
public:
    int32_t PlayerScore() const override;
    int32_t PlayerPosition() const override;
    int32_t LastEarnedPoints() const override;
    int32_t LastGivenPrizeIndex() const override;
    void SetLastGivenPrizeIndex(int32_t index) override;
    std::optional<Mission::TournamentScoreReward> GetNextReward(int32_t currentScore) const override;
    Mission::TournamentScoreReward GetPreviousReward(int32_t currentScore) const override;
    std::vector<Mission::TournamentScoreReward> GetScoreRewards(int32_t currentScore, int32_t largestEarningPointIndex) const override;
    // Pays the repository's milestone of that index (nothing when the index names none).
    void Apply(const Mission::TournamentScoreReward& reward) override;
};
