#pragma once
// Mesh: triangle geometry as data (nothing is drawn). Vertices, normals, uv, tangents and triangles
// (three vertex indices per triangle, clockwise seen from the front in the engine's left-handed
// frame), plus bounds. Mesh colliders read it; code (splines, procedural props) fills it.
//
// A data asset ({"type": "Engine.Mesh", "fields": {"vertices": [[x,y,z], ...], "triangles": [...]}})
// or made in code. Setting vertices recomputes the bounds; normals are recomputed only on request.
#include <string>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/resources/resources.hpp"

namespace Engine {

class Mesh : public ScriptableObject {
public:
    Mesh() = default;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    void set_normals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void set_tangents(std::vector<Vector4> tangents) { tangents_ = std::move(tangents); }
    const std::vector<int>& triangles() const { return triangles_; }
    void set_triangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // The box around the vertices (zero-sized at the origin when there are none).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles; a vertex on no valid triangle gets up.
    void RecalculateNormals();
    void Clear();

    // Triangles whose indices are out of range or whose corners are (nearly) collinear, and a trailing
    // count that is not a multiple of three (as one), for the colliders that refuse them.
    int CountDegenerateTriangles() const;
    // Whether triangle `t` (0-based) has valid indices and a non-zero area.
    bool IsValidTriangle(int t) const;

    static void Reflect(auto& t) {
        t.Field("vertices", &Mesh::vertices_)
            .Field("normals", &Mesh::normals_)
            .Field("uv", &Mesh::uv_)
            .Field("tangents", &Mesh::tangents_)
            .Field("triangles", &Mesh::triangles_);
    }

    // Authored fields bypass set_vertices; the loader's OnEnable brings the bounds up to date.
    void OnEnable() override { RecalculateBounds(); }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Vector4> tangents_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace Engine
