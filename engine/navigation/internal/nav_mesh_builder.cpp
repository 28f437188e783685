/*
 * Turns a triangle soup into a serialized single-tile Detour mesh by running Recast's stages in a
 * fixed order. Triangles become voxel spans, then regions, contours, polygons and a detail mesh,
 * and each stage reads what an earlier one produced. The settings arrive in metres and degrees,
 * and the lengths are converted to voxel counts for Recast. A stage that fails sets the error text
 * and returns an empty vector, so callers test the result for emptiness.
 */
#include "engine/navigation/internal/nav_mesh_builder.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Engine::detail {

namespace {
// Recast objects have to go back through Recast's own free functions. With these deleters every
// early return in the build releases what was allocated up to then.
struct HeightfieldFree { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct CompactFree { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct ContourFree { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct PolyFree { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };
struct DetailFree { void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); } };

// Recast area ids: 0 is "no area"; the engine's area index a is Recast area a + 1 (area 1, not
// walkable, becomes 0).
unsigned char ToRecastArea(int area) {
    // Indices outside 0..31 are treated like area 1 and block walking. Examples: 0 gives 1, 31
    // gives 32, while 1 and 40 both give 0.
    if (area == 1 || area < 0 || area > 31) return RC_NULL_AREA;
    return static_cast<unsigned char>(area + 1);
}
}  // namespace

std::vector<unsigned char> BuildNavMeshData(const std::vector<float>& verts, const std::vector<int>& tris,
                                            const std::vector<int>& areas, const NavBuildSettings& s,
                                            std::string& error) {
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);
    if (nv == 0 || nt == 0) {
        error = "no triangles";
        return {};
    }
    rcContext ctx(false);
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    // The floor of 0.05 also catches a zero or negative cell size, which would break the divisions
    // below.
    cfg.cs = std::max(s.cellSize, 0.05f);
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up and climb rounds down, so voxel rounding never lets an agent
    // through where it would not fit. With the defaults (cells 0.2 wide, 0.1 high), 1.8 m is 18
    // cells, a 0.4 m step is 4 cells and a 0.3 m radius is 2 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The grid spans x and z, so a level floor with no vertical extent passes. The widening to
    // long long keeps the product from overflowing int. At 0.2 m cells the limit equals a square
    // of 800 m a side.
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long long>(cfg.width) * cfg.height > 16'000'000LL) {
        error = "geometry too large or flat for its cell size";
        return {};
    }

    std::vector<unsigned char> triAreas(nt);
    // Triangles beyond the end of the area list count as area 0. Areas must be set before the
    // slope test, which only clears entries to "no area" and leaves the others as they are.
    for (int i = 0; i < nt; ++i) triAreas[i] = ToRecastArea(i < static_cast<int>(areas.size()) ? areas[i] : 0);
    rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, triAreas.data());

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), triAreas.data(), nt, *solid, cfg.walkableClimb)) {
        error = "rasterising failed";
        return {};
    }
    // The order matters: the first filter can make spans walkable again, so the ledge and headroom
    // filters have to run after it. All three must finish before the compact heightfield is built
    // from these spans.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    // Erosion pulls the walkable area back from walls by the agent's radius, so a path can treat
    // the agent as a point. It must precede the distance field, which the region step then needs.
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building regions failed";
        return {};
    }
    std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "building contours failed";
        return {};
    }
    std::unique_ptr<rcPolyMesh, PolyFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "building polygons failed";
        return {};
    }
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    // The detail mesh samples heights from the compact heightfield, which is why that object is
    // kept alive until here.
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "building detail failed";
        return {};
    }
    if (pmesh->npolys == 0) {
        error = "nothing walkable";
        return {};
    }
    // Undoes the +1 of ToRecastArea and stores the area as a bit for query filters. Engine area 3
    // is Recast area 4 and gets flag 8. Flags are 16 bits wide, so areas from 15 up share bit 15.
    for (int i = 0; i < pmesh->npolys; ++i) {
        unsigned char area = pmesh->areas[i];
        int engineArea = area == RC_NULL_AREA ? 1 : area - 1;
        pmesh->flags[i] = static_cast<unsigned short>(1u << std::min(engineArea, 15));
    }

    dtNavMeshCreateParams params;
    // Zeroing leaves the tile coordinates at 0 and the off-mesh connection count at none.
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in metres, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.stepHeight;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "creating the Detour data failed";
        return {};
    }
    // The buffer comes from Detour's allocator, so it is copied out and then released with dtFree.
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

}  // namespace Engine::detail
