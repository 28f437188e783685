#pragma once
// Smooth paths through control points (a cubic Hermite spline with Catmull-Rom tangents) and flat ribbon
// meshes along them. Points are spaced evenly in the curve parameter (`uniform` false: about 1/step
// points per segment) or about `step` apart along the curve (`uniform` true).
#include <vector>

#include "engine/math/vector3.hpp"
#include "engine/mesh/mesh.hpp"

namespace HVFramework::Util::SplineUtils {

// Absent or fewer than 2 control points: no points; exactly 2: the same two points; a step of 0 or less
// is taken as 0.01. Where the curve momentarily stands still (coincident control points) the parameter
// advances by `step` as in the non-uniform spacing, so later segments still get their points.
std::vector<Engine::Vector3> GenerateSplinePoints(const std::vector<Engine::Vector3>* controlPoints, float step,
                                                  bool uniform);

// Clears `mesh` and fills it with a ribbon `width` wide along `points`, facing `normalDirection`:
// two vertices per point, 6n - 6 triangle indices, uv (i / n, 0 or 1), tangents along the path, normals
// recomputed. Fewer than 2 points leave the mesh empty (a lone point has no direction).
void GenerateGeometry(const std::vector<Engine::Vector3>& points, Engine::Mesh& mesh, Engine::Vector3 normalDirection,
                      float width);

}  // namespace HVFramework::Util::SplineUtils
