#pragma once
// Saturating conversions of the result screens' amounts: a float count or a reward sum beyond the
// integer's range stands at the range's end instead of wrapping (or being undefined, for a float),
// and NaN counts as 0.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kestrova::UI::Game::GameScreen::Saturating {

// Truncates toward zero.
template <class Int>
Int Truncate(float value) {
    if (std::isnan(value)) return 0;
    // The range's ends as floats: the top rounds up to 2^31 or 2^63, which is already out of range.
    constexpr float top = static_cast<float>(std::numeric_limits<Int>::max());
    constexpr float bottom = static_cast<float>(std::numeric_limits<Int>::min());
    if (value >= top) return std::numeric_limits<Int>::max();
    if (value <= bottom) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

inline int64_t Add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace Kestrova::UI::Game::GameScreen::Saturating
