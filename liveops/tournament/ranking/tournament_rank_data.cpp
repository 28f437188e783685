#include "liveops/tournament/ranking/tournament_rank_data.hpp"

#include <algorithm>
#include <utility>

#include "liveops/tournament/identity/flag_manager.hpp"
#include "liveops/tournament/net/tournament_replies.hpp"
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
    using Network::Restful::ReplyInt;
    _position = ReplyInt(row, "rank").value_or(0);
    std::string countryCode;
    if (row.is_object()) {
        auto name = row.find("name");
        if (name != row.end() && name->is_string()) _name = name->get<std::string>();
        countryCode = Network::Restful::ReplyText(row, "country_code");
    }
    _score = ReplyInt(row, "socre").value_or(0);
    _rewardIndex = std::max(0, ReplyInt(row, "reward").value_or(0));
    _tierLevel = repository ? repository->GetTierForScore(_score) : -1;
    if (flags) _countryFlag = flags->GetFlagByCountryCode(countryCode);
}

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
