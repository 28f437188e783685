#pragma once
// TournamentTarget: one row of the tournament manager's points table: how many scoring hits an enemy
// of a kind is worth.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/system/enum_names.hpp"
#include "game/npc/attack/tournament_target_face.hpp"

struct TournamentTarget {
    TournamentTargetType _targetType = TournamentTargetType::RifleMan;
    int32_t _scoreAmount = 1;
};

// Authored as {"_targetType": "Drone" or 3, "_scoreAmount": 2}; members left out keep their defaults.
// An unknown kind or a count that is not a 32-bit whole number throws std::invalid_argument naming it.
template <class Json>
void from_json(const Json& j, TournamentTarget& target) {
    if (!j.is_object()) throw std::invalid_argument("expected an object with _targetType and _scoreAmount");
    TournamentTarget read;
    if (auto kind = j.find("_targetType"); kind != j.end()) {
        if (kind->is_string()) {
            auto parsed = System::EnumParse<TournamentTargetType>(kind->template get<std::string>());
            if (!parsed) throw std::invalid_argument("_targetType: " + kind->dump() + " names no enemy kind");
            read._targetType = *parsed;
        } else if (kind->is_number_integer() && kind->template get<int64_t>() >= 0 && kind->template get<int64_t>() <= 6) {
            read._targetType = static_cast<TournamentTargetType>(kind->template get<int64_t>());
        } else {
            throw std::invalid_argument("_targetType: " + kind->dump() + " names no enemy kind");
        }
    }
    if (auto amount = j.find("_scoreAmount"); amount != j.end()) {
        if (!amount->is_number_integer() || amount->template get<int64_t>() < INT32_MIN || amount->template get<int64_t>() > INT32_MAX)
            throw std::invalid_argument("_scoreAmount: " + amount->dump() + " is not a whole number within 32 bits");
        read._scoreAmount = static_cast<int32_t>(amount->template get<int64_t>());
    }
    target = read;
}

template <class Json>
void to_json(Json& j, const TournamentTarget& target) {
    j = Json{{"_targetType", System::EnumToString(target._targetType)}, {"_scoreAmount", target._scoreAmount}};
}
