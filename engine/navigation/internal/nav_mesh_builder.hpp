#pragma once
// Recast's build pipeline from triangles to Detour navigation-mesh data. For engine/navigation only.
#include <string>
#include <vector>

namespace Engine::detail {

struct NavBuildSettings {
    float cellSize = 0.2f;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float maxSlope = 45.0f;
    float stepHeight = 0.4f;
};

// `verts` xyz triples, `tris` index triples, `areas` one engine area index per triangle. Answers the
// Detour data (empty with `error` set when nothing walkable was built). Polygon flags are the area bit
// (1 << area), so a query filter's include flags are an area mask.
std::vector<unsigned char> BuildNavMeshData(const std::vector<float>& verts, const std::vector<int>& tris,
                                            const std::vector<int>& areas, const NavBuildSettings& settings,
                                            std::string& error);

}  // namespace Engine::detail
