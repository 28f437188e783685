/*
 * Checks conversion between float and byte colours, interpolation, tolerant equality and the round
 * trip through hue, saturation and value. Float colours are compared with their own ==, which lets
 * tiny rounding differences pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/color.hpp"

using Engine::Color;
using Engine::Color32;

TEST(Color, ConvertsToBytesByClampingAndRoundingAndBackByDividing) {
    struct Case {
        float channel;
        int byte;
    };
    // Scaling is by 255 with rounding to nearest: 0.5 gives 127.5 and so 128, 0.498 gives 126.99
    // and so 127. NaN needs a chosen answer because converting it to an integer is undefined in
    // C++.
    const std::vector<Case> cases = {
        {0.0f, 0},   {1.0f, 255},  {0.5f, 128}, {0.498f, 127}, {-3.0f, 0},
        {7.0f, 255}, {1.0f / 255.0f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        Color32 b = Color(c.channel, c.channel, c.channel, c.channel);
        EXPECT_EQ(b.r, c.byte) << c.channel;
        EXPECT_EQ(b.a, c.byte) << c.channel;
    }
    for (int v : {0, 1, 17, 128, 254, 255}) {
        auto byte = static_cast<std::uint8_t>(v);
        Color32 original(byte, byte, byte, byte);
        Color back = original;
        EXPECT_FLOAT_EQ(back.g, v / 255.0f);
        EXPECT_EQ(Color32(back), original) << v;
    }
}

TEST(Color, LerpHsvAndEquality) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(1, 1, 1, 1), 2.0f), Color(2, 2, 2, 2));
    EXPECT_EQ(Color::red() * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_TRUE(Color(0.2f, 0.4f, 0.6f, 1) == Color(0.2f + 1e-6f, 0.4f, 0.6f, 1));
    EXPECT_FALSE(Color(0.2f, 0.4f, 0.6f, 1) == Color(0.2f, 0.4f, 0.6f, 0.99f));

    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a turn. For (0.5, 0.25, 0.5) the value is the maximum 0.5, saturation
    // is (0.5 - 0.25) / 0.5 = 0.5 and hue is 300 / 360 = 5/6; gray and black have no hue and give
    // 0.
    const std::vector<Case> cases = {
        {Color::red(), 0.0f, 1.0f, 1.0f},          {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},  {Color(0.5f, 0.25f, 0.5f, 1), 5.0f / 6.0f, 0.5f, 0.5f},
        {Color::gray(), 0.0f, 0.0f, 0.5f},         {Color::black(), 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Starting at -1, outside the valid range, shows up an output that was never written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());  // hue wraps
}
