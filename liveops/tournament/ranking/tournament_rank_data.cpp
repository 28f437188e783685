/*
 * Builds leaderboard entries, either from a server row or from values the caller already has. A
 * row goes through ReadRow first, and only then is the tier looked up from the score and the flag
 * from the country code.
 */
#include "liveops/tournament/ranking/tournament_rank_data.hpp"

#include <utility>

#include "liveops/tournament/identity/flag_manager.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_manager.hpp"

using HVFramework::Utilities::JsonValue;

namespace {

const TournamentRewardRepository* HubRepository() {
    TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->RewardRepository() : nullptr;
}

}  // namespace

TournamentRankData::TournamentRankData(const JsonValue& row) : TournamentRankData(row, HubRepository(), FlagManager::Current()) {}

TournamentRankData::TournamentRankData(const JsonValue& row, const TournamentRewardRepository* repository, FlagManager* flags) {
    Row read = ReadRow(row);
    _position = read.position;
    _name = std::move(read.name);
    _score = read.score;
    _rewardIndex = read.rewardIndex;
    // A repository without milestones gives -1 as well. Rows leave _id empty, so for these entries
    // the tier alone decides IsIntercalation.
    _tierLevel = repository ? repository->GetTierForScore(_score) : -1;
    if (flags) _countryFlag = flags->GetFlagByCountryCode(read.countryCode);
}

// No tier is looked up: it stays 0, a value GetTierForScore does not return, so the entry does not
// count as a gap.
TournamentRankData::TournamentRankData(std::string name, int32_t position, int32_t score, FlagData flag)
    : _name(std::move(name)), _position(position), _score(score), _countryFlag(std::move(flag)) {}

TournamentRankData::TournamentRankData(std::string name, std::string id, int32_t position, int32_t score, int32_t tierLevel,
                                       int32_t rewardIndex, FlagData flag)
    : _name(std::move(name)),
      _id(std::move(id)),
      _position(position),
      _score(score),
      _tierLevel(tierLevel),
      _rewardIndex(rewardIndex),
      _countryFlag(std::move(flag)) {}
