/*
 * Turns each tournament operation into one REST request and the outcome into plain callback
 * arguments. A method builds the path and body, moves the callback into a reply handler and gives
 * both to WithClient, which either sends the request or feeds the handler a failure at once. The
 * handler usually passes error, body and status through a reader in TournamentReplies, where the
 * rules on which statuses count as success live, and then calls back. Handlers capture the
 * callback but not the client object, and the readers keep no state, so replies may arrive in any
 * order.
 */
#include "liveops/tournament/net/tournament_client.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/system/time_span.hpp"
#include "liveops/tournament/net/tournament_replies.hpp"

namespace Network::Restful {
namespace {

using HVFramework::Utilities::JsonHelper::ToJson;

void LogClientError(const std::optional<std::string>& error) {
    Engine::Debug::LogError("TournamentClient Error:" + error.value_or(""));
}

// Gives callbacks that expect a map an object even when the body was empty, a list or plain text,
// so they can look up members without a type check.
JsonValue ObjectOrEmpty(const JsonValue& reply) { return reply.is_object() ? reply : JsonValue::object(); }

// Returns a copy of the list, or null when the member is missing or is not an array. Null stays
// distinct from an empty array, which means the server did send a list and it had no rows.
JsonValue ArrayMember(const JsonValue& object, const char* member) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(member);
    return it != object.end() && it->is_array() ? *it : JsonValue();
}

}  // namespace

// Works byte by byte, so a non-ASCII character becomes several escapes: "a/b" gives "a%2Fb", and
// the two UTF-8 bytes C3 A9 give "%C3%A9". The unsigned cast matters, because a negative char
// would make the shift below index outside kHex.
std::string AbstractTournamentClient::PathSegment(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        bool keep = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
                    b == '.' || b == '_' || b == '~';
        // "." and ".." alone would still walk the path.
        if (keep && !(b == '.' && (text == "." || text == ".."))) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

namespace TournamentReplies {

// A 409 counts as success although the error text is present, because its body is read for the
// server's score and index just like that of a 2xx reply. For example, 409 with
// {"score":50,"lastScoreIndex":3} yields success, 50 and 3. In other failures both numbers stay
// -1, which also marks a member that is missing or unreadable.
Diff ReadDiff(const std::optional<std::string>& error, const JsonValue& reply, int status) {
    Diff d{};
    d.success = !error || status == 409;
    d.score = -1;
    d.lastScoreIndex = -1;
    if (d.success) {
        d.score = ReplyInt(reply, "score").value_or(-1);
        d.lastScoreIndex = ReplyInt(reply, "lastScoreIndex").value_or(-1);
    }
    d.serverError = status >= 500;
    // Only a 423 clears this flag. Without a reply the status is -1, so the player still counts as
    // known and a network failure is not mistaken for a missing player.
    d.known = status != 423 || d.success;
    return d;
}

// The known flag is settled from the status before the error check, so it is valid on the failure
// path too: 404 and 423 clear it, a timeout (-1) does not. After a success status the call stays
// successful even if the body is unusable; rows are then null and the numbers -1.
Rank ReadRank(const std::optional<std::string>& error, const JsonValue& reply, int status) {
    Rank r{false, JsonValue(), -1, -1, -1, status != 404 && status != 423};
    if (error) {
        LogClientError(error);
        return r;
    }
    r.success = true;
    if (!reply.is_object()) {
        Engine::Debug::Log("TournamentClient Response Error:" + ToJson(reply));
        return r;
    }
    // Rows are taken before the player is looked up, so a reply without a player still delivers
    // its list.
    r.rows = ArrayMember(reply, "top");
    auto player = reply.find("player");
    if (player == reply.end()) {
        Engine::Debug::Log("(GET RANK)TournamentClient Response Error: Miss Player");
        return r;
    }
    // A player that is present but not an object, such as null, leaves the three numbers at -1
    // without a log line.
    if (player->is_object()) {
        r.rank = ReplyInt(*player, "rank").value_or(-1);
        r.reward = ReplyInt(*player, "reward").value_or(-1);
        r.nextPrizeScore = ReplyInt(*player, "nextPrizeScore").value_or(-1);
    }
    return r;
}

// Unlike ReadRank, a 404 ends here as success with an empty array, so the caller sees a ranking
// without rows. It is still logged first. Other failures give null rows.
Top ReadTop(const std::optional<std::string>& error, const JsonValue& reply, int status) {
    (void)status;
    Top t{false, JsonValue(), -1, -1, -1};
    if (error) {
        LogClientError(error);
        if (error->find("404") != std::string::npos) {
            t.success = true;
            t.rows = JsonValue::array();
        }
        return t;
    }
    t.success = true;
    t.rows = ArrayMember(reply, "top");
    if (!reply.is_object()) return t;
    auto player = reply.find("player");
    if (player == reply.end() || !player->is_object()) return t;
    // A member that is there but not an integer reads as 0; one that is missing as -1.
    auto read = [&](const char* member) {
        // ReplyInt gives the same empty result for a missing and an unreadable member, so presence
        // has to be tested separately: {"rank":"x"} reads as 0, {} as -1.
        return player->contains(member) ? ReplyInt(*player, member).value_or(0) : -1;
    };
    t.rank = read("rank");
    t.prize = read("prize");
    t.nextPrizeScore = read("nextPrizeScore");
    return t;
}

// The record comes from RegisteredPlayerRecord, which may return an empty object even on success,
// so success alone does not prove that the player's fields are there.
Register ReadRegister(const std::optional<std::string>& error, const JsonValue& reply, int status) {
    if (error) return {false, status >= 500, JsonValue::object()};
    return {true, false, RegisteredPlayerRecord(reply)};
}

// A 404 is treated as a normal answer and is not logged. The body is passed on even after a
// failure, reduced to an empty object if it is not a map.
Rewards ReadRewards(const std::optional<std::string>& error, const JsonValue& reply, int status) {
    bool success = !error || status == 404;
    if (!success) LogClientError(error);
    return {success, status >= 500, false, ObjectOrEmpty(reply)};
}

// A 404 counts as collected: if the first reply to a delete is lost and the repeat finds nothing,
// the repeat still ends in success.
bool ReadCollect(const std::optional<std::string>& error, int status) {
    bool success = !error || status == 404;
    if (!success) LogClientError(error);
    return success;
}

// Counts seven days from the moment the reply is read, not from sending. Statuses other than
// exactly 200 return the current time, so a failed rename imposes no wait.
System::DateTime ReadNextNameChange(int status) {
    System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    return status == 200 ? now.AddDays(7) : now;
}

std::pair<bool, bool> ReadSetPlayer(const std::optional<std::string>& error, int status) {
    bool ok = !error;
    return {ok, !ok && status >= 500};
}

}  // namespace TournamentReplies

namespace {

// Sends through the REST client chosen now; without one the call answers at once as with no reply.
template <class Send>
void WithClient(RestClient* client, Send&& send, const RestClient::CompletionHandler& onReply) {
    if (client) {
        send(*client);
        return;
    }
    Engine::Debug::LogWarning("TournamentClient: no REST client is configured; nothing is sent");
    onReply(std::string("null response"), JsonValue(), -1);
}

}  // namespace

// The handler is declared as CompletionHandler rather than auto so that the call picks the Get
// overload that passes the status on, which the reader needs.
void TournamentClient::GetTop(const std::string& id, TopCallback callback) {
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue reply, int status) {
        auto t = TournamentReplies::ReadTop(error, reply, status);
        if (callback) callback(t.success, std::move(t.rows), t.rank, t.prize, t.nextPrizeScore);
    };
    const std::string path = "players/" + PathSegment(id) + "/top";
    WithClient(RestClient(), [&](auto& c) { c.Get(path, JsonValue(), onReply); }, onReply);
}

void TournamentClient::GetRank(const std::string& id, RankCallback callback) {
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue reply, int status) {
        auto r = TournamentReplies::ReadRank(error, reply, status);
        if (callback) callback(r.success, std::move(r.rows), r.rank, r.reward, r.nextPrizeScore, r.known);
    };
    const std::string path = "players/" + PathSegment(id) + "/rank";
    WithClient(RestClient(), [&](auto& c) { c.Get(path, JsonValue(), onReply); }, onReply);
}

void TournamentClient::RegisterPlayer(const std::string& id, const std::string& name, RegisterCallback callback) {
    // Refusals must come before the handler is built, since building it moves the callback away
    // and leaves nothing dependable to call here.
    if (id.empty() || name.empty()) {
        if (callback) callback(false, false, JsonValue::object());
        return;
    }
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue reply, int status) {
        auto r = TournamentReplies::ReadRegister(error, reply, status);
        if (callback) callback(r.success, r.serverError, std::move(r.player));
    };
    JsonValue body = {{"player", {{"id", id}, {"name", name}}}};
    WithClient(RestClient(), [&](auto& c) { c.Post("players/", body, onReply); }, onReply);
}

void TournamentClient::GetRewards(const std::string& id, RewardsCallback callback) {
    if (id.empty()) {
        if (callback) callback(false, false, false, JsonValue::object());
        return;
    }
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue reply, int status) {
        auto r = TournamentReplies::ReadRewards(error, reply, status);
        if (callback) callback(r.success, r.serverError, r.inProgress, std::move(r.reply));
    };
    const std::string path = "players/" + PathSegment(id) + "/prize";
    WithClient(RestClient(), [&](auto& c) { c.Get(path, JsonValue(), onReply); }, onReply);
}

void TournamentClient::SendDiff(const std::string& id, int32_t pointsEarned, int64_t index, DiffCallback callback) {
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue reply, int status) {
        auto d = TournamentReplies::ReadDiff(error, reply, status);
        if (callback) callback(d.success, d.serverError, d.known, d.score, d.lastScoreIndex);
    };
    // The nested braces become {"score":{"delta":5,"index":12}} for 5 points at index 12.
    JsonValue body = {{"score", {{"delta", pointsEarned}, {"index", index}}}};
    const std::string path = "players/" + PathSegment(id) + "/score";
    WithClient(RestClient(), [&](auto& c) { c.Post(path, body, onReply); }, onReply);
}

void TournamentClient::collectReward(const std::string& id, const std::string& rewardId, CollectCallback callback) {
    if (id.empty() || rewardId.empty()) {
        if (callback) callback(false);
        return;
    }
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue, int status) {
        bool success = TournamentReplies::ReadCollect(error, status);
        if (callback) callback(success);
    };
    // Both ids are escaped separately, so the slashes between the parts remain the only
    // separators: prize "a/b" addresses ".../prize/a%2Fb".
    const std::string path = "players/" + PathSegment(id) + "/prize/" + PathSegment(rewardId);
    WithClient(RestClient(), [&](auto& c) { c.Delete(path, JsonValue(), onReply); }, onReply);
}

void TournamentClient::SetPlayerName(const std::string& id, const std::string& name, NameCallback callback) {
    if (id.empty()) {
        if (callback) callback(false, System::DateTime::MinValue());
        return;
    }
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue, int status) {
        System::DateTime next = TournamentReplies::ReadNextNameChange(status);
        // Success follows the error text while the date follows the status, so the two are decided
        // independently.
        if (callback) callback(!error, next);
    };
    JsonValue body = {{"player", {{"name", name}}}};
    const std::string path = "players/" + PathSegment(id);
    WithClient(RestClient(), [&](auto& c) { c.Post(path, body, onReply); }, onReply);
}

void TournamentClient::SetPlayer(const std::string& id, const JsonValue& dict, SetPlayerCallback callback) {
    if (id.empty() || dict.is_null()) {
        if (callback) callback(false, false);
        return;
    }
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue, int status) {
        auto [ok, serverError] = TournamentReplies::ReadSetPlayer(error, status);
        if (callback) callback(ok, serverError);
    };
    // The caller's value is nested whole under "player". Only null is refused beforehand; other
    // JSON types are sent as given.
    JsonValue body = JsonValue::object();
    body["player"] = dict;
    const std::string path = "players/" + PathSegment(id);
    WithClient(RestClient(), [&](auto& c) { c.Post(path, body, onReply); }, onReply);
}

void TournamentClient::SendFCMToken(const std::string& id, const JsonValue& dict, TokenCallback callback) {
    if (id.empty()) {
        if (callback) callback(false);
        return;
    }
    RestClient::CompletionHandler onReply = [callback = std::move(callback)](auto error, JsonValue, int) {
        if (callback) callback(!error);
    };
    const std::string path = "players/" + PathSegment(id) + "/token";
    // Here the caller's value is itself the body, without a wrapping member as in SetPlayer.
    WithClient(RestClient(), [&](auto& c) { c.Post(path, dict, onReply); }, onReply);
}

}  // namespace Network::Restful
