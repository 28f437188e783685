/*
 * Checks the vector types with tables of inputs and expected results, mostly for the
 * three-component type, with spot checks of the two- and four-component ones. Vector results are
 * largely compared through ==, whose small tolerance has its own test here, so the exact-looking
 * expectations accept rounding. The spring tests differ in that they carry a velocity from call to
 * call and compare whole sequences with the scalar version.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/mathf.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "tests/engine/math/expect.hpp"

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

using MathTests::ExpectNear;

// Taking the axes in the cycle right, up, forward gives the next one, swapping the factors flips
// the sign, and parallel vectors give zero.
TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    struct Case {
        Vector3 a, b, want;
    };
    const std::vector<Case> cases = {
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::back()},
        {Vector3(2, 0, 0), Vector3(2, 0, 0), Vector3::zero()},
    };
    for (const Case& c : cases) EXPECT_EQ(Vector3::Cross(c.a, c.b), c.want);
}

// The two offsets of x, 5e-6 and 2e-5, bracket the tolerance. Tightening it would break other
// tests here that compare computed vectors with EXPECT_EQ.
TEST(Vector3, EqualityToleratesDifferencesBelowOneHundredThousandth) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(v == Vector3(1.0f + 5e-6f, 2.0f, 3.0f));
    EXPECT_FALSE(v == Vector3(1.0f + 2e-5f, 2.0f, 3.0f));
    EXPECT_TRUE(v != Vector3(1.0f, 2.0f, 3.1f));
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.0f, 1.0f + 5e-6f));
    EXPECT_FALSE(Vector4(0, 0, 0, 1) == Vector4(0, 0, 0, 1.001f));
}

TEST(Vector3, NormalizedIsZeroBelowTheTinyLength) {
    struct Case {
        Vector3 in, want;
    };
    // The lengths 9e-6 and 2e-5 sit on either side of the cutoff. Below it the result is zero, not
    // a direction made of rounding noise, and no division by zero can occur for the zero vector.
    const std::vector<Case> cases = {
        {Vector3(3, 0, 4), Vector3(0.6f, 0, 0.8f)},
        {Vector3(0, -2, 0), Vector3::down()},
        {Vector3(9e-6f, 0, 0), Vector3::zero()},
        {Vector3(2e-5f, 0, 0), Vector3::right()},
        {Vector3::zero(), Vector3::zero()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.in.normalized(), c.want);
        // Normalize changes its object in place, so it works on a copy, and must agree with
        // normalized() in each row.
        Vector3 v = c.in;
        v.Normalize();
        EXPECT_EQ(v, c.want);
    }
    // Each component is 4e-6 but the length is about 5.7e-6, still under the cutoff.
    EXPECT_EQ(Vector2(4e-6f, 4e-6f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector4(0, 0, 0, 5).normalized(), Vector4(0, 0, 0, 1));
}

TEST(Vector3, AnglesAreInDegreesUnsignedOrSignedByAxis) {
    struct Case {
        Vector3 from, to;
        float unsignedAngle;
        float signedAboutUp;
    };
    // The sign follows the turn about the given axis: forward to right about up is positive, like
    // a positive yaw. Opposite vectors have a zero cross product and so no side; the result is
    // then +180. Length has no effect, and a zero vector gives 0 instead of NaN.
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::right(), 90.0f, 90.0f},
        {Vector3::forward(), Vector3::left(), 90.0f, -90.0f},
        {Vector3::forward(), Vector3::back(), 180.0f, 180.0f},
        {Vector3::forward(), Vector3(1, 0, 1), 45.0f, 45.0f},
        {Vector3(0, 0, 5), Vector3(0, 0, 0.1f), 0.0f, 0.0f},
        {Vector3::zero(), Vector3::right(), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.unsignedAngle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3f);
    }
    // In 2D the sign is positive counter-clockwise.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(-1, 1)), 90.0f, 1e-3f);
}

// The two parts add up to the input. For (2, 0, 0) and normal (1, 1, 0) the dot is 2 and the
// squared length 2, so the part along is (1, 1, 0) and the rest (1, -1, 0). Dividing by the
// squared length is what lets the normal have any length, as the (0, 10, 0) row shows. A zero
// normal has no direction, so the whole vector counts as across.
TEST(Vector3, ProjectionsSplitAVectorAlongAndAcrossANormal) {
    struct Case {
        Vector3 v, normal, along, across;
    };
    const std::vector<Case> cases = {
        {Vector3(3, 4, 5), Vector3::up(), Vector3(0, 4, 0), Vector3(3, 0, 5)},
        {Vector3(3, 4, 5), Vector3(0, 10, 0), Vector3(0, 4, 0), Vector3(3, 0, 5)},
        {Vector3(1, 1, 0), Vector3(1, -1, 0), Vector3::zero(), Vector3(1, 1, 0)},
        {Vector3(2, 0, 0), Vector3(1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0)},
        {Vector3(3, 4, 5), Vector3::zero(), Vector3::zero(), Vector3(3, 4, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vector3::Project(c.v, c.normal), c.along);
        EXPECT_EQ(Vector3::ProjectOnPlane(c.v, c.normal), c.across);
    }
}

TEST(Vector3, MoveTowardsClampMagnitudeAndLerpStopWhereTheyShould) {
    struct Case {
        const char* name;
        Vector3 got, want;
    };
    // MoveTowards measures its step along the line, not per component: (3, 0, 4) is 5 away, so a
    // step of 2.5 goes half way. A step longer than the distance lands on the target, while a
    // negative one is not clamped to zero. Reflect subtracts twice the part along the normal,
    // turning (1, -1, 0) into (1, 1, 0).
    const std::vector<Case> cases = {
        {"MoveTowards by the step", Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0)},
        {"MoveTowards arrives exactly", Vector3::MoveTowards(Vector3(9, 0, 0), Vector3(10, 0, 0), 3.0f),
         Vector3(10, 0, 0)},
        {"MoveTowards along a diagonal", Vector3::MoveTowards(Vector3::zero(), Vector3(3, 0, 4), 2.5f),
         Vector3(1.5f, 0, 2.0f)},
        {"MoveTowards with a negative step backs away", Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), -1.0f),
         Vector3(-1, 0, 0)},
        {"ClampMagnitude shortens", Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2)},
        {"ClampMagnitude keeps short vectors", Vector3::ClampMagnitude(Vector3(0, 1, 0), 2.0f), Vector3(0, 1, 0)},
        {"Lerp clamps t", Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one()},
        {"LerpUnclamped extrapolates", Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), -1.0f), -Vector3::one()},
        {"Scale", Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12)},
        {"Min", Vector3::Min(Vector3(1, 5, -3), Vector3(2, 3, 4)), Vector3(1, 3, -3)},
        {"Max", Vector3::Max(Vector3(1, 5, -3), Vector3(2, 3, 4)), Vector3(2, 5, 4)},
        {"Reflect", Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0)},
        {"from 2D", Vector3(Vector2(1, 2)), Vector3(1, 2, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

// Along one axis the vector spring must give exactly the scalar spring's sequence.
TEST(Vector3, SmoothDampAlongOneAxisMatchesTheScalarSpring) {
    struct Case {
        float start, target, smoothTime, maxSpeed, dt;
    };
    // The rows cover a free spring, one slowed by its speed limit, and one moving towards a
    // smaller value through zero.
    const std::vector<Case> cases = {
        {0.0f, 10.0f, 1.0f, Engine::Mathf::Infinity, 0.1f},
        {0.0f, 10.0f, 1.0f, 2.0f, 0.1f},
        {5.0f, -5.0f, 0.3f, Engine::Mathf::Infinity, 0.05f},
    };
    for (const Case& c : cases) {
        float scalar = c.start, scalarVelocity = 0.0f;
        // The velocities here are never set, so the match with scalarVelocity relies on a
        // default-constructed vector being zero. Each spring keeps its own velocity, which the
        // call updates and the next step reads.
        Vector3 vec(0, 0, c.start), vecVelocity;
        Vector2 flat(c.start, 0), flatVelocity;
        for (int i = 0; i < 30; ++i) {
            scalar = Engine::Mathf::SmoothDamp(scalar, c.target, scalarVelocity, c.smoothTime, c.maxSpeed, c.dt);
            vec = Vector3::SmoothDamp(vec, Vector3(0, 0, c.target), vecVelocity, c.smoothTime, c.maxSpeed, c.dt);
            flat = Vector2::SmoothDamp(flat, Vector2(c.target, 0), flatVelocity, c.smoothTime, c.maxSpeed, c.dt);
            EXPECT_NEAR(vec.z, scalar, 1e-5f) << "step " << i;
            EXPECT_NEAR(vecVelocity.z, scalarVelocity, 1e-4f) << "step " << i;
            EXPECT_NEAR(flat.x, scalar, 1e-5f) << "step " << i;
        }
    }
}

TEST(Vector3, SmoothDampLimitsTheLengthOfTheChangeNotEachComponent) {
    // Diagonal target 10 away, limit 2 per second, smooth time 1: the first step moves like the scalar
    // spring with the change clamped to 2 (0.034527 along the diagonal), not 0.034527 per component.
    Vector3 velocity;
    // The direction to the target is (6, 0, 8) / 10 = (0.6, 0, 0.8). Limiting each component to 2
    // would pull x and z equally and bend the path towards (1, 0, 1); limiting the length keeps it
    // straight.
    Vector3 p = Vector3::SmoothDamp(Vector3::zero(), Vector3(6, 0, 8), velocity, 1.0f, 2.0f, 0.1f);
    ExpectNear(p, Vector3(0.6f, 0, 0.8f) * 0.034527f, 1e-5f, "first step");
    ExpectNear(velocity, Vector3(0.6f, 0, 0.8f) * 0.655158f, 1e-4f, "first velocity");

    // Overshooting the target stops on it with no velocity.
    velocity = Vector3(50, 0, 0);
    // The start is 0.1 short of the target, but at 50 per second a step of 0.1 s would carry it
    // far past. Clearing the velocity matters as much as the position, or the next call would set
    // off again.
    p = Vector3::SmoothDamp(Vector3(9.9f, 0, 0), Vector3(10, 0, 0), velocity, 0.5f, Engine::Mathf::Infinity, 0.1f);
    EXPECT_EQ(p, Vector3(10, 0, 0));
    EXPECT_EQ(velocity, Vector3::zero());
}
