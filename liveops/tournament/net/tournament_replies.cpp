/*
 * Reads fields out of decoded server replies without trusting their types. ReplyInt and ReplyText
 * turn a missing or unfit member into an empty result, and the Read functions build records from
 * them with defaults, so a malformed reply yields a partly filled record instead of an exception
 * from a type mismatch.
 */
#include "liveops/tournament/net/tournament_replies.hpp"

#include <cctype>
#include <charconv>

#include "liveops/tournament/net/rest_client.hpp"

namespace Network::Restful {

// Accepts JSON integers and texts holding one, within the int32 range: 2147483647 passes,
// 2147483648 gives nothing. Fractions such as 3.0, flags and null are refused.
std::optional<int32_t> ReplyIntValue(const JsonValue& value) {
    if (value.is_number_integer()) {
        // Unsigned values are read as such, because one above INT64_MAX could turn negative
        // through int64_t and slip past the range check.
        if (value.is_number_unsigned()) {
            uint64_t v = value.get<uint64_t>();
            if (v > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
            return static_cast<int32_t>(v);
        }
        int64_t v = value.get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars accepts a minus but no plus, so " +42 " is trimmed and stripped to "42" first.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return std::nullopt;
    int32_t result = 0;
    auto [ptr, error] = std::from_chars(text.data() + begin, text.data() + end, result);
    // Requiring the parse to reach the end refuses "12a", which would otherwise read as 12.
    if (error != std::errc() || ptr != text.data() + end) return std::nullopt;
    return result;
}

std::optional<int32_t> ReplyInt(const JsonValue& object, const char* member) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(member);
    if (it == object.end()) return std::nullopt;
    return ReplyIntValue(*it);
}

std::string ReplyText(const JsonValue& object, const char* member) {
    if (!object.is_object()) return {};
    auto it = object.find(member);
    return it == object.end() ? std::string() : ValueText(*it);
}

RegisteredPlayer RegisteredPlayer::Read(const JsonValue& record) {
    RegisteredPlayer player;
    player.score = ReplyInt(record, "score").value_or(0);
    player.lastScoreIndex = ReplyInt(record, "lastScoreIndex").value_or(-1);
    return player;
}

// The player may arrive as an object or as a text that itself contains JSON. The text form is
// parsed under the same size limit as a whole reply.
JsonValue RegisteredPlayerRecord(const JsonValue& reply) {
    if (!reply.is_object()) return JsonValue::object();
    auto it = reply.find("player");
    if (it == reply.end()) return JsonValue::object();
    if (it->is_object()) return *it;
    if (it->is_string() && it->get_ref<const std::string&>().size() <= kMaxParsedReplyBytes)
        return HVFramework::Utilities::JsonHelper::DictionaryFromJson(it->get_ref<const std::string&>());
    return JsonValue::object();
}

// The outer "rank" is kept even when there is no prize; the "rank" inside the prize object goes to
// prizeRank.
TournamentPrize TournamentPrize::Read(const JsonValue& reply) {
    TournamentPrize prize;
    prize.rank = ReplyInt(reply, "rank");
    if (!reply.is_object()) return prize;
    auto it = reply.find("prize");
    if (it == reply.end() || !it->is_object()) return prize;
    prize.hasPrize = true;
    prize.id = ReplyText(*it, "id");
    prize.index = ReplyInt(*it, "index").value_or(-1);
    prize.prizeRank = ReplyInt(*it, "rank").value_or(-1);
    return prize;
}

TournamentRankRow TournamentRankRow::Read(const JsonValue& row) {
    TournamentRankRow result;
    result.rank = ReplyInt(row, "rank").value_or(-1);
    result.name = ReplyText(row, "name");
    result.score = ReplyInt(row, "socre").value_or(-1);
    result.reward = ReplyInt(row, "reward").value_or(-1);
    if (row.is_object()) {
        auto it = row.find("country_code");
        // Null is treated like a missing member, so countryCode keeps its initial value in both
        // cases.
        if (it != row.end() && !it->is_null()) result.countryCode = ValueText(*it);
    }
    return result;
}

}  // namespace Network::Restful
