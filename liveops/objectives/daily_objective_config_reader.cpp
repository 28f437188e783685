// What the daily-objective settings do with outside input alone: their JSON form and the day bonus walk,
// apart from the rest of the record so that a reader of outside input (the fuzz target) needs nothing
// above the framework.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "liveops/objectives/daily_objective_config.hpp"

namespace DailyObjective {

namespace {

// Reads one member when present; a value of another kind throws, naming the member, so the whole
// section is refused and the built-in record stays in force.
void ReadBool(const nlohmann::json& j, const char* key, bool& out) {
    auto found = j.find(key);
    if (found == j.end()) return;
    if (!found->is_boolean()) throw std::invalid_argument(std::string(key) + ": expected true or false, got " + found->dump());
    out = found->get<bool>();
}

void ReadInt(const nlohmann::json& j, const char* key, int32_t& out) {
    auto found = j.find(key);
    if (found == j.end()) return;
    if (!found->is_number_integer() || found->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        found->get<int64_t>() > std::numeric_limits<int32_t>::max())
        throw std::invalid_argument(std::string(key) + ": expected a whole number within 32 bits, got " + found->dump());
    out = static_cast<int32_t>(found->get<int64_t>());
}

}  // namespace

void to_json(nlohmann::json& j, const DailyObjectiveBonus& bonus) {
    j = nlohmann::json{{"_bonusItemId", bonus._bonusItemId},
                       {"_bounsAmount", bonus._bounsAmount},
                       {"_bonusPercent", bonus._bonusPercent}};
}

void from_json(const nlohmann::json& j, DailyObjectiveBonus& bonus) {
    if (!j.is_object()) throw std::invalid_argument("a bonus: expected an object, got " + j.dump());
    DailyObjectiveBonus read;
    if (auto id = j.find("_bonusItemId"); id != j.end()) {
        if (!id->is_string()) throw std::invalid_argument("_bonusItemId: expected a text, got " + id->dump());
        read._bonusItemId = id->get<std::string>();
    }
    ReadInt(j, "_bounsAmount", read._bounsAmount);
    if (auto percent = j.find("_bonusPercent"); percent != j.end()) {
        if (!percent->is_number()) throw std::invalid_argument("_bonusPercent: expected a number, got " + percent->dump());
        read._bonusPercent = percent->get<float>();
        // A weight beyond the float range would make the whole draw meaningless.
        if (!std::isfinite(read._bonusPercent))
            throw std::invalid_argument("_bonusPercent: " + percent->dump() + " is beyond the range of a weight");
    }
    bonus = std::move(read);
}

std::string DailyObjectiveConfig::RemoteSettingContent() const { return nlohmann::json(*this).dump(); }

void to_json(nlohmann::json& j, const DailyObjectiveConfig& config) {
    nlohmann::json bonuses = nlohmann::json::array();
    for (const std::optional<DailyObjectiveBonus>& entry : config.ObjectiveBonus)
        bonuses.push_back(entry ? nlohmann::json(*entry) : nlohmann::json(nullptr));
    j = nlohmann::json{{"Enabled", config.Enabled},           {"LevelStart", config.LevelStart},
                       {"TotalPerDay", config.TotalPerDay},   {"AllowReroll", config.AllowReroll},
                       {"ObjectiveBonus", std::move(bonuses)}, {"DefaultBonus", config.DefaultBonus}};
}

void from_json(const nlohmann::json& j, DailyObjectiveConfig& config) {
    if (!j.is_object()) throw std::invalid_argument("expected an object, got " + j.dump());
    DailyObjectiveConfig read;
    ReadBool(j, "Enabled", read.Enabled);
    ReadInt(j, "LevelStart", read.LevelStart);
    ReadInt(j, "TotalPerDay", read.TotalPerDay);
    ReadBool(j, "AllowReroll", read.AllowReroll);
    if (auto list = j.find("ObjectiveBonus"); list != j.end()) {
        if (!list->is_array()) throw std::invalid_argument("ObjectiveBonus: expected an array, got " + list->dump());
        read.ObjectiveBonus.clear();
        for (const nlohmann::json& entry : *list) {
            // A null entry is kept as an absent candidate: it weighs nothing and is never chosen.
            if (entry.is_null()) read.ObjectiveBonus.emplace_back(std::nullopt);
            else read.ObjectiveBonus.emplace_back(entry.get<DailyObjectiveBonus>());
        }
    }
    if (auto fallback = j.find("DefaultBonus"); fallback != j.end()) {
        if (fallback->is_null()) throw std::invalid_argument("DefaultBonus: expected an object, got null");
        read.DefaultBonus = fallback->get<DailyObjectiveBonus>();
    }
    config = std::move(read);
}

float DailyObjectiveConfig::TotalBonusWeight() const {
    float total = 0;
    for (const std::optional<DailyObjectiveBonus>& entry : ObjectiveBonus)
        if (entry) total += entry->Percentage();
    return total;
}

const DailyObjectiveBonus& DailyObjectiveConfig::ChooseBonus(float r) const {
    const std::vector<std::optional<DailyObjectiveBonus>>& list = ObjectiveBonus;
    if (!(r > 0)) return DefaultBonus;  // the walk never started
    size_t index = 0;
    bool started = false;
    while (r > 0) {
        if (started) ++index;
        started = true;
        if (index >= list.size()) return DefaultBonus;  // ran past the end
        if (list[index]) r -= list[index]->Percentage();
    }
    return list[index] ? *list[index] : DefaultBonus;
}

}  // namespace DailyObjective
