#pragma once
// A seedable generator whose sequence repeats exactly for a seed, so a level generated from a stored
// seed comes out the same every time. Marsaglia's xorshift-128 with a fixed seeding rule and fixed
// mappings to floats and ranges; stored seeds rely on every detail of it.
#include <cstdint>

#include "framework/random/i_random.hpp"

namespace Framework {

class RandomGenerator final : public IRandom {
public:
    class XorShift {
    public:
        explicit XorShift(std::uint32_t seed) { SetSeed(seed); }

        void SetSeed(std::uint32_t seed);
        std::uint32_t GetSeed() const { return x; }
        // The next 32-bit output.
        std::uint32_t Get();
        // The next output mapped to [0, 1].
        float GetFloat() { return GetFloatFromInt(Get()); }
        // The next output mapped to [-1, 1].
        float GetSignedFloat() { return 2.0f * GetFloat() - 1.0f; }

        // The low 23 bits times 0x1.000002p-23 (one step above 2^-23), so 8388607 maps to exactly 1.
        static float GetFloatFromInt(std::uint32_t value);
        // Bits 15 to 22 of the value.
        static std::uint8_t GetByteFromInt(std::uint32_t value) { return static_cast<std::uint8_t>((value >> 15) & 0xFFu); }

        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::uint32_t z = 0;
        std::uint32_t w = 0;
    };

    // Forwards to the engine's global generator; no state of its own.
    class EngineRandom final : public IRandom {
    public:
        float Value() override;
        float Range(float min, float max) override;
        // min when the two are equal, otherwise the engine's integer range.
        int Range(int min, int max) override;
    };

    // A seed of 0 takes the low 32 bits of the current local time in 100-ns ticks since year 1.
    explicit RandomGenerator(int seed);

    // The state word x now: the seed only until the first draw.
    int Seed() const { return static_cast<int>(_rand.GetSeed()); }
    void SetSeed(int seed) { _rand.SetSeed(static_cast<std::uint32_t>(seed)); }

    float Value() override { return _rand.GetFloat(); }
    // With d the next float: d × min + (1 - d) × max, so d = 0 gives max and d = 1 gives min.
    float Range(float min, float max) override;
    // min + (n mod (max - min)) for min < max, min - (n mod (min - max)) for min > max, min without a
    // draw when they are equal; n the next output, the modulo unsigned.
    int Range(int min, int max) override;

    const XorShift& State() const { return _rand; }

    // The engine's global generator behind the same interface, created once.
    static IRandom& Engine();

private:
    XorShift _rand;
};

}  // namespace Framework
