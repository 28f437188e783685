/*
 * Checks the quaternion maths by comparing it with rotations built another way or with known
 * vectors and angles. Most tests fill a table of cases, loop over it, and pass a case label to
 * each check so that a failure names its row. Rotations are compared by the angle between them,
 * which ignores the sign of the quaternion, or by == and single components, which do not. The
 * expected values fix the conventions: degrees, a left-handed set of axes, and roll about z before
 * pitch about x before yaw about y.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "tests/engine/math/expect.hpp"

using Engine::Quaternion;
using Engine::Vector3;

using MathTests::ExpectNear;

namespace {

// Two Euler triples in [0, 360) compared modulo 360, so 359.9999 and 0 agree.
void ExpectSameAngles(Vector3 got, Vector3 want, float tolerance, const std::string& what) {
    // DeltaAngle gives the shortest signed turn between two angles, so 359.99 against 0 counts as
    // 0.01 off, where plain subtraction would give almost 360.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(got.x, want.x), 0.0f, tolerance) << what << " x=" << got.x;
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(got.y, want.y), 0.0f, tolerance) << what << " y=" << got.y;
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(got.z, want.z), 0.0f, tolerance) << what << " z=" << got.z;
}

std::string Name(Vector3 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

}  // namespace

// Builds each rotation twice, once with Euler and once as a product of single-axis turns. The
// rightmost factor acts first, so z stands last in the product. Angle would accept either sign of
// the quaternion; the four component checks also hold the sign. For example, reducing y = 456 to
// 96 inside Euler alone would halve to 48 instead of 228 degrees and negate all four components,
// while Angle would still read zero.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Besides single axes, the list holds pitches of exactly 90 and -90, where yaw and roll turn
    // about the same line, and angles of more than a full turn.
    const std::vector<Vector3> angles = {
        {0, 0, 0},     {30, 0, 0},    {0, 45, 0},     {0, 0, 60},   {30, 40, 50},    {-20, 170, 95},
        {90, 30, 20},  {-90, 10, 0},  {359, 1, 181},  {123, 456, -789}, {45, -135, 270},
    };
    for (Vector3 e : angles) {
        Quaternion euler = Quaternion::Euler(e);
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
                              Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_NEAR(Quaternion::Angle(euler, composed), 0.0f, 1e-3f) << Name(e);
        EXPECT_NEAR(euler.x, composed.x, 1e-5f) << Name(e);
        EXPECT_NEAR(euler.y, composed.y, 1e-5f) << Name(e);
        EXPECT_NEAR(euler.z, composed.z, 1e-5f) << Name(e);
        EXPECT_NEAR(euler.w, composed.w, 1e-5f) << Name(e);
    }
}

TEST(Quaternion, PositiveAnglesTurnClockwiseLookingAlongTheAxis) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 in, out;
    };
    // The (90, 90, 90) rows depend on the order of turns. Right rolls to up, pitches to forward,
    // then yaws back to right. Up rolls to left, is untouched by the pitch, then yaws to forward.
    // The diagonal row passes an axis of length 1.73, so AngleAxis has to normalise it; 120
    // degrees about it moves right to up.
    const std::vector<Case> cases = {
        {"yaw 90 turns forward to right", Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        {"yaw -90 turns forward to left", Quaternion::Euler(0, -90, 0), Vector3::forward(), Vector3::left()},
        {"yaw 180 turns right to left", Quaternion::Euler(0, 180, 0), Vector3::right(), Vector3::left()},
        {"pitch 90 turns forward to down", Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
        {"pitch -90 turns forward to up", Quaternion::Euler(-90, 0, 0), Vector3::forward(), Vector3::up()},
        {"roll 90 turns right to up", Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
        {"roll 90 turns up to left", Quaternion::Euler(0, 0, 90), Vector3::up(), Vector3::left()},
        {"roll first, then pitch, then yaw", Quaternion::Euler(90, 90, 90), Vector3::right(), Vector3::right()},
        {"roll, pitch, yaw of up", Quaternion::Euler(90, 90, 90), Vector3::up(), Vector3::forward()},
        {"AngleAxis about a diagonal", Quaternion::AngleAxis(120, Vector3(1, 1, 1)), Vector3::right(), Vector3::up()},
        {"AngleAxis with a zero axis is identity", Quaternion::AngleAxis(45, Vector3::zero()), Vector3(1, 2, 3),
         Vector3(1, 2, 3)},
    };
    for (const Case& c : cases) ExpectNear(c.rotation * c.in, c.out, 1e-5f, c.name);
}

// Many triples describe one rotation, and this pins which one eulerAngles returns. Pitch stays
// within 90 degrees of level, so (100, 0, 0) comes back as 180 - 100 = 80 with yaw and roll both
// turned by 180. Looking straight down only y - z matters, so (90, 30, 20) gives y = 10; straight
// up it is y + z, so (-90, 30, 20) gives y = 50.
TEST(Quaternion, EulerAnglesComeOutInZeroTo360AndRebuildTheSameRotation) {
    struct Case {
        Vector3 in;
        Vector3 want;  // the canonical triple
    };
    const std::vector<Case> cases = {
        {{30, 40, 50}, {30, 40, 50}},      {{-10, 0, 0}, {350, 0, 0}},      {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -30}, {0, 0, 330}},        {{100, 0, 0}, {80, 180, 180}},   {{370, 725, -30}, {10, 5, 330}},
        {{0, 360, 0}, {0, 0, 0}},          {{-45, -45, -45}, {315, 315, 315}}, {{180, 0, 0}, {0, 180, 180}},
        {{89.9f, 20, 30}, {89.9f, 20, 30}},
        // Looking straight down or up: z folds into y.
        {{90, 30, 20}, {90, 10, 0}},       {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f) << Name(c.in);
            // The upper bound is strict. Wrapping a tiny negative angle by adding 360 can round to
            // exactly 360 in a float, and that has to come out as 0.
            EXPECT_LT(a, 360.0f) << Name(c.in);
        }
        EXPECT_TRUE(e.x <= 90.0f + 1e-3f || e.x >= 270.0f - 1e-3f) << Name(c.in) << " x=" << e.x;
        // The tolerance is loose because of pitches near 90: the sine of 89.9 degrees is about
        // 0.9999985 and hardly changes there, so a rounding error of one float step is worth
        // thousandths of a degree.
        ExpectSameAngles(e, c.want, 0.02f, Name(c.in));
        // Rebuilding from the returned triple tests it without relying on the expected one in the
        // table.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(e), q), 0.0f, 0.05f) << Name(c.in);
    }
}

TEST(Quaternion, EulerAnglesRoundTripOverAGridOfRotations) {
    // Multiples of 22.5 are exact in a float, so the loop lands on -90 and 90 precisely and
    // includes both end points. The grid has 17 * 17 * 6 = 1734 rotations, and ASSERT ends the
    // test at the first bad one instead of flooding the log.
    for (float x = -180; x <= 180; x += 22.5f) {
        for (float y = -360; y <= 360; y += 45) {
            for (float z = 0; z < 360; z += 60) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.eulerAngles();
                ASSERT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360) << Name(e);
                ASSERT_NEAR(Quaternion::Angle(Quaternion::Euler(e), q), 0.0f, 0.05f) << Name({x, y, z});
            }
        }
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpAsCloseAsItCan) {
    struct Case {
        const char* name;
        Vector3 forward, up;
        Vector3 wantEuler;
    };
    // A pitch that looks up is negative, so (-1, 1, 0) gives -45, written as 315. Rolling by 90
    // takes up to left, so an up vector pointing right needs -90, written as 270. An up that leans
    // forward adds no roll, since just its part across the view direction counts. In the last two
    // rows up and forward are parallel and fix no roll, and the expected result is a pure pitch.
    const std::vector<Case> cases = {
        {"straight ahead", Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {"to the right", Vector3::right(), Vector3::up(), {0, 90, 0}},
        {"behind", Vector3::back(), Vector3::up(), {0, 180, 0}},
        {"up and to the left", Vector3(-1, 1, 0), Vector3::up(), {315, 270, 0}},
        {"a long forward vector", Vector3(0, 0, 25), Vector3::up(), {0, 0, 0}},
        {"up rolled to the right", Vector3::forward(), Vector3::right(), {0, 0, 270}},
        {"an up that leans forward", Vector3::forward(), Vector3(0, 1, 1), {0, 0, 0}},
        {"straight down (parallel to up)", Vector3::down(), Vector3::up(), {90, 0, 0}},
        {"straight up (parallel to up)", Vector3::up(), Vector3::up(), {270, 0, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward(), c.forward.normalized(), 1e-5f, c.name);
        ExpectSameAngles(q.eulerAngles(), c.wantEuler, 0.01f, c.name);
    }
    // A zero direction can't be normalised, so the result falls back to identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

// Uses up vectors that are not perpendicular to forward or not of unit length, and checks all
// three rotated axes. Right must be up cross forward in that order, as swapping the factors would
// mirror it.
TEST(Quaternion, LookRotationGivesARightHandedUpThatSharesThePlaneOfUpAndForward) {
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {{1, 2, 3}, {0, 1, 0}}, {{-4, 0.5f, -1}, {0, 1, 0}}, {{0, 0, 1}, {1, 1, 0}}, {{2, -3, 1}, {0.2f, 1, -0.3f}}};
    for (const auto& [forward, up] : cases) {
        Quaternion q = Quaternion::LookRotation(forward, up);
        Vector3 f = q * Vector3::forward(), u = q * Vector3::up(), r = q * Vector3::right();
        ExpectNear(f, forward.normalized(), 1e-5f, Name(forward));
        ExpectNear(r, Vector3::Cross(up, forward).normalized(), 1e-5f, Name(forward));
        EXPECT_GT(Vector3::Dot(u, up), 0.0f) << Name(forward);
        // Forward cross up is normal to the plane that holds both, so a zero dot puts the rotated
        // up in that plane. The check above then picks the half on the side of the requested up.
        EXPECT_NEAR(Vector3::Dot(u, Vector3::Cross(forward, up)), 0.0f, 1e-5f) << Name(forward);
    }
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    // Lengths differ on purpose, since only directions count. Four rows hold opposite vectors,
    // whose cross product is zero and gives no axis, so a perpendicular one has to be chosen. The
    // last row is parallel and needs no turn.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {Vector3::forward(), Vector3::right()}, {Vector3::up(), Vector3(1, 1, 0)},  {Vector3(3, 0, 0), Vector3(0, 0, -2)},
        {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)}, {Vector3::forward(), Vector3::back()}, {Vector3::up(), Vector3::down()},
        {Vector3::right(), Vector3::left()},     {Vector3(1, 1, 0), Vector3(-1, -1, 0)}, {Vector3(1, 2, 3), Vector3(2, 4, 6)},
    };
    for (const auto& [from, to] : cases) {
        Quaternion q = Quaternion::FromToRotation(from, to);
        std::string what = Name(from);
        what += " -> ";
        what += Name(to);
        ExpectNear(q * from.normalized(), to.normalized(), 1e-5f, what);
        // Landing on the target would still allow extra twist about it. Requiring the rotation to
        // be no larger than the angle between the vectors leaves just the shortest turn.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(from, to), 0.05f) << what;
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << what;
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward(), Vector3::down()), Quaternion::Euler(90, 0, 0));
}

// Computes the results while filling the table, then checks each for angle and unit length.
// Negated b has a dot of about -0.71 with a; without flipping its sign, half way would be -135
// degrees instead of 45. Lerp meets Slerp at the middle but not elsewhere: a quarter of the way to
// 170 degrees it stands near 35.8, not 42.5.
TEST(Quaternion, InterpolationTakesTheShortWayAndClampsT) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);  // the same rotation with the other sign
    struct Case {
        const char* name;
        Quaternion got;
        Quaternion want;
    };
    const std::vector<Case> cases = {
        {"Slerp half way", Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"Slerp a quarter", Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)},
        {"Slerp clamps t", Quaternion::Slerp(a, b, 2.0f), b},
        {"SlerpUnclamped goes past", Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)},
        {"Slerp to the negated end", Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"Lerp half way", Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"Lerp to the negated end", Quaternion::Lerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"Lerp clamps t", Quaternion::Lerp(a, b, -1.0f), a},
        {"RotateTowards a step", Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0)},
        {"RotateTowards arrives", Quaternion::RotateTowards(a, b, 120.0f), b},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Quaternion::Angle(c.got, c.want), 0.0f, 0.05f) << c.name;
        EXPECT_NEAR(Quaternion::Dot(c.got, c.got), 1.0f, 1e-5f) << c.name;
    }
    // Non-uniform speed of the normalised Lerp is visible away from the middle.
    EXPECT_GT(Quaternion::Angle(Quaternion::Lerp(a, Quaternion::Euler(0, 170, 0), 0.25f), Quaternion::Euler(0, 42.5f, 0)),
              1.0f);
}

TEST(Quaternion, ProductsInverseAngleAndEquality) {
    Quaternion a = Quaternion::Euler(10, 20, 30);
    Quaternion b = Quaternion::Euler(-40, 75, 5);
    Vector3 v(1, -2, 3);
    ExpectNear((a * b) * v, a * (b * v), 1e-4f, "composition applies the right factor first");
    ExpectNear(Quaternion::Inverse(a) * (a * v), v, 1e-4f, "inverse undoes");
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 50, 0)), 40.0f, 1e-3f);
    Quaternion negated(-a.x, -a.y, -a.z, -a.w);
    // The comparison is exact. Angle must ignore the sign and return a true zero even if rounding
    // leaves the dot just under 1, where one float step through an arccosine is already about 0.04
    // degrees.
    EXPECT_EQ(Quaternion::Angle(a, negated), 0.0f);
    EXPECT_FALSE(a == negated);  // the same rotation, but equality compares the raw sign too
    // The extra 0.0001 degrees moves the components by less than one millionth, inside the
    // tolerance of ==.
    EXPECT_TRUE(a == Quaternion::Euler(10, 20, 30.0001f));
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity());

    float angle = 0;
    Vector3 axis;
    // The axis goes in with length 2 and must come back with length 1, still pointing along -z
    // with a positive angle.
    Quaternion::AngleAxis(70, Vector3(0, 0, -2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3::back(), 1e-5f, "ToAngleAxis axis");
}
