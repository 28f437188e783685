#pragma once
// The power-ups a mission can recommend. The player's power-up logic lives in the player layer; the
// value type sits here because mission definitions carry it.
#include <cstdint>

namespace Player::Powerup {

enum class Powerups : int32_t { Precision = 0, Spotter = 1, Slowmo = 2, TargetHelper = 3, None = 4 };

}  // namespace Player::Powerup
