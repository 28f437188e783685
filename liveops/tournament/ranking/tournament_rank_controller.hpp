#pragma once
// TournamentRankController: the leaderboard of the tournament screens, a scene component. A fetch asks
// the server for the player's position and the rows around it, keeps them as entries keyed by their
// position (in decimal) in arrival order, and hands a copy to the tournament manager's cache, which the
// estimated position reads. When the neighbourhood does not start at position 1, the key "1" comes
// first with no entry: the gap the list shows above the player's neighbourhood.
//
// A rank reply for a player the server does not know (423, or 404) clears the identity's registration
// and leaves the list empty; any other failure sets the rank, the tier and the points for the next prize
// to -1 and leaves the list empty.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "framework/json/json_helper.hpp"
#include "liveops/tournament/ranking/tournament_rank_data.hpp"

class TournamentManager;

class TournamentRankController : public Engine::Behaviour {
public:
    using Entry = std::shared_ptr<const TournamentRankData>;
    // Keys in insertion order; an absent entry marks a gap.
    using Entries = std::vector<std::pair<std::string, Entry>>;

    // Clears the list, asks for the player's rank and ends once the reply has been handled; the task can
    // be waited for. Refused (an invalid handle) while the component's object is inactive.
    Engine::Coroutine FetchPlayerRank();

    const Entries& RankData() const { return _rankData; }
    int32_t CurrentRewardTier() const { return _currentRewardTier; }
    int32_t PointsForNextReward() const { return _pointsForNextReward; }
    static TournamentManager* Manager();

    // The routines the fetch runs; the top routine is not run by it.
    Engine::IEnumerator FetchRank();
    Engine::IEnumerator GetRank();
    Engine::IEnumerator GetTop();

    // The reply handlers (success, rows, rank, reward index, next prize score[, player known]).
    void OnRank(bool success, const HVFramework::Utilities::JsonValue& rows, int32_t rank, int32_t reward,
                int32_t nextPrizeScore, bool playerKnown);
    void OnTop(bool success, const HVFramework::Utilities::JsonValue& rows, int32_t rank, int32_t reward,
               int32_t nextPrizeScore);

    static void Reflect(auto&) {}

private:
    bool Has(const std::string& key) const { return _index.count(key) > 0; }
    // Stores under `key`, keeping the key's place when it is already there.
    void Put(const std::string& key, Entry entry);
    void Clear();

    Entries _rankData;
    std::unordered_map<std::string, size_t> _index;
    bool isGetRankDone = false;
    bool isGetTopDone = false;
    int32_t _currentRewardTier = 0;
    int32_t _pointsForNextReward = 0;
};
