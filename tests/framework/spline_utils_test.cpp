/*
 * Checks the two halves of the spline helpers: sampling a curve through control points, and
 * turning a list of points into a flat ribbon mesh. The last argument of GenerateSplinePoints
 * selects the meaning of the step: false makes it a fraction of each segment, true a distance
 * along the curve. The expected counts follow from that, with some slack where float steps add up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/spline/spline_utils.hpp"

using namespace Engine;
namespace SplineUtils = HVFramework::Util::SplineUtils;

namespace {

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(SplineUtilsTest, ShortListsGiveNothingOrTheSamePoints) {
    std::vector<Vector3> one{{1, 2, 3}};
    std::vector<Vector3> two{{0, 0, 0}, {5, 0, 0}};
    EXPECT_TRUE(SplineUtils::GenerateSplinePoints(nullptr, 0.1f, false).empty());
    EXPECT_TRUE(SplineUtils::GenerateSplinePoints(&one, 0.1f, false).empty());
    // Two points come back unchanged and the step is not applied, although 0.1 would fit into the
    // 5 units many times.
    EXPECT_EQ(SplineUtils::GenerateSplinePoints(&two, 0.1f, true), two);
}

TEST(SplineUtilsTest, ParameterStepsGiveAFixedCountPerSegment) {
    std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // Two segments of 1 / 0.25 = 4 points each, plus the end point, give 9.
    auto points = SplineUtils::GenerateSplinePoints(&line, 0.25f, false);
    ASSERT_EQ(points.size(), 9u);
    const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2};
    for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], {expected[i], 0, 0}, "on the line");

    struct Case {
        float step;
        std::size_t count;
    } cases[] = {{0.5f, 5}, {0.1f, 21}};
    // The same sum gives 2 * 2 + 1 = 5 and 2 * 10 + 1 = 21.
    for (const Case& c : cases)
        EXPECT_EQ(SplineUtils::GenerateSplinePoints(&line, c.step, false).size(), c.count) << "step " << c.step;
    // A step of 0 or less is 0.01: about 100 points per segment.
    auto fine = SplineUtils::GenerateSplinePoints(&line, 0.01f, false);
    EXPECT_NEAR(static_cast<float>(fine.size()), 201.0f, 2.0f);
    EXPECT_EQ(SplineUtils::GenerateSplinePoints(&line, -1.0f, false), fine);
    EXPECT_EQ(SplineUtils::GenerateSplinePoints(&line, 0.0f, false), fine);
}

TEST(SplineUtilsTest, DistanceStepsSpaceThePointsEvenlyAlongTheCurve) {
    std::vector<Vector3> line{{0, 0, 0}, {4, 0, 0}, {10, 0, 0}};
    auto points = SplineUtils::GenerateSplinePoints(&line, 0.5f, true);
    // About 0.5 apart over 10 units, whatever the segment lengths.
    EXPECT_NEAR(static_cast<float>(points.size()), 21.0f, 2.0f);
    // The last gap is left out, because the end point is placed on the control point and may lie
    // closer than a full step.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        EXPECT_NEAR(Vector3::Distance(points[i], points[i - 1]), 0.5f, 0.15f) << i;
    ExpectNear(points.back(), {10, 0, 0}, "ends at the last control point");

    // A repeated control point stands the curve still; the segments after it keep their points.
    std::vector<Vector3> repeated{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 0, 0}};
    auto after = SplineUtils::GenerateSplinePoints(&repeated, 0.5f, true);
    int inLastSegment = 0;
    for (Vector3 p : after) {
        // A segment of length zero must not lead to a division that yields NaN or infinity.
        EXPECT_TRUE(std::isfinite(p.x));
        // The end point at x = 3 is not counted, so a curve that jumped straight to it would give
        // 0.
        inLastSegment += (p.x > 1.0f && p.x < 2.99f) ? 1 : 0;
    }
    EXPECT_GE(inLastSegment, 1) << "the segment after the standing ones is not skipped";
}

TEST(SplineUtilsTest, TheRibbonHasTwoVerticesPerPointAndTwoTrianglesPerGap) {
    // n points give 2n vertices and 6(n - 1) indices, so 4 points give 8 and 18. Fewer than two
    // points give no ribbon.
    struct Case {
        std::vector<Vector3> points;
        int vertices;
        std::size_t indices;
    } cases[] = {{{{0, 0, 0}, {0, 0, 1}}, 4, 6}, {{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 3}}, 8, 18}, {{{1, 1, 1}}, 0, 0}, {{}, 0, 0}};
    for (const Case& c : cases) {
        Mesh mesh;
        // A leftover vertex shows that the mesh is emptied even when there is nothing to build.
        mesh.set_vertices({{9, 9, 9}});
        SplineUtils::GenerateGeometry(c.points, mesh, Vector3::up(), 2.0f);
        EXPECT_EQ(mesh.vertexCount(), c.vertices) << c.points.size() << " points";
        EXPECT_EQ(mesh.triangles().size(), c.indices) << c.points.size() << " points";
        EXPECT_EQ(mesh.CountDegenerateTriangles(), 0);
    }

    Mesh mesh;
    SplineUtils::GenerateGeometry({{0, 0, 0}, {0, 0, 1}}, mesh, Vector3::up(), 2.0f);
    // Along +z facing up, the side vector is z x up = -x: even vertices on x = -1, odd on x = +1.
    ExpectNear(mesh.vertices()[0], {-1, 0, 0}, "first left");
    ExpectNear(mesh.vertices()[1], {1, 0, 0}, "first right");
    ExpectNear(mesh.vertices()[3], {1, 0, 1}, "last right");
    // Both triangles share the diagonal from vertex 0 to vertex 3 and wind the same way.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 3, 0, 3, 2}));
    EXPECT_FLOAT_EQ(mesh.uv()[2].x, 0.5f) << "the last point's u is (n - 1) / n";
    EXPECT_FLOAT_EQ(mesh.uv()[3].y, 1.0f);
    EXPECT_FLOAT_EQ(mesh.tangents()[3].z, 1.0f);
    ASSERT_EQ(mesh.normals().size(), 4u);
    // The absolute value accepts either facing.
    EXPECT_NEAR(std::abs(mesh.normals()[0].y), 1.0f, 1e-4f) << "a flat ribbon's normals are vertical";
}

}  // namespace
