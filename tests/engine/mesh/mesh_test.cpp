#include <gtest/gtest.h>

#include "engine/mesh/mesh.hpp"

using namespace Engine;

namespace {

TEST(MeshTest, BoundsFollowTheVerticesAndNormalsPointOutOfTheFrontFaces) {
    Mesh mesh;
    // A quad in the x-y plane seen from -z (clockwise), and a lone vertex on no triangle.
    mesh.set_vertices({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}, {5, 5, 5}});
    mesh.set_triangles({0, 1, 2, 0, 2, 3});
    EXPECT_EQ(mesh.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(5, 5, 5));
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh.normals()[i], Vector3(0, 0, -1)) << i;
    EXPECT_EQ(mesh.normals()[4], Vector3::up()) << "a vertex on no triangle";
    EXPECT_EQ(mesh.CountDegenerateTriangles(), 0);
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.bounds().size(), Vector3::zero());
}

TEST(MeshTest, DegenerateTrianglesAreCountedAndLeftOutOfTheNormals) {
    Mesh mesh;
    mesh.set_vertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {2, 0, 0}});
    // Good (facing up), out of range, collinear, negative index, then a stray index.
    mesh.set_triangles({0, 1, 2, 0, 1, 7, 0, 2, 3, -1, 0, 1, 2});
    EXPECT_EQ(mesh.CountDegenerateTriangles(), 4);
    EXPECT_TRUE(mesh.IsValidTriangle(0));
    EXPECT_FALSE(mesh.IsValidTriangle(1));
    EXPECT_FALSE(mesh.IsValidTriangle(2));
    EXPECT_FALSE(mesh.IsValidTriangle(3));
    EXPECT_FALSE(mesh.IsValidTriangle(4));
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.normals()[0], Vector3::up());
    EXPECT_EQ(mesh.normals()[3], Vector3::up()) << "only on degenerate triangles";
}

}  // namespace
