/*
 * Draws many values from float and integer ranges and checks the bounds, how the ends are treated
 * and the zero test. The engine's global random state is seeded first, which makes the runs
 * repeatable. Collecting draws in a set shows both that no value lies outside the range and that
 * the expected integers all turn up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/random.hpp"
#include "framework/util/range.hpp"

using HVFramework::Util::Utils::Range;
using HVFramework::Util::Utils::RangeInt;

TEST(UtilsRange, FloatRangeDrawsBothEndsInclusiveAndIntegersAfterTruncation) {
    Engine::Random::InitState(5);
    Range range(1.9f, 4.7f);
    std::set<int> integers;
    for (int i = 0; i < 500; ++i) {
        float value = range.RandomValue();
        EXPECT_GE(value, 1.9f);
        EXPECT_LE(value, 4.7f);
        integers.insert(range.RandomInt());
    }
    EXPECT_EQ(integers, (std::set<int>{1, 2, 3}));  // [1, 4)

    std::set<int> negative;
    Range around(-2.5f, 2.5f);
    for (int i = 0; i < 500; ++i) negative.insert(around.RandomInt());
    EXPECT_EQ(negative, (std::set<int>{-2, -1, 0, 1}));  // truncated toward zero: [-2, 2)

    EXPECT_EQ(Range(3.0f, 3.0f).RandomValue(), 3.0f);
    // Converting NaN to an int is undefined in C++, so the answer for it is pinned to 0.
    EXPECT_EQ(Range(std::numeric_limits<float>::quiet_NaN(), 0.0f).RandomInt(), 0);

    Range copy(range);
    EXPECT_EQ(copy.Min, 1.9f);
    EXPECT_EQ(copy.Max, 4.7f);
    EXPECT_TRUE(Range().IsZero());
    // Negative zero compares equal to zero, so this range counts as zero too.
    EXPECT_TRUE(Range(0.0f, -0.0f).IsZero());
    EXPECT_FALSE(Range(0.0f, 0.1f).IsZero());
}

TEST(UtilsRange, IntegerRangeExcludesItsTopAndGivesMinWhenEqual) {
    Engine::Random::InitState(6);
    RangeInt range(-1, 2);
    std::set<float> seen;
    for (int i = 0; i < 300; ++i) seen.insert(range.RandomValue());
    EXPECT_EQ(seen, (std::set<float>{-1.0f, 0.0f, 1.0f}));

    // The state is saved to show that a range with equal ends answers without using up a draw.
    auto before = Engine::Random::state();
    EXPECT_EQ(RangeInt(7, 7).RandomValue(), 7.0f);
    EXPECT_EQ(Engine::Random::state(), before);
    EXPECT_TRUE(RangeInt().IsZero());
    EXPECT_FALSE(RangeInt(0, 1).IsZero());
}
