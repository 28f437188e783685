#pragma once
// Float-to-integer conversion that never has undefined behaviour: NaN gives 0 and values beyond the
// target's range stop at its bounds; everything else truncates toward zero.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace WeaponDatas {

template <class Int, class Float>
Int SaturatingCast(Float value) {
    static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Float>);
    if (std::isnan(value)) return 0;
    // Compare in long double, where both bounds of a 64-bit integer are exact.
    const long double v = static_cast<long double>(value);
    if (v >= static_cast<long double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (v <= static_cast<long double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

}  // namespace WeaponDatas
