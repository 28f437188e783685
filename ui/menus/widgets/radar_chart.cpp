/*
 * Replaces a graphic's corner vertices with a triangle list for a polygon around their centre.
 * ModifyMesh works on a shared scratch copy of the stream, ModifyVertices rewrites that copy from
 * the cached spoke directions, and the result is copied back. The shared lists are emptied after
 * use because the points of the next chart are appended to them.
 */
#include "ui/menus/widgets/radar_chart.hpp"

#include <cmath>
#include <numbers>

namespace Kestrova::UI::Menus {

using Engine::UI::UIVertex;

std::vector<UIVertex> RadarChart::tempVertexTriangleStream;
std::vector<UIVertex> RadarChart::tempInnerVertices;
std::vector<UIVertex> RadarChart::tempOuterVertices;

void RadarChart::ModifyMesh(std::vector<UIVertex>& stream) {
    if (!isActiveAndEnabled()) return;
    tempVertexTriangleStream.assign(stream.begin(), stream.end());
    ModifyVertices(tempVertexTriangleStream);
    stream.assign(tempVertexTriangleStream.begin(), tempVertexTriangleStream.end());
    tempVertexTriangleStream.clear();
}

// The cached start angle is empty until the first build, so a new chart always reports true. The
// sine count stands for both caches, which are filled together.
bool RadarChart::NeedsToUpdateCaches() const {
    const size_t count = parameters ? parameters->size() : 0;
    return !cacheStartAngleDegree || *cacheStartAngleDegree != startAngleDegree || cacheSines.size() != count;
}

void RadarChart::CacheSinesAndCosines() {
    cacheSines.clear();
    cacheCosines.clear();
    const size_t n = parameters ? parameters->size() : 0;
    const double pi = std::numbers::pi;
    for (size_t i = 0; i < n; ++i) {
        // With 4 values and a start angle of 0 the angles are 90, 0, -90 and -180 degrees: up,
        // right, down, left.
        const double angle = (90.0 - startAngleDegree) / 180.0 * pi - 2.0 * pi / static_cast<double>(n) * static_cast<double>(i);
        cacheSines.push_back(static_cast<float>(std::sin(angle)));
        cacheCosines.push_back(static_cast<float>(std::cos(angle)));
    }
    cacheStartAngleDegree = startAngleDegree;
    ++_cacheBuilds;
}

Engine::Color32 RadarChart::GetMultipliedColor(Engine::Color32 a, Engine::Color32 b) {
    auto mul = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

void RadarChart::ModifyVertices(std::vector<UIVertex>& vertices) {
    if (!parameters || vertices.size() < 3) return;
    if (NeedsToUpdateCaches()) CacheSinesAndCosines();
    // Vertices 0 and 2 are taken as opposite corners, and are copied because the list is cleared
    // before it is refilled.
    const UIVertex a = vertices[0];
    const UIVertex c = vertices[2];
    const Engine::Vector3 centre = (a.position + c.position) / 2.0f;
    const Engine::Vector3 right{centre.x - a.position.x, 0, 0};
    const Engine::Vector3 up{0, centre.y - a.position.y, 0};
    const Engine::Vector2 uvCentre = (a.uv0 + c.uv0) / 2.0f;
    const Engine::Vector2 uvRight{uvCentre.x - a.uv0.x, 0};
    const Engine::Vector2 uvUp{0, uvCentre.y - a.uv0.y};
    const Engine::Color32 outer = GetMultipliedColor(a.color, Engine::Color32(outerColor));
    const Engine::Color32 inner = GetMultipliedColor(a.color, Engine::Color32(innerColor));
    for (size_t i = 0; i < parameters->size(); ++i) {
        const float p = (*parameters)[i];
        const float cs = cacheCosines[i], sn = cacheSines[i];
        UIVertex o = a, in = a;
        o.position = centre + (right * cs + up * sn) * (p * outerRatio);
        o.uv0 = uvCentre + (uvRight * cs + uvUp * sn) * (p * outerRatio);
        o.color = outer;
        in.position = centre + (right * cs + up * sn) * (p * innerRatio);
        in.uv0 = uvCentre + (uvRight * cs + uvUp * sn) * (p * innerRatio);
        in.color = inner;
        tempOuterVertices.push_back(o);
        tempInnerVertices.push_back(in);
    }
    // Repeating the first point gives the last spoke its i + 1 neighbour. An empty list has no
    // front to repeat and ends up drawing nothing, unlike absent values.
    if (!parameters->empty()) {
        tempOuterVertices.push_back(tempOuterVertices.front());
        tempInnerVertices.push_back(tempInnerVertices.front());
    }
    vertices.clear();
    const size_t n = parameters->size();
    // With an inner ratio of 0 the inner points all fall on the centre, so one triangle fills each
    // side: 5 values give 15 vertices. Otherwise the second loop adds the other half of each band
    // section, giving 30.
    if (outerRatio != 0)
        for (size_t i = 0; i < n; ++i)
            vertices.insert(vertices.end(), {tempInnerVertices[i], tempOuterVertices[i], tempOuterVertices[i + 1]});
    if (innerRatio != 0)
        for (size_t i = 0; i < n; ++i)
            vertices.insert(vertices.end(), {tempOuterVertices[i + 1], tempInnerVertices[i + 1], tempInnerVertices[i]});
    tempOuterVertices.clear();
    tempInnerVertices.clear();
}

}  // namespace Kestrova::UI::Menus
