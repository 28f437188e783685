/*
 * Checks matrices, rectangles, boxes and rays against values worked out by hand or by a second
 * route, such as rotating and moving a point with the quaternion and vector directly. The edge
 * rules differ between the shapes: a Rect leaves out its maximum edges and needs shared area to
 * overlap, while a Bounds counts its faces as inside and touching as intersecting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "tests/engine/math/expect.hpp"

using Engine::Bounds;
using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Ray;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

using MathTests::ExpectNear;

namespace {

void ExpectNearIdentity(const Matrix4x4& m, float tolerance) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, tolerance) << r << "," << c;
    }
}

}  // namespace

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslatesAndStoresColumnMajor) {
    Vector3 t(1, 2, 3);
    Quaternion r = Quaternion::Euler(10, 70, -20);
    Vector3 s(2, 0.5f, 3);
    Matrix4x4 m = Matrix4x4::TRS(t, r, s);
    EXPECT_EQ(m.GetPosition(), t);
    // Index 12 is column 3, row 0 (3 * 4 + 0), the same cell that m(0, 3) reads by row and column.
    EXPECT_EQ(m[12], 1.0f);  // the translation is the last column
    EXPECT_EQ(m(0, 3), 1.0f);
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-3, 4, 5}};
    for (Vector3 p : points) {
        Vector3 want = t + r * Vector3::Scale(s, p);
        ExpectNear(m.MultiplyPoint3x4(p), want, 1e-4f, "MultiplyPoint3x4");
        ExpectNear(m.MultiplyPoint(p), want, 1e-4f, "MultiplyPoint");
        ExpectNear(m.MultiplyVector(p), r * Vector3::Scale(s, p), 1e-4f, "MultiplyVector ignores translation");
    }
    // The rightmost factor acts on a point first, hence scale at the right end.
    EXPECT_EQ(Matrix4x4::Translate(t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s), m);
    ExpectNear(m.lossyScale(), s, 1e-5f, "lossyScale");
    // Compared by angle, as q and -q are the same rotation although their components differ.
    EXPECT_NEAR(Quaternion::Angle(m.rotation(), r), 0.0f, 0.05f);
}

TEST(Matrix4x4, InverseUndoesAndSingularGivesZero) {
    const std::vector<Matrix4x4> matrices = {
        Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 60, 90), {1, 2, 3}),
        Matrix4x4::TRS({-5, 0, 8}, Quaternion::Euler(-10, 0, 45), {0.1f, 0.1f, 0.1f}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
    };
    for (const Matrix4x4& m : matrices) {
        ExpectNearIdentity(m * m.inverse(), 1e-4f);
        ExpectNearIdentity(m.inverse() * m, 1e-4f);
    }
    // A zero scale flattens y, which cannot be undone: the determinant is 1 * 0 * 1 = 0, and the
    // inverse is the zero matrix instead of a division by zero.
    Matrix4x4 singular = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(singular.determinant(), 0.0f);
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero());
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f, 1e-5f);
    EXPECT_EQ(Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), Vector3::one()).transpose().GetRow(3),
              Vector4(1, 2, 3, 1));
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeOntoTheClipCube) {
    // The camera looks down -Z of its own space.
    Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
    struct Case {
        const char* name;
        Vector3 view, clip;
    };
    // With a 90 degree vertical view the half height equals the distance, and aspect 2 doubles it
    // for the half width. At distance 100 the corner is therefore (200, 100), which the divide by
    // w = 100 in MultiplyPoint brings to (1, 1).
    const std::vector<Case> perspective = {
        {"near centre", {0, 0, -1}, {0, 0, -1}},
        {"far centre", {0, 0, -100}, {0, 0, 1}},
        {"near top edge", {0, 1, -1}, {0, 1, -1}},
        {"near right edge", {2, 0, -1}, {1, 0, -1}},
        {"far top right corner", {200, 100, -100}, {1, 1, 1}},
    };
    for (const Case& c : perspective) ExpectNear(p.MultiplyPoint(c.view), c.clip, 1e-4f, c.name);

    // Depths 0.5 to 10.5 map linearly onto -1 to 1, so the midpoint 5.5 lands on 0.
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10.5f);
    const std::vector<Case> ortho = {
        {"near bottom left", {-4, -3, -0.5f}, {-1, -1, -1}},
        {"far top right", {4, 3, -10.5f}, {1, 1, 1}},
        {"middle", {0, 0, -5.5f}, {0, 0, 0}},
    };
    for (const Case& c : ortho) ExpectNear(o.MultiplyPoint(c.view), c.clip, 1e-5f, c.name);
}

TEST(Rect, ContainsIncludesTheMinimumEdgesAndExcludesTheMaximumEdges) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_EQ(r.max(), Vector2(40, 60));
    struct Case {
        Vector2 p;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{10, 20}, true}, {{25, 40}, true}, {{40, 40}, false}, {{25, 60}, false}, {{9.99f, 40}, false}, {{39.99f, 59.99f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;

    Rect inverted(40, 60, -30, -40);  // the same area, spanned from the other corner
    // A point inside a negative-sized rectangle is not matched unless the last argument allows it;
    // the area here is 10..40 by 20..60.
    EXPECT_FALSE(inverted.Contains(Vector3(25, 40, 0)));
    EXPECT_TRUE(inverted.Contains(Vector3(25, 40, 0), true));
}

TEST(Rect, OverlapsNeedsSharedAreaAndEdgeSettersKeepTheOppositeEdge) {
    Rect r(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // The second row meets r along x = 10 and the third at the corner (0, 0), neither sharing
    // area. The last crosses r from side to side with no corner of either inside the other, which
    // a test of corners would miss.
    const std::vector<Case> cases = {
        {{5, 5, 10, 10}, true}, {{10, 0, 5, 5}, false}, {{-5, -5, 5, 5}, false}, {{2, 2, 1, 1}, true}, {{-1, 4, 20, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << "symmetric";
    }
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -10, -10), true));

    Rect edges = Rect::MinMaxRect(1, 2, 5, 8);
    // The right edge stays at 5, so the width shrinks from 4 to 2.
    edges.set_xMin(3);
    EXPECT_EQ(edges, Rect(3, 2, 2, 6));
    edges.set_yMax(10);
    EXPECT_EQ(edges, Rect(3, 2, 2, 8));
}

TEST(Bounds, ContainsIntersectsAndEncapsulateCountTheFacesAsInside) {
    Bounds b(Vector3(0, 1, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.min(), Vector3(-1, 0, -1));
    EXPECT_EQ(b.max(), Vector3(1, 2, 1));
    EXPECT_TRUE(b.Contains({1, 2, 1}));
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_FALSE(b.Contains({0, -0.01f, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 1, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 1, 0}, {2, 2, 2})));

    b.Encapsulate(Vector3(3, -1, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 2, 1));
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    // Expand adds to the full size, 1 on each side: (4, 6.5, 2) becomes (6, 8.5, 4) and the right
    // face moves from 3 to 4.
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(6, 8.5f, 4));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), Vector3(4, 0, 0));
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    Bounds box(Vector3::zero(), Vector3(2, 2, 2));
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    };
    // The box spans -1 to 1, so a start at z = -5 enters after 4. The direction (0, 0, 10) also
    // gives 4 and not 0.4, as distance does not depend on the length of the direction. The
    // diagonal runs from (-3, -3) to (-1, -1), which is 2 * sqrt(2).
    const std::vector<Case> cases = {
        {"head on", Ray({0, 0, -5}, Vector3::forward()), true, 4.0f},
        {"unnormalised direction", Ray({0, 0, -5}, {0, 0, 10}), true, 4.0f},
        {"diagonal to a corner region", Ray({-3, -3, 0}, {1, 1, 0}), true, 2.8284271f},
        {"from inside", Ray({0.5f, 0, 0}, Vector3::left()), true, 0.0f},
        {"pointing away", Ray({0, 0, -5}, Vector3::back()), false, 0.0f},
        {"passing beside", Ray({0, 1.5f, -5}, Vector3::forward()), false, 0.0f},
        {"parallel outside a slab", Ray({2, 0, -5}, Vector3::forward()), false, 0.0f},
        {"grazing a face", Ray({1, 0, -5}, Vector3::forward()), true, 4.0f},
    };
    for (const Case& c : cases) {
        // -1 is no valid distance, so the miss branch can tell that the call left it alone.
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.name;
        if (c.hit) EXPECT_NEAR(distance, c.distance, 1e-5f) << c.name;
        else EXPECT_EQ(distance, -1.0f) << c.name << ": distance untouched on a miss";
    }
}
