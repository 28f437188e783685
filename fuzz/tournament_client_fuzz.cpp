// Feeds an arbitrary status and body through the tournament client's decoding: the JSON and text reply
// serializers, the success rule, every operation's reply reader, the prize reader, the rank rows (as the
// client reads them and as leaderboard entries read them), the pending prize built from a "prize"
// member, and the registration's "player" (as the reply's member and as a text of its own). Nothing may crash; the
// readers' -1 defaults and flags must stay within what callers expect.
//
// Input: two bytes of status (big-endian, 0xFFFF meaning no reply), then the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "liveops/tournament/net/rest_client.hpp"
#include "liveops/tournament/net/tournament_client.hpp"
#include "liveops/tournament/net/tournament_replies.hpp"
#include "liveops/tournament/ranking/tournament_rank_data.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"

namespace {

using namespace Network;
using namespace Network::Restful;

void ReadRows(const JsonValue& rows) {
    if (rows.is_null()) return;
    if (!rows.is_array()) std::abort();
    for (const JsonValue& row : rows) {
        TournamentRankRow read = TournamentRankRow::Read(row);
        (void)read;
        const TournamentRankData::Row entry = TournamentRankData::ReadRow(row);
        if (entry.rewardIndex < 0) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const int sink = Engine::Debug::AddSink([](const Engine::LogEntry&) {});
    if (size < 2) return 0;
    const int raw = (data[0] << 8) | data[1];
    const bool replied = raw != 0xFFFF;
    const int status = replied ? raw : -1;
    const RestResponse response{status, std::string(reinterpret_cast<const char*>(data + 2), size - 2)};

    Serializer::JsonResponseSerializer json;
    Serializer::TextResponseSerializer text;
    const JsonValue reply = json.Serialize(replied ? &response : nullptr);
    const JsonValue asText = text.Serialize(replied ? &response : nullptr);
    if (!asText.is_string()) std::abort();
    std::optional<std::string> error;
    if (!replied) error = "null response";
    else if (!RestClient::IsSuccess(status)) error = std::to_string(status);

    const auto diff = TournamentReplies::ReadDiff(error, reply, status);
    if (!diff.success && (diff.score != -1 || diff.lastScoreIndex != -1)) std::abort();
    const auto rank = TournamentReplies::ReadRank(error, reply, status);
    ReadRows(rank.rows);
    const auto top = TournamentReplies::ReadTop(error, reply, status);
    ReadRows(top.rows);
    const auto registered = TournamentReplies::ReadRegister(error, reply, status);
    if (!registered.player.is_object()) std::abort();
    (void)RegisteredPlayer::Read(registered.player);
    const auto rewards = TournamentReplies::ReadRewards(error, reply, status);
    if (!rewards.reply.is_object() || rewards.inProgress) std::abort();
    (void)TournamentPrize::Read(rewards.reply);
    if (auto prize = rewards.reply.find("prize"); prize != rewards.reply.end())
        (void)TournamentRewardRepository::CreateRewardResource(*prize);
    (void)TournamentRewardRepository::CreateRewardResource(reply);
    (void)TournamentReplies::ReadCollect(error, status);
    (void)TournamentReplies::ReadSetPlayer(error, status);
    (void)TournamentReplies::ReadNextNameChange(status);

    // The body as the registration's "player" text.
    JsonValue wrapped = JsonValue::object();
    wrapped["player"] = response.body;
    const JsonValue record = RegisteredPlayerRecord(wrapped);
    if (!record.is_object()) std::abort();
    (void)RegisteredPlayer::Read(record);
    (void)AbstractTournamentClient::PathSegment(response.body);
    return 0;
}
