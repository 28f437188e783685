/*
 * Translates request kinds to names and back through one shared table, so the two directions
 * cannot disagree. A kind outside the table gives an empty name.
 */
#include "services/facebook/request_type.hpp"

#include <array>
#include <utility>

namespace HVFramework::Services::SocialNetworking {
namespace {

// The count must match the rows: a spare slot would hold an empty name, which ParseRequestType
// would then match to empty text.
constexpr std::array<std::pair<RequestType, std::string_view>, 6> kNames{{
    {RequestType::AskForDiamonds, "AskForDiamonds"},
    {RequestType::AskForEnergy, "AskForEnergy"},
    {RequestType::AskForCoins, "AskForCoins"},
    {RequestType::SentDiamonds, "SentDiamonds"},
    {RequestType::SentEnergy, "SentEnergy"},
    {RequestType::SentCoins, "SentCoins"},
}};

}  // namespace

std::string_view RequestTypeName(RequestType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return {};
}

std::optional<RequestType> ParseRequestType(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (known == name) return value;
    return std::nullopt;
}

}  // namespace HVFramework::Services::SocialNetworking
