/*
 * Checks the scalar math helpers against tables of expected results, with the edge cases where a
 * plain formula goes wrong: halves, NaN, infinity, signed zero, empty ranges and angles across
 * 360. Where a table holds results instead of inputs, the functions run while it is being built
 * and the loop just compares. SmoothDamp needs its calls in sequence, because the caller keeps the
 * velocity and passes it back on each step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/mathf.hpp"

namespace Mathf = Engine::Mathf;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST(Mathf, RoundsHalfToEvenAndRoundToIntAgrees) {
    struct Case {
        float in;
        float out;
    };
    // 0.49999997 and 8388609 catch rounding done as floor(x + 0.5): in float the first sum rounds
    // up to 1 and the second to 8388610. A half goes to the even neighbour, so 1.5 and 2.5 both
    // give 2.
    const std::vector<Case> cases = {
        {-2.5f, -2.0f}, {-1.5f, -2.0f}, {-0.5f, 0.0f}, {0.5f, 0.0f},      {1.5f, 2.0f},
        {2.5f, 2.0f},   {3.5f, 4.0f},   {0.49999997f, 0.0f}, {0.50000006f, 1.0f}, {-0.50000006f, -1.0f},
        {2.4f, 2.0f},   {2.6f, 3.0f},   {-2.6f, -3.0f},  {0.0f, 0.0f},       {8388609.0f, 8388609.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << "Round(" << c.in << ")";
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << "RoundToInt(" << c.in << ")";
    }
}

TEST(Mathf, ToIntConversionsSaturateInsteadOfOverflowing) {
    struct Case {
        const char* name;
        int got;
        int want;
    };
    // Converting a float outside the int range is undefined in C++, so 1e20 has to be capped at
    // INT_MAX, and NaN is given 0. Floor of -0.5 is -1, where a bare cast would give 0.
    const std::vector<Case> cases = {
        {"FloorToInt(-0.5)", Mathf::FloorToInt(-0.5f), -1},
        {"CeilToInt(-0.5)", Mathf::CeilToInt(-0.5f), 0},
        {"FloorToInt(2.999)", Mathf::FloorToInt(2.999f), 2},
        {"CeilToInt(2.001)", Mathf::CeilToInt(2.001f), 3},
        {"FloorToInt(1e20)", Mathf::FloorToInt(1e20f), INT_MAX},
        {"CeilToInt(-1e20)", Mathf::CeilToInt(-1e20f), INT_MIN},
        {"RoundToInt(inf)", Mathf::RoundToInt(Mathf::Infinity), INT_MAX},
        {"RoundToInt(NaN)", Mathf::RoundToInt(kNaN), 0},
        {"FloorToInt(NaN)", Mathf::FloorToInt(kNaN), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(Mathf, SignIsPlusOneForZeroOfEitherSign) {
    struct Case {
        float in;
        float out;
    };
    // -1e-30 still counts as negative: there is no tolerance around zero.
    const std::vector<Case> cases = {{0.0f, 1.0f}, {-0.0f, 1.0f}, {3.0f, 1.0f}, {-3.0f, -1.0f}, {-1e-30f, -1.0f}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::Sign(c.in), c.out) << "Sign(" << c.in << ")";
}

TEST(Mathf, RepeatAndPingPongWrapIntoTheirRange) {
    struct Case {
        const char* fn;
        float t;
        float length;
        float want;
    };
    // Repeat stays in [0, length): 5 over 5 gives 0, and -1 over 3 gives -1 + 3 = 2. PingPong runs
    // up to length and back with period 2 * length, so 5.5 over 2 is 1.5 into its second round,
    // and -1 mirrors to 1.
    const std::vector<Case> cases = {
        {"Repeat", 3.0f, 2.5f, 0.5f},   {"Repeat", -1.0f, 3.0f, 2.0f},  {"Repeat", 5.0f, 5.0f, 0.0f},
        {"Repeat", -0.5f, 2.0f, 1.5f},  {"Repeat", 0.0f, 1.0f, 0.0f},   {"Repeat", 725.0f, 360.0f, 5.0f},
        {"PingPong", 0.0f, 2.0f, 0.0f}, {"PingPong", 1.0f, 2.0f, 1.0f}, {"PingPong", 2.0f, 2.0f, 2.0f},
        {"PingPong", 3.0f, 2.0f, 1.0f}, {"PingPong", 4.0f, 2.0f, 0.0f}, {"PingPong", 5.5f, 2.0f, 1.5f},
        {"PingPong", -1.0f, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        float got = std::string(c.fn) == "Repeat" ? Mathf::Repeat(c.t, c.length) : Mathf::PingPong(c.t, c.length);
        EXPECT_NEAR(got, c.want, 1e-5f) << c.fn << "(" << c.t << ", " << c.length << ")";
    }
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
    struct Case {
        const char* name;
        float got;
        float want;
    };
    // The difference is brought into (-180, 180], so 10 to 350 is -20 and exactly half a turn is
    // +180. LerpAngle does not wrap its result: 350 + 20 * 0.5 = 360. MoveTowardsAngle returns the
    // target as given on arrival, 10 and not 370.
    const std::vector<Case> cases = {
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
        {"DeltaAngle(-720, 45)", Mathf::DeltaAngle(-720.0f, 45.0f), 45.0f},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle(10, 350, 0.25)", Mathf::LerpAngle(10.0f, 350.0f, 0.25f), 5.0f},
        {"LerpAngle(0, 90, 2) clamps", Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle(350, 10, 50) arrives at 10", Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f},
        {"MoveTowardsAngle(0, 270, 30) goes down", Mathf::MoveTowardsAngle(0.0f, 270.0f, 30.0f), -30.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-4f) << c.name;
}

TEST(Mathf, InterpolationHelpers) {
    struct Case {
        const char* name;
        float got;
        float want;
    };
    // InverseLerp with reversed ends is (12.5 - 20) / (10 - 20) = 0.75, and equal ends give 0
    // instead of a division by zero. The third argument of SmoothStep is a fraction, not a value
    // between the ends, so 3 is clamped to 1 and gives 4.
    const std::vector<Case> cases = {
        {"Lerp clamps t above 1", Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"Lerp clamps t below 0", Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f},
        {"LerpUnclamped extrapolates", Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp inside", Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
        {"InverseLerp clamps", Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f},
        {"InverseLerp of equal ends is 0", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"InverseLerp reversed ends", Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f},
        {"SmoothStep middle", Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f},
        {"SmoothStep quarter", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothStep clamps", Mathf::SmoothStep(2.0f, 4.0f, 3.0f), 4.0f},
        {"MoveTowards limited", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards arrives", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"MoveTowards downwards", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"Clamp01", Mathf::Clamp01(-0.5f), 0.0f},
        {"Clamp int", static_cast<float>(Mathf::Clamp(12, 0, 10)), 10.0f},
        {"Atan2(1, 0)", Mathf::Atan2(1.0f, 0.0f), Mathf::PI / 2.0f},
        {"Min of list", Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f},
        {"Max of empty list", Mathf::Max(std::initializer_list<float>{}), 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-6f) << c.name;
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_NEAR(Mathf::Deg2Rad * Mathf::Rad2Deg, 1.0f, 1e-6f);
}

TEST(Mathf, ApproximatelyUsesARelativeTolerance) {
    struct Case {
        float a, b;
        bool want;
    };
    // The allowed gap grows with the size of the numbers: at 1e6 a gap of 0.5 passes and 2 does
    // not, while at 1 a gap of 0.00001 is already too much. Near zero a tiny allowance remains,
    // enough for 1e-44 but not for 1e-6.
    const std::vector<Case> cases = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 1e-44f, true},    {0.0f, 1e-6f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.want) << c.a << " ~ " << c.b;
}

// The expected sequences come from evaluating the critically damped spring step by step in double
// precision: omega = 2 / smoothTime, x = omega dt, k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3), the change
// clamped to maxSpeed * smoothTime.
TEST(Mathf, SmoothDampFollowsTheCriticallyDampedSequence) {
    struct Step {
        float position;
        float velocity;
    };
    struct Case {
        const char* name;
        float start, target, smoothTime, maxSpeed, dt;
        std::vector<Step> steps;
    };
    // First step from rest: omega = 2, x = 0.2 and k = 1 / 1.22108 = 0.818947, so position = 10 -
    // 12 * k = 0.172634 and velocity = 4 * k = 3.275789. With maxSpeed 2 the change is clamped
    // from 10 to 2, giving 2 - 2.4 * k = 0.034527.
    const std::vector<Case> cases = {
        {"from rest, no speed limit",
         0.0f,
         10.0f,
         1.0f,
         Mathf::Infinity,
         0.1f,
         {{0.172634f, 3.275789f}, {0.610558f, 5.365396f}, {1.212049f, 6.590963f}, {1.903524f, 7.196868f},
          {2.632682f, 7.367318f}}},
        {"speed limited to 2 per second",
         0.0f,
         10.0f,
         1.0f,
         2.0f,
         0.1f,
         {{0.034527f, 0.655158f}, {0.122708f, 1.084389f}, {0.24604f, 1.365604f}}},
        {"downwards, short smooth time",
         5.0f,
         -5.0f,
         0.3f,
         Mathf::Infinity,
         0.05f,
         {{4.555408f, -15.92568f}, {3.559921f, -22.826456f}, {2.361418f, -24.538061f}, {1.154869f, -23.447119f}}},
    };
    for (const Case& c : cases) {
        float position = c.start;
        // SmoothDamp reads and rewrites this on each call, so it lives outside the step loop;
        // resetting it there would restart the spring from rest every time.
        float velocity = 0.0f;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            position = Mathf::SmoothDamp(position, c.target, velocity, c.smoothTime, c.maxSpeed, c.dt);
            EXPECT_NEAR(position, c.steps[i].position, 1e-4f) << c.name << ", step " << i + 1;
            EXPECT_NEAR(velocity, c.steps[i].velocity, 1e-3f) << c.name << ", step " << i + 1;
        }
    }
}

TEST(Mathf, SmoothDampStopsAtTheTargetInsteadOfOvershooting) {
    // Only 0.1 from the target but moving at 5, the spring would land near 10.24 in this step; the
    // result is held at 10 and the velocity cleared.
    float velocity = 5.0f;
    float position = Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.5f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(position, 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    // A zero time step at the target moves nothing and keeps the velocity finite (0 / 0 avoided).
    velocity = 0.0f;
    position = Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.5f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(position, 3.0f);
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_EQ(velocity, 0.0f);
}
