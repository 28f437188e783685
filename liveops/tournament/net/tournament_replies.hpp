#pragma once
// Readers of the tournament server's reply members. Integers may come as JSON numbers or as texts of
// digits; they are read through their text form. Nothing here throws on a reply of the wrong shape.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/json/json_helper.hpp"

namespace Network::Restful {

using HVFramework::Utilities::JsonValue;

// The member's value as a 32-bit integer through its text form (optional sign, digits, surrounding
// blanks allowed); absent when it is missing, not an integer or out of range.
std::optional<int32_t> ReplyInt(const JsonValue& object, const char* member);
std::optional<int32_t> ReplyIntValue(const JsonValue& value);
// The member's text form ("" when missing).
std::string ReplyText(const JsonValue& object, const char* member);

// The player record of a registration reply: "player" is an object or a text holding one.
struct RegisteredPlayer {
    int32_t score = 0;            // "score", 0 when absent
    int32_t lastScoreIndex = -1;  // "lastScoreIndex", -1 when absent
    static RegisteredPlayer Read(const JsonValue& record);
};
// "player" of a registration reply as a map (an empty map when it is neither an object nor a text
// holding one).
JsonValue RegisteredPlayerRecord(const JsonValue& reply);

// The prize reply: the optional "rank" and the optional "prize" {"id", "index", "rank"}.
struct TournamentPrize {
    std::optional<int32_t> rank;
    bool hasPrize = false;
    std::string id;       // the prize's id at the server, used to collect it
    int32_t index = -1;   // the reward row
    int32_t prizeRank = -1;  // the position it was won at
    static TournamentPrize Read(const JsonValue& reply);
};

// One leaderboard row: "rank", "name", "socre", "reward", "country_code".
struct TournamentRankRow {
    int32_t rank = -1;
    std::string name;
    int32_t score = -1;
    int32_t reward = -1;
    std::optional<std::string> countryCode;
    static TournamentRankRow Read(const JsonValue& row);
};

}  // namespace Network::Restful
