#pragma once
// The tournament server client: nine operations over the chosen REST client (staging or production),
// each answering its callback exactly once on the main thread; an operation whose arguments it refuses
// answers at once, before returning, and sends nothing.
//
// Lists ("top" rows) are handed over as a JSON array, or null for "no list"; maps as JSON objects.
// Ids and prize ids go into the path as percent-encoded segments, so no text the server or the player
// chose can change which resource is addressed; a plain id goes out unchanged.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/system/date_time.hpp"
#include "liveops/tournament/net/base_rest_client.hpp"

namespace Network::Restful {

class AbstractTournamentClient : public BaseRestClient {
public:
    template <class T1, class T2, class T3, class T4, class T5>
    using Action5 = std::function<void(T1 p1, T2 p2, T3 p3, T4 p4, T5 p5)>;
    template <class T1, class T2, class T3, class T4, class T5, class T6>
    using Action6 = std::function<void(T1 p1, T2 p2, T3 p3, T4 p4, T5 p5, T6 t6)>;

    // (success, rows, rank, prize, next prize score)
    using TopCallback = Action5<bool, JsonValue, int32_t, int32_t, int32_t>;
    // (success, rows, rank, reward index, next prize score, player known)
    using RankCallback = Action6<bool, JsonValue, int32_t, int32_t, int32_t, bool>;
    // (success, server error, player record)
    using RegisterCallback = std::function<void(bool, bool, JsonValue)>;
    // (success, server error, reward in progress, reply)
    using RewardsCallback = std::function<void(bool, bool, bool, JsonValue)>;
    // (success, server error, player known, server score, last score index)
    using DiffCallback = Action5<bool, bool, bool, int32_t, int32_t>;
    using CollectCallback = std::function<void(bool)>;
    // (success, next allowed name change, UTC)
    using NameCallback = std::function<void(bool, System::DateTime)>;
    // (success, server error)
    using SetPlayerCallback = std::function<void(bool, bool)>;
    using TokenCallback = std::function<void(bool)>;

    virtual void GetTop(const std::string& id, TopCallback callback) = 0;
    virtual void GetRank(const std::string& id, RankCallback callback) = 0;
    virtual void RegisterPlayer(const std::string& id, const std::string& name, RegisterCallback callback) = 0;
    virtual void GetRewards(const std::string& id, RewardsCallback callback) = 0;
    virtual void SendDiff(const std::string& id, int32_t pointsEarned, int64_t index, DiffCallback callback) = 0;
    virtual void collectReward(const std::string& id, const std::string& rewardId, CollectCallback callback) = 0;
    virtual void SetPlayerName(const std::string& id, const std::string& name, NameCallback callback) = 0;
    // `dict` null: refused.
    virtual void SetPlayer(const std::string& id, const JsonValue& dict, SetPlayerCallback callback) = 0;
    virtual void SendFCMToken(const std::string& id, const JsonValue& dict, TokenCallback callback) = 0;

    // A path segment: every byte but letters, digits and "-._~" as "%XX".
    static std::string PathSegment(const std::string& text);
};

// The reply rules, apart from the transport, so every reader can be driven by any status and body.
namespace TournamentReplies {
struct Diff {
    bool success, serverError, known;
    int32_t score, lastScoreIndex;
};
struct Rank {
    bool success;
    JsonValue rows;
    int32_t rank, reward, nextPrizeScore;
    bool known;
};
struct Top {
    bool success;
    JsonValue rows;
    int32_t rank, prize, nextPrizeScore;
};
struct Register {
    bool success, serverError;
    JsonValue player;
};
struct Rewards {
    bool success, serverError, inProgress;
    JsonValue reply;
};
// `error` absent: a success status; `status` -1 without a reply.
Diff ReadDiff(const std::optional<std::string>& error, const JsonValue& reply, int status);
Rank ReadRank(const std::optional<std::string>& error, const JsonValue& reply, int status);
Top ReadTop(const std::optional<std::string>& error, const JsonValue& reply, int status);
Register ReadRegister(const std::optional<std::string>& error, const JsonValue& reply, int status);
Rewards ReadRewards(const std::optional<std::string>& error, const JsonValue& reply, int status);
bool ReadCollect(const std::optional<std::string>& error, int status);
System::DateTime ReadNextNameChange(int status);
std::pair<bool, bool> ReadSetPlayer(const std::optional<std::string>& error, int status);
}  // namespace TournamentReplies

class TournamentClient final : public AbstractTournamentClient {
public:
    void GetTop(const std::string& id, TopCallback callback) override;
    void GetRank(const std::string& id, RankCallback callback) override;
    void RegisterPlayer(const std::string& id, const std::string& name, RegisterCallback callback) override;
    void GetRewards(const std::string& id, RewardsCallback callback) override;
    void SendDiff(const std::string& id, int32_t pointsEarned, int64_t index, DiffCallback callback) override;
    void collectReward(const std::string& id, const std::string& rewardId, CollectCallback callback) override;
    void SetPlayerName(const std::string& id, const std::string& name, NameCallback callback) override;
    void SetPlayer(const std::string& id, const JsonValue& dict, SetPlayerCallback callback) override;
    void SendFCMToken(const std::string& id, const JsonValue& dict, TokenCallback callback) override;

    static void Reflect(auto& t) { BaseRestClient::Reflect(t); }
};

}  // namespace Network::Restful
