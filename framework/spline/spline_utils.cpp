/*
 * Samples a smooth curve through control points and builds a flat ribbon mesh along a list of
 * points. The two functions share no state. The points returned by the first can be passed
 * straight to the second.
 */
#include "framework/spline/spline_utils.hpp"

namespace HVFramework::Util::SplineUtils {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

std::vector<Vector3> GenerateSplinePoints(const std::vector<Vector3>* controlPoints, float step, bool uniform) {
    if (!controlPoints || controlPoints->size() < 2) return {};
    const std::vector<Vector3>& p = *controlPoints;
    if (p.size() == 2) return p;
    if (step <= 0.0f) step = 0.01f;
    const std::size_t n = p.size();
    std::vector<Vector3> result;
    // Starts at 1 so that the subtraction on entering the first segment gives 0.
    float t = 1.0f;
    for (std::size_t a = 0; a + 1 < n; ++a) {
        Vector3 p0 = p[a];
        Vector3 p1 = p[a + 1];
        // An end point has only one neighbour, so its tangent is the plain difference to it; inner
        // points take half the chord between both neighbours.
        Vector3 m0 = a == 0 ? p1 - p0 : 0.5f * (p1 - p[a - 1]);
        Vector3 m1 = a < n - 2 ? 0.5f * (p[a + 2] - p0) : p1 - p0;
        // Carries the overshoot into the next segment: a step of 0.3 samples 0, 0.3, 0.6 and 0.9,
        // leaves 1.2 and resumes at 0.2. With a large step a segment may get no sample.
        t -= 1.0f;
        while (t < 1.0f) {
            float t2 = t * t;
            float t3 = t2 * t;
            float h00 = 2 * t3 - 3 * t2 + 1;
            float h10 = t3 - 2 * t2 + t;
            float h01 = -2 * t3 + 3 * t2;
            float h11 = t3 - t2;
            result.push_back(h00 * p0 + h10 * m0 + h01 * p1 + h11 * m1);
            float s = 1.0f;
            if (uniform) {
                // The curve's derivative; its length is the distance covered per unit of t. At
                // speed 5 a step of 0.5 advances t by 0.1.
                Vector3 d = (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (-6 * t2 + 6 * t) * p1 +
                            (3 * t2 - 2 * t) * m1;
                s = d.magnitude();
                // A standing curve would give an infinite advance and starve every later segment.
                if (!(s > 1e-6f)) s = 1.0f;
            }
            t += step / s;
        }
    }
    // The loop stops short of t = 1, so the end point is added here, possibly closer than one
    // step.
    result.push_back(p[n - 1]);
    return result;
}

void GenerateGeometry(const std::vector<Vector3>& points, Engine::Mesh& mesh, Vector3 normalDirection, float width) {
    mesh.Clear();
    const std::size_t n = points.size();
    if (n < 2) return;
    std::vector<Vector3> vertices(2 * n);
    std::vector<Vector2> uv(2 * n);
    std::vector<Vector4> tangents(2 * n);
    std::vector<int> triangles;
    triangles.reserve(6 * (n - 1));
    for (std::size_t i = 0; i < n; ++i) {
        // The last point has no successor and reuses the direction of the segment before it.
        Vector3 d = i + 1 < n ? points[i + 1] - points[i] : points[i] - points[i - 1];
        Vector3 side = Vector3::Cross(d, normalDirection).normalized();
        vertices[2 * i] = points[i] + side * (width / 2);
        vertices[2 * i + 1] = points[i] - side * (width / 2);
        Vector3 dn = d.normalized();
        tangents[2 * i] = tangents[2 * i + 1] = Vector4(dn.x, dn.y, dn.z, 0.0f);
        float u = static_cast<float>(i) / static_cast<float>(n);
        uv[2 * i] = Vector2(u, 0.0f);
        uv[2 * i + 1] = Vector2(u, 1.0f);
        if (i + 1 < n) {
            int v = static_cast<int>(2 * i);
            triangles.insert(triangles.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
        }
    }
    mesh.set_vertices(std::move(vertices));
    mesh.set_uv(std::move(uv));
    mesh.set_tangents(std::move(tangents));
    mesh.set_triangles(std::move(triangles));
    mesh.RecalculateNormals();
}

}  // namespace HVFramework::Util::SplineUtils
