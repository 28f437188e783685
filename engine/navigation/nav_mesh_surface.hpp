#pragma once
// NavMeshSurface: walkable geometry authored on an object (world-space through its transform), built
// into a Detour navigation mesh when the surface is enabled (at scene load). A build is cached in the
// temporary-cache folder ("navmesh/<hash>.bin"), keyed by the hash of the world-space geometry and the
// build settings, so a second load of the same scene reads the mesh instead of building it.
//
// Triangles wind like the engine's meshes (clockwise seen from above for a floor); triangles steeper
// than `maxSlope` are not walkable. Geometry that builds no mesh is one error line naming the scene and
// the object; the rest of the scene loads.
//
// Authored fields: "vertices", "triangles", "areas" (one area index per triangle, 0 by default; area 1
// is not walkable), "agentRadius", "agentHeight", "maxSlope" (degrees), "stepHeight", "cellSize" (m).
#include <memory>
#include <vector>

#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    void SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<int> areas = {});
    // Builds (or reads from the cache) now; answers whether there is a mesh.
    bool BuildNavMesh();
    bool hasNavMesh() const { return query_ != nullptr; }
    // Whether the last build came from the cache.
    bool loadedFromCache() const { return fromCache_; }

    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float maxSlope = 45.0f;
    float stepHeight = 0.4f;
    float cellSize = 0.2f;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("vertices", &NavMeshSurface::vertices_)
            .Field("triangles", &NavMeshSurface::triangles_)
            .Field("areas", &NavMeshSurface::areas_)
            .Field("agentRadius", &NavMeshSurface::agentRadius)
            .Field("agentHeight", &NavMeshSurface::agentHeight)
            .Field("maxSlope", &NavMeshSurface::maxSlope)
            .Field("stepHeight", &NavMeshSurface::stepHeight)
            .Field("cellSize", &NavMeshSurface::cellSize);
    }

    // For the queries (engine/navigation only).
    dtNavMeshQuery* query() const { return query_.get(); }

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    void Release();

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<int> areas_;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    bool fromCache_ = false;
    bool registered_ = false;
};

}  // namespace Engine
