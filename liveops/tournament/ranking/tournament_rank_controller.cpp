/*
 * Fetches the leaderboard rows around the player with coroutines and keeps them in arrival order.
 * FetchRank empties the list and runs GetRank, which sends the request and yields until OnRank has
 * stored the reply and raised the done flag; the entries are then copied to the manager's cache.
 * _index maps each key to its place in _rankData, so the two must change together. GetTop and
 * OnTop work the same way but add to the list without clearing it or refreshing the cache.
 */
#include "liveops/tournament/ranking/tournament_rank_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_manager.hpp"

using HVFramework::Utilities::JsonValue;

TournamentManager* TournamentRankController::Manager() { return TournamentManager::Current(); }

Engine::Coroutine TournamentRankController::FetchPlayerRank() { return StartCoroutine(FetchRank()); }

void TournamentRankController::Clear() {
    _rankData.clear();
    _index.clear();
}

void TournamentRankController::Put(const std::string& key, Entry entry) {
    // The size before insertion is the place a new key will take, and try_emplace leaves a known
    // key's place alone. A row for "1" that arrives after the gap therefore fills the first slot
    // instead of adding another.
    auto [it, added] = _index.try_emplace(key, _rankData.size());
    if (added)
        _rankData.emplace_back(key, std::move(entry));
    else
        _rankData[it->second].second = std::move(entry);
}

Engine::IEnumerator TournamentRankController::FetchRank() {
    Clear();
    co_yield GetRank();
}

Engine::IEnumerator TournamentRankController::GetRank() {
    // Lowered before the request, so that a reply handled inside the client call itself still ends
    // the wait below.
    isGetRankDone = false;
    TournamentManager* manager = Manager();
    Network::Restful::AbstractTournamentClient* client = manager ? manager->Client() : nullptr;
    if (!client) {
        Engine::Debug::LogWarning("TournamentRankController: no tournament manager or client; the leaderboard stays empty", this);
        // Reported as a known player, so OnRank leaves the registration alone and sets rank, tier
        // and points to -1.
        OnRank(false, JsonValue(), -1, -1, -1, true);
    } else {
        std::string id = manager->Player().Id();
        Engine::Ref<TournamentRankController> self(this);
        client->GetRank(id, [self](bool success, JsonValue rows, int32_t rank, int32_t reward, int32_t next, bool known) {
            if (TournamentRankController* controller = self.get()) controller->OnRank(success, rows, rank, reward, next, known);
        });
    }
    while (!isGetRankDone) co_yield nullptr;
    // The manager is looked up again because it may have changed during the yields. The copy drops
    // the keys but keeps a gap as a null entry, which readers of the cache have to expect.
    if (TournamentManager* current = Manager()) {
        std::vector<Entry> cached;
        cached.reserve(_rankData.size());
        for (const auto& [key, entry] : _rankData) cached.push_back(entry);
        current->CachedRankDatas = std::move(cached);
    }
}

void TournamentRankController::OnRank(bool success, const JsonValue& rows, int32_t rank, int32_t reward, int32_t nextPrizeScore,
                                      bool playerKnown) {
    TournamentManager* manager = Manager();
    if (manager) manager->Player();
    if (!success && !playerKnown) {
        if (manager) manager->Player().SetRegistered(false);
        // The flag has to be raised on this early way out too, or GetRank would keep yielding.
        // Tier and points keep their earlier values here.
        isGetRankDone = true;
        return;
    }
    if (manager) manager->Player().Rank = rank;
    _currentRewardTier = reward;
    _pointsForNextReward = nextPrizeScore;
    if (success && rows.is_array()) {
        const TournamentRewardRepository* repository = manager ? manager->RewardRepository() : nullptr;
        FlagManager* flags = FlagManager::Current();
        bool first = true;
        for (const JsonValue& row : rows) {
            if (!row.is_object()) continue;
            auto entry = std::make_shared<const TournamentRankData>(row, repository, flags);
            // ReadRow gives 0 for an unreadable rank; such a row is dropped and does not count as
            // the first.
            if (entry->Position() == 0) continue;
            if (first) {
                first = false;
                // After Clear the list is empty and next is "1". A first row at position 48 gives
                // the keys "1" (null) and "48", while one at position 1 adds no gap.
                const std::string next = std::to_string(_rankData.size() + 1);
                if (entry->Position() != static_cast<int32_t>(_rankData.size() + 1) && !Has(next)) Put(next, nullptr);
            }
            // Built before the move, which leaves entry null.
            const std::string key = std::to_string(entry->Position());
            Put(key, std::move(entry));
        }
    }
    isGetRankDone = true;
}

Engine::IEnumerator TournamentRankController::GetTop() {
    isGetTopDone = false;
    TournamentManager* manager = Manager();
    Network::Restful::AbstractTournamentClient* client = manager ? manager->Client() : nullptr;
    if (!client) {
        OnTop(false, JsonValue(), -1, -1, -1);
    } else {
        std::string id = manager->Player().Id();
        Engine::Ref<TournamentRankController> self(this);
        client->GetTop(id, [self](bool success, JsonValue rows, int32_t rank, int32_t reward, int32_t next) {
            if (TournamentRankController* controller = self.get()) controller->OnTop(success, rows, rank, reward, next);
        });
    }
    while (!isGetTopDone) co_yield nullptr;
}

void TournamentRankController::OnTop(bool success, const JsonValue& rows, int32_t rank, int32_t, int32_t) {
    if (success && rows.is_array()) {
        TournamentManager* manager = Manager();
        const TournamentRewardRepository* repository = manager ? manager->RewardRepository() : nullptr;
        FlagManager* flags = FlagManager::Current();
        // Rank 7 takes every row of the reply; rank 25, or -1, takes the first three.
        const bool inTopTen = rank >= 0 && rank <= 10;
        for (size_t i = 0; i < rows.size() && (inTopTen || i < 3); ++i) {
            auto entry = std::make_shared<const TournamentRankData>(rows[i], repository, flags);
            const std::string key = std::to_string(entry->Position());
            if (!Has(key)) Put(key, std::move(entry));
        }
    }
    isGetTopDone = true;
}

