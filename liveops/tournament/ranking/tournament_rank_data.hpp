#pragma once
// TournamentRankData: one leaderboard entry: a player's name, position, points, the reward tier the
// points reach, the reward index the server gives the position, and the country flag.
//
// An entry built from a server row ({"rank", "name", "socre", "reward", "country_code"}, integers as
// numbers or texts of digits) reads an absent or unreadable integer as 0, a negative "reward" as 0, a
// "name" that is not text as no name, and an empty or unknown country as the default flag. Rows carry
// no player id.
#include <cstdint>
#include <string>

#include "framework/json/json_helper.hpp"
#include "liveops/tournament/identity/flag_data.hpp"
#include "liveops/tournament/ranking/i_ranking_info.hpp"

class FlagManager;
class TournamentRewardRepository;

class TournamentRankData final : public IRankingInfo {
public:
    // A server row's members as an entry reads them (the rules above), before the tier and the flag
    // are looked up.
    struct Row {
        int32_t position = 0;
        std::string name;
        int32_t score = 0;
        int32_t rewardIndex = 0;
        std::string countryCode;
    };
    static Row ReadRow(const HVFramework::Utilities::JsonValue& row);

    // From a server row, with the hub's reward repository (for the tier) and flag table.
    explicit TournamentRankData(const HVFramework::Utilities::JsonValue& row);
    // The same with the repository and flag table given (either may be absent: tier -1, default flag).
    TournamentRankData(const HVFramework::Utilities::JsonValue& row, const TournamentRewardRepository* repository,
                       FlagManager* flags);
    // The player's own entry as the tournament screens build it.
    TournamentRankData(std::string name, int32_t position, int32_t score, FlagData flag);
    TournamentRankData(std::string name, std::string id, int32_t position, int32_t score, int32_t tierLevel,
                       int32_t rewardIndex, FlagData flag);

    int32_t PvpScore() const override { return 0; }
    int32_t ZevadEreScore() const override { return _score; }
    int32_t Score() const { return _score; }
    int32_t Rank() const override { return _position; }
    int32_t Position() const { return _position; }
    int32_t RewardIndex() const override { return _rewardIndex; }
    const std::string& Name() const override { return _name; }
    int32_t TierLevel() const { return _tierLevel; }
    const std::string& Id() const { return _id; }
    const FlagData& CountryFlag() const override { return _countryFlag; }
    void SetCountryFlag(FlagData flag) { _countryFlag = std::move(flag); }
    // An entry standing for a gap in the list: no id and tier -1.
    bool IsIntercalation() const { return _id.empty() && _tierLevel == -1; }

private:
    std::string _name;
    std::string _id;
    int32_t _position = 0;
    int32_t _score = 0;
    int32_t _tierLevel = 0;
    int32_t _rewardIndex = 0;
    FlagData _countryFlag;
};
