#pragma once
// RewardType: the kinds of reward the gift confirmation popup lists, one cell icon each.
#include <cstdint>

#include "engine/core/type_builder.hpp"

namespace Kestrova::UI::Menus {

enum class RewardType : int32_t {
    softCurrency = 0,
    hardCurrency = 1,
    energy = 2,
    extraSpin = 3,
    powerSlowMotion = 4,
    powerSpotter = 5,
    powerPrecision = 6,
    weapon = 7,
};

}  // namespace Kestrova::UI::Menus

namespace Engine {
template <>
struct FieldIO<Kestrova::UI::Menus::RewardType> : detail::RangedEnumIO<Kestrova::UI::Menus::RewardType, 7> {};
}  // namespace Engine
