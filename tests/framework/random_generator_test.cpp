/*
 * Pins the generator to exact numbers, so that a change to seeding, draw order or range arithmetic
 * shows up at once. A table holds the expected state, raw outputs and ranges for two seeds.
 * Several other tests run two generators from one seed and compare them, which works only while
 * both make the same draws in the same order. The last two cover the seed taken from the clock and
 * the form that forwards to the engine's shared generator.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/random.hpp"
#include "framework/random/random_generator.hpp"
#include "platform/clock.hpp"

using Framework::RandomGenerator;
using XorShift = Framework::RandomGenerator::XorShift;

namespace {

struct SeedCase {
    int seed;
    std::array<std::uint32_t, 4> state;    // x, y, z, w right after seeding
    std::array<std::uint32_t, 5> outputs;  // the first five outputs
    std::array<int, 4> ranges;             // Range(0,100), Range(10,0), Range(-5,5), Range(INT_MIN,INT_MAX) of a fresh generator
    // Each draw shifts the state by one word, so four draws bring the first output into x, which
    // Seed reads as a signed int. For seed 1, 3690984874 - 4294967296 = -603982422.
    int seedAfterRanges;
};

const std::vector<SeedCase> kSeeds = {
    {1,
     {1u, 1812433254u, 1900727103u, 3690981084u},
     {3690984874u, 2346916618u, 2899782266u, 2285563962u, 2890667570u},
     {74, 2, 1, 138080314},
     -603982422},
    {123456789,
     {123456789u, 2139825738u, 225031475u, 1427228704u},
     {2365297906u, 2858699345u, 3940856323u, 829372343u, 1633905004u},
     {6, 5, -2, -1318111305},
     -1929669390},
};

}  // namespace

TEST(RandomGenerator, SeedingAndFirstOutputsAreFixedForEachSeed) {
    for (const auto& c : kSeeds) {
        XorShift shift(static_cast<std::uint32_t>(c.seed));
        EXPECT_EQ((std::array{shift.x, shift.y, shift.z, shift.w}), c.state) << c.seed;
        EXPECT_EQ(shift.GetSeed(), static_cast<std::uint32_t>(c.seed));
        for (std::uint32_t expected : c.outputs) EXPECT_EQ(shift.Get(), expected) << c.seed;
        // The state has moved on: x is now the second output.
        EXPECT_EQ(shift.x, c.outputs[1]) << c.seed;
        EXPECT_EQ(shift.w, c.outputs[4]) << c.seed;

        RandomGenerator generator(c.seed);
        EXPECT_EQ(generator.Seed(), c.seed);
        for (std::uint32_t expected : c.outputs) EXPECT_EQ(generator.Value(), XorShift::GetFloatFromInt(expected)) << c.seed;
    }
}

// The draw is reduced modulo the width of the range, then stepped from the first bound toward the
// second. For seed 1: 3690984874 % 100 = 74; 2346916618 % 10 = 8 and 10 - 8 = 2; 2899782266 % 10 =
// 6 and -5 + 6 = 1.
TEST(RandomGenerator, IntegerRangesFollowTheUnsignedModuloForEachSeed) {
    for (const auto& c : kSeeds) {
        RandomGenerator generator(c.seed);
        EXPECT_EQ(generator.Range(0, 100), c.ranges[0]) << c.seed;
        EXPECT_EQ(generator.Range(10, 0), c.ranges[1]) << c.seed;
        EXPECT_EQ(generator.Range(-5, 5), c.ranges[2]) << c.seed;
        // The width here is 4294967295, too large for int, so the subtraction and the modulo have
        // to be unsigned.
        EXPECT_EQ(generator.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), c.ranges[3]) << c.seed;
        EXPECT_EQ(generator.Seed(), c.seedAfterRanges) << c.seed;
    }
}

TEST(RandomGenerator, FloatMappingReachesBothEndsOfTheUnitInterval) {
    struct Case {
        std::uint32_t value;
        float mapped;
    };
    // The mapping behaves as the low 23 bits divided by 8388607, the largest such value, so
    // 8388607 gives exactly 1 and 4194304 lands just over one half.
    const std::vector<Case> cases = {
        {0u, 0.0f},
        {1u, std::bit_cast<float>(std::uint32_t{0x34000001u})},
        {4194304u, 0.50000006f},
        {8388607u, 1.0f},
        {0xFF800000u, 0.0f},  // only the low 23 bits count
        {0xFFFFFFFFu, 1.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(XorShift::GetFloatFromInt(c.value), c.mapped) << c.value;
    // The byte comes from bits 15 to 22: the first value sets just those, the last sets all the
    // others.
    EXPECT_EQ(XorShift::GetByteFromInt(0x007F8000u), 0xFF);
    EXPECT_EQ(XorShift::GetByteFromInt(0x00008000u), 1);
    EXPECT_EQ(XorShift::GetByteFromInt(0xFF807FFFu), 0);

    XorShift a(1);
    XorShift b(1);
    EXPECT_EQ(a.GetSignedFloat(), 2.0f * b.GetFloat() - 1.0f);
}

TEST(RandomGenerator, FloatRangeWeighsMinWithTheDrawAndMaxWithItsComplement) {
    RandomGenerator values(77);
    RandomGenerator ranges(77);
    for (int i = 0; i < 20; ++i) {
        float d = values.Value();
        EXPECT_EQ(ranges.Range(0.0f, 1.0f), 1.0f - d);
    }
    RandomGenerator a(5);
    RandomGenerator b(5);
    float d = a.Value();
    // The draw weighs the lower bound, so a draw of 0 gives 10 and a draw of 1 gives 2.
    EXPECT_EQ(b.Range(2.0f, 10.0f), d * 2.0f + (1.0f - d) * 10.0f);
}

TEST(RandomGenerator, EqualBoundsGiveTheBoundWithoutDrawing) {
    RandomGenerator generator(9);
    int before = generator.Seed();
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Seed(), before);
    RandomGenerator reference(9);
    // Seed shows x alone; matching a fresh generator's first value covers the rest of the state a
    // draw uses.
    EXPECT_EQ(generator.Value(), reference.Value());
}

TEST(RandomGenerator, RangesStayWithinTheirBounds) {
    RandomGenerator generator(2024);
    for (int i = 0; i < 2000; ++i) {
        int down = generator.Range(10, 0);
        // Counting down also leaves out the second bound, so the results run from 1 to 10.
        EXPECT_GE(down, 1);
        EXPECT_LE(down, 10);
        int up = generator.Range(-3, 4);
        EXPECT_GE(up, -3);
        EXPECT_LT(up, 4);
        float f = generator.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST(RandomGenerator, SameSeedRepeatsAndReseedingStartsOver) {
    RandomGenerator a(31337);
    RandomGenerator b(31337);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        EXPECT_EQ(a.Range(-2.5f, 7.5f), b.Range(-2.5f, 7.5f));
        EXPECT_EQ(a.Value(), b.Value());
    }
    RandomGenerator c(1);
    c.Value();
    EXPECT_NE(c.Seed(), 1);
    c.SetSeed(1);
    EXPECT_EQ(c.Seed(), 1);
    EXPECT_EQ(c.State().w, 3690981084u);
}

TEST(RandomGenerator, SeedZeroTakesTheLowBitsOfTheLocalTicks) {
    const std::int64_t utc = 638'500'000'012'345'678;
    const std::int64_t offset = 3 * 36'000'000'000;  // three hours
    Platform::SetCurrentClock(std::make_shared<Platform::FakeClock>(utc, offset));
    // The clock is read in the constructor, so the fake one can go before the checks. The seed
    // keeps just the low 32 bits of the local ticks.
    RandomGenerator generator(0);
    Platform::SetCurrentClock(nullptr);
    EXPECT_EQ(static_cast<std::uint32_t>(generator.Seed()), static_cast<std::uint32_t>(utc + offset));
    RandomGenerator same(static_cast<int>(static_cast<std::uint32_t>(utc + offset)));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(generator.Range(0, 1 << 30), same.Range(0, 1 << 30));
}

TEST(RandomGenerator, EngineFormForwardsToTheEngineGenerator) {
    Framework::IRandom& engine = RandomGenerator::Engine();
    EXPECT_EQ(&engine, &RandomGenerator::Engine());

    Engine::Random::InitState(12);
    float value = engine.Value();
    float range = engine.Range(2.0f, 3.0f);
    int integer = engine.Range(0, 10);
    // Reseeding lets the direct calls repeat the same three draws, which must come in the same
    // order.
    Engine::Random::InitState(12);
    EXPECT_EQ(value, Engine::Random::value());
    EXPECT_EQ(range, Engine::Random::Range(2.0f, 3.0f));
    EXPECT_EQ(integer, Engine::Random::Range(0, 10));

    auto before = Engine::Random::state();
    EXPECT_EQ(engine.Range(4, 4), 4);
    EXPECT_EQ(Engine::Random::state(), before);
}
