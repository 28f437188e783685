#pragma once
// The member names of the power-up kinds, as the profile's record stores its pending power-up gift.
#include <array>
#include <string_view>
#include <utility>

#include "game/state/levels/powerups.hpp"

namespace Player::Powerup {

constexpr auto EnumNames(Powerups) {
    return std::array{std::pair{Powerups::Precision, std::string_view("Precision")},
                      std::pair{Powerups::Spotter, std::string_view("Spotter")},
                      std::pair{Powerups::Slowmo, std::string_view("Slowmo")},
                      std::pair{Powerups::TargetHelper, std::string_view("TargetHelper")},
                      std::pair{Powerups::None, std::string_view("None")}};
}

}  // namespace Player::Powerup
