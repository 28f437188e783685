#pragma once
// How a weapon stands against what the selected mission asks of it; every comparer row reports one.
#include <cstdint>

namespace Kestrova::UI::Menus::Weapon {

enum class WeaponParamStatus : int32_t {
    Ok = -1,          // the requirement is met
    Recommended = 0,  // not met; the level only recommends it
    Required = 1,     // not met; the level requires it
    Success = 2,      // the part's next upgrade already meets what it changes (part tabs)
};

}  // namespace Kestrova::UI::Menus::Weapon
