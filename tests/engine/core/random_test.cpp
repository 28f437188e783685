/*
 * Pins the random generator down by seeding it or planting a hand-built state, then compares its
 * draws with known values, ranges or shapes. The generator's state is shared by the whole process,
 * so a test sets the seed or state before it draws and does not depend on what ran earlier.
 * StateGiving works the output function backwards, which lets the range tests choose the exact
 * 32-bit number a draw is made from.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/runtime/runtime.hpp"

using Engine::Random;

namespace {

// A state whose next output is exactly `output`: with s3 = 0 the next output is t ^ (t >> 8) for
// t = s0 ^ (s0 << 11); both steps are invertible.
Random::State StateGiving(std::uint32_t output) {
    // Undoes output = t ^ (t >> 8). The terms stop at 24 because a shift by 32 would push every
    // bit out.
    std::uint32_t t = output ^ (output >> 8) ^ (output >> 16) ^ (output >> 24);
    // Undoes t = s0 ^ (s0 << 11) the same way; the next term would shift by 33 and leave nothing.
    std::uint32_t s0 = t ^ (t << 11) ^ (t << 22);
    // The 1 and 2 keep the state from being all zero when output is 0, which set_state would
    // replace with the seed-0 state.
    return Random::State{s0, 1u, 2u, 0u};
}

}  // namespace

TEST(Random, TheSequenceForASeedIsFixed) {
    // Golden outputs of the documented generator and seeding rule; a change here changes every seeded run.
    struct Case {
        int seed;
        std::vector<std::uint32_t> outputs;
    };
    const std::vector<Case> cases = {
        {0, {1900725526u, 1900725046u, 559298752u}},
        {1, {3690984874u, 2346916618u, 2899782266u}},
        {42, {4076870683u, 2922739962u, 1700172395u}},
        {-7, {2253860592u, 3560950474u, 372115262u}},
    };
    for (const Case& c : cases) {
        Random::InitState(c.seed);
        for (size_t i = 0; i < c.outputs.size(); ++i) EXPECT_EQ(Random::NextUInt(), c.outputs[i]) << "seed " << c.seed;
    }
}

TEST(Random, ReseedingOrRestoringTheStateReplaysTheDraws) {
    // Mixes the kinds of draw, so a replay matches only if each of them uses up the generator
    // identically both times.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 5; ++i) {
            v.push_back(Random::value());
            v.push_back(Random::Range(-3.0f, 8.0f));
            v.push_back(static_cast<float>(Random::Range(0, 100)));
            v.push_back(Random::insideUnitSphere().x);
            v.push_back(Random::rotation().w);
        }
        return v;
    };
    Random::InitState(2024);
    std::vector<float> first = draw();
    Random::InitState(2024);
    EXPECT_EQ(draw(), first);

    Random::InitState(5);
    Random::value();
    Random::State saved = Random::state();
    std::vector<float> fromSaved = draw();
    // Moves the generator on, so that restoring the saved state has something to undo.
    draw();
    Random::set_state(saved);
    EXPECT_EQ(draw(), fromSaved);

    Random::InitState(2025);
    EXPECT_NE(draw(), first);

    // The all-zero state would give zeros forever; it is replaced by the seed-0 state.
    Random::set_state(Random::State{});
    Random::State zeroSeed = Random::state();
    Random::InitState(0);
    EXPECT_EQ(zeroSeed, Random::state());
}

TEST(Random, FloatRangeIncludesBothEnds) {
    struct Case {
        std::uint32_t output;
        float min, max, want;
    };
    // Low bits of 0 give min and 0x7FFFFF gives max, so both ends can be drawn; 0xFF800000 has its
    // low 23 bits clear and acts as 0.
    const std::vector<Case> cases = {
        {0x00000000u, 2.0f, 5.0f, 2.0f},  {0xFF800000u, 2.0f, 5.0f, 2.0f},  // only the low 23 bits count
        {0x007FFFFFu, 2.0f, 5.0f, 5.0f},  {0xFFFFFFFFu, -1.5f, 0.25f, 0.25f},
        {0x007FFFFFu, 5.0f, 2.0f, 2.0f},  {0x00000000u, 5.0f, 2.0f, 5.0f},    // reversed ends
    };
    for (const Case& c : cases) {
        Random::set_state(StateGiving(c.output));
        EXPECT_EQ(Random::Range(c.min, c.max), c.want) << std::hex << c.output;
    }
    Random::set_state(StateGiving(0x007FFFFFu));
    EXPECT_EQ(Random::value(), 1.0f);
    Random::set_state(StateGiving(0));
    EXPECT_EQ(Random::value(), 0.0f);
}

TEST(Random, IntRangeExcludesTheTopAndGivesMinForAnEmptyRange) {
    struct Case {
        std::uint32_t output;
        int min, max, want;
    };
    // The range INT_MIN to INT_MAX is 0xFFFFFFFF wide, too much for an int: 0xFFFFFFFE %
    // 0xFFFFFFFF added to INT_MIN is INT_MAX - 1. An empty or reversed range gives min, with no
    // remainder by zero.
    const std::vector<Case> cases = {
        {0u, 3, 7, 3},           {3u, 3, 7, 6},          {4u, 3, 7, 3},  // output % 4
        {0xFFFFFFFFu, 0, 2, 1},  {12345u, 5, 5, 5},      {12345u, 9, 2, 9},
        {1u, INT_MIN, INT_MAX, INT_MIN + 1}, {0xFFFFFFFEu, INT_MIN, INT_MAX, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        Random::set_state(StateGiving(c.output));
        EXPECT_EQ(Random::Range(c.min, c.max), c.want) << c.min << ".." << c.max << " from " << c.output;
    }
    Random::InitState(77);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
}

TEST(Random, GeometricDrawsStayInTheirShapesAndSpreadOverThem) {
    Random::InitState(9);
    int circleOuterHalf = 0, sphereOuterHalf = 0, positiveZ = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        Engine::Vector2 c = Random::insideUnitCircle();
        ASSERT_LE(c.magnitude(), 1.0f + 1e-6f);
        // 0.7071 is the square root of 1/2: a circle of that radius holds half the disc's area.
        if (c.magnitude() > 0.70710678f) ++circleOuterHalf;  // the outer half of the disc's area
        Engine::Vector3 s = Random::insideUnitSphere();
        ASSERT_LE(s.magnitude(), 1.0f + 1e-6f);
        // The cube root of 1/2, since volume grows with the cube of the radius.
        if (s.magnitude() > 0.79370053f) ++sphereOuterHalf;  // the outer half of the ball's volume
        Engine::Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        if (on.z > 0) ++positiveZ;
        Engine::Quaternion q = Random::rotation();
        ASSERT_NEAR(Engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform by area and volume: about half of the draws in each outer half (4000 draws: +-5% is >6 sigma).
    EXPECT_NEAR(circleOuterHalf, n / 2, n / 20);
    EXPECT_NEAR(sphereOuterHalf, n / 2, n / 20);
    EXPECT_NEAR(positiveZ, n / 2, n / 20);
}

TEST(Random, AnEngineResetGoesBackToTheStateOfAFreshProcess) {
    Random::InitState(0);
    const Random::State fresh = Random::state();
    Random::InitState(777);
    for (int i = 0; i < 5; ++i) Random::NextUInt();
    Engine::Reset();
    EXPECT_EQ(Random::state(), fresh);
}
