#pragma once
// HVFramework::Services::SocialNetworking::RequestType: the kind an app request between two players
// carries in its data field (the names are the wire values), and GiftType, what a claimed gift pays.
#include <cstdint>
#include <optional>
#include <string_view>

namespace HVFramework::Services::SocialNetworking {

enum class RequestType : int32_t {
    AskForDiamonds = 0,
    AskForEnergy = 1,
    AskForCoins = 2,
    SentDiamonds = 3,
    SentEnergy = 4,
    SentCoins = 5,
};

enum class GiftType : int32_t { None = 0, HardCurrency = 1, SoftCurrency = 2, Energy = 3 };

// The kind's wire name ("SentCoins"); empty for a value outside the enumeration.
std::string_view RequestTypeName(RequestType type);
// The kind a wire name stands for (exact spelling); none for any other text.
std::optional<RequestType> ParseRequestType(std::string_view name);
// The three ask kinds are below the three gift kinds.
constexpr bool IsAskKind(RequestType type) { return static_cast<int32_t>(type) < 3; }

}  // namespace HVFramework::Services::SocialNetworking
