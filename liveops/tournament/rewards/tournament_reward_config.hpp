#pragma once
// The remote section "TournamentRewards": overrides of authored rank and clan reward rows, one
// `TournamentRewardVO` per row to change. Read field by field; a member of the wrong kind, or a number
// outside its field's range, makes the whole section unreadable, which the remote configuration answers
// with an error line and the built-in default (both lists empty, nothing overridden). Absent members
// keep their defaults. Header only, so the fuzz target can read sections without the game's libraries.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "framework/json/json_helper.hpp"

class TournamentRewardVO {
public:
    // Index of the row to change; out of range skips the override.
    int32_t OverrideRank = -1;
    // Unique id of the inventory item the row gives instead. Present (also empty) replaces the row's
    // item, absent keeps it.
    std::optional<std::string> WeaponId;
    // New amounts; negative keeps the row's.
    int64_t SoftCurrency = -1;
    int32_t HardCurrency = -1;
    // The row's display flag, always applied.
    bool UseThumbail = false;
};

class TournamentRewardConfig {
public:
    static constexpr const char* RemoteKey = "TournamentRewards";

    std::vector<TournamentRewardVO> Rewards;
    std::vector<TournamentRewardVO> ClanRewards;

    static const TournamentRewardConfig& Default() {
        static const TournamentRewardConfig value;
        return value;
    }
};

namespace TournamentRewardReading {

// The member as an integer of type T: whole numbers (also written with a fraction of zero) inside T's
// range; anything else throws, naming the member.
template <class T>
T Integer(const nlohmann::json& value, std::string_view name) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto raw = value.get<uint64_t>();
            if (raw <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(raw);
        } else {
            const auto raw = value.get<int64_t>();
            if (raw >= std::numeric_limits<T>::min() && raw <= std::numeric_limits<T>::max()) return static_cast<T>(raw);
        }
    } else if (value.is_number_float()) {
        const double raw = value.get<double>();
        // The bounds are powers of two, exact as doubles; the upper one is excluded.
        if (std::isfinite(raw) && std::trunc(raw) == raw && raw >= static_cast<double>(std::numeric_limits<T>::min()) &&
            raw < -static_cast<double>(std::numeric_limits<T>::min()))
            return static_cast<T>(raw);
    }
    throw std::invalid_argument(std::string(name) + " is not a whole number in range");
}

template <class T>
void Member(const nlohmann::json& object, const char* name, T& out) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) throw std::invalid_argument(std::string(name) + " is not true or false");
        out = found->template get<bool>();
    } else {
        out = Integer<T>(*found, name);
    }
}

}  // namespace TournamentRewardReading

inline void from_json(const nlohmann::json& j, TournamentRewardVO& out) {
    using namespace TournamentRewardReading;
    if (!j.is_object()) throw std::invalid_argument("a reward override is not an object");
    TournamentRewardVO read;
    Member(j, "OverrideRank", read.OverrideRank);
    Member(j, "SoftCurrency", read.SoftCurrency);
    Member(j, "HardCurrency", read.HardCurrency);
    Member(j, "UseThumbail", read.UseThumbail);
    if (auto id = j.find("WeaponId"); id != j.end() && !id->is_null()) {
        if (!id->is_string()) throw std::invalid_argument("WeaponId is not a text");
        read.WeaponId = id->get<std::string>();
    }
    out = std::move(read);
}

inline void from_json(const nlohmann::json& j, TournamentRewardConfig& out) {
    if (!j.is_object()) throw std::invalid_argument("the section is not an object");
    TournamentRewardConfig read;
    for (const char* list : {"Rewards", "ClanRewards"}) {
        auto found = j.find(list);
        if (found == j.end() || found->is_null()) continue;
        if (!found->is_array()) throw std::invalid_argument(std::string(list) + " is not a list");
        auto& target = std::string_view(list) == "Rewards" ? read.Rewards : read.ClanRewards;
        for (const auto& entry : *found) target.push_back(entry.get<TournamentRewardVO>());
    }
    out = std::move(read);
}

// The section read from its text as the remote configuration reads it (the framework's lenient JSON
// reader, then the record): the default, with an error line, when it does not read as the section.
inline TournamentRewardConfig ReadTournamentRewardConfig(std::string_view text) {
    try {
        return nlohmann::json(HVFramework::Utilities::JsonHelper::ObjectFromJson(text)).get<TournamentRewardConfig>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("TournamentRewards: unreadable section, using the defaults: ") + e.what());
        return TournamentRewardConfig::Default();
    }
}
