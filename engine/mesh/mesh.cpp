/*
 * Derives a mesh's bounds and vertex normals from its vertices and index triples. Replacing the
 * vertices refreshes the bounds at once but not the normals, so RecalculateNormals has to follow a
 * change of shape. It shares one triangle test with the degenerate count, so both reject the same
 * triples.
 */
#include "engine/mesh/mesh.hpp"

namespace Engine {

namespace {
// Twice the area below which a triangle counts as degenerate, in square metres.
constexpr float kMinDoubleArea = 1e-10f;
}  // namespace

void Mesh::set_vertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values from 5 to 7 give 5..7,
    // not 0..7.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

bool Mesh::IsValidTriangle(int t) const {
    if (t < 0 || static_cast<size_t>(t) * 3 + 3 > triangles_.size()) return false;
    size_t base = static_cast<size_t>(t) * 3;
    int n = vertexCount();
    int a = triangles_[base], b = triangles_[base + 1], c = triangles_[base + 2];
    // The indices must pass this before vertices_ is read with them.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) return false;
    Vector3 cross = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // The cross product is twice the area long; comparing squares saves a root.
    return cross.sqrMagnitude() > kMinDoubleArea * kMinDoubleArea;
}

int Mesh::CountDegenerateTriangles() const {
    int whole = static_cast<int>(triangles_.size() / 3);
    // One or two leftover indices count as one bad triangle: 7 indices are 2 triples plus 1 bad.
    int bad = triangles_.size() % 3 != 0 ? 1 : 0;
    for (int t = 0; t < whole; ++t)
        if (!IsValidTriangle(t)) ++bad;
    return bad;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
    int whole = static_cast<int>(triangles_.size() / 3);
    for (int t = 0; t < whole; ++t) {
        if (!IsValidTriangle(t)) continue;
        int a = triangles_[t * 3], b = triangles_[t * 3 + 1], c = triangles_[t * 3 + 2];
        // Left-handed with clockwise front faces: (b - a) x (c - a) points out of the front.
        Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // Summed without normalising, so a triangle of twice the area pulls the shared normal
        // twice as hard.
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    normals_.resize(vertices_.size());
    for (size_t i = 0; i < sums.size(); ++i)
        normals_[i] = sums[i].sqrMagnitude() > 0.0f ? sums[i].normalized() : Vector3::up();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    tangents_.clear();
    triangles_.clear();
    bounds_ = Bounds();
}

}  // namespace Engine
