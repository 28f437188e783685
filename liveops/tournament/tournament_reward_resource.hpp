#pragma once
// TournamentRewardResource: the prize the server assigned for a finished week, kept until collected.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/save/save_document.hpp"
#include "framework/save/save_value.hpp"

class TournamentRewardResource {
public:
    enum class SaveTag : int32_t { Id = 0, Index = 1, Position = 2, TournamentId = 3 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::Id, std::string_view("Id")}, std::pair{SaveTag::Index, std::string_view("Index")},
                          std::pair{SaveTag::Position, std::string_view("Position")},
                          std::pair{SaveTag::TournamentId, std::string_view("TournamentId")}};
    }

    // The prize id used to collect it.
    std::string Id;
    // The rank-reward row it pays.
    int32_t Index = 0;
    // The player's final position.
    int32_t Position = 0;
    std::string TournamentId;

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) const;
    // Reads each tag that is present.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document);
};
