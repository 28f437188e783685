/*
 * Draws 32-bit words from a four-word state and maps each to a float or an integer in a range.
 * Each draw advances the state, so the order of calls decides the results.
 */
#include "framework/random/random_generator.hpp"

#include <bit>

#include "platform/clock.hpp"

namespace Framework {

// Zero is taken literally here; only the constructor swaps it for the clock. The added 1 keeps the
// four words from all being zero, a state xorshift never leaves.
void RandomGenerator::XorShift::SetSeed(std::uint32_t seed) {
    x = seed;
    y = x * 1812433253u + 1u;
    z = y * 1812433253u + 1u;
    w = z * 1812433253u + 1u;
}

std::uint32_t RandomGenerator::XorShift::Get() {
    std::uint32_t t = x ^ (x << 11);
    t ^= t >> 8;
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t;
    return w;
}

float RandomGenerator::XorShift::GetFloatFromInt(std::uint32_t value) {
    static const float kScale = std::bit_cast<float>(std::uint32_t{0x34000001u});
    return static_cast<float>(value & 0x7FFFFFu) * kScale;
}

RandomGenerator::RandomGenerator(int seed)
    : _rand(seed != 0 ? static_cast<std::uint32_t>(seed) : static_cast<std::uint32_t>(Platform::CurrentClock().LocalNowTicks())) {}

float RandomGenerator::Range(float min, float max) {
    float d = _rand.GetFloat();
    return d * min + (1.0f - d) * max;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    auto umin = static_cast<std::uint32_t>(min);
    auto umax = static_cast<std::uint32_t>(max);
    std::uint32_t n = _rand.Get();
    // Unsigned wrap-around throughout, so the widest ranges work without overflow.
    if (min < max) return static_cast<int>(umin + n % (umax - umin));
    // With min 5, max 2 and n = 7 this gives 5 - 7 % 3 = 4; results run from min down to max + 1.
    return static_cast<int>(umin - n % (umin - umax));
}

}  // namespace Framework
