/*
 * Builds a Detour mesh and its query object from geometry attached to a scene object, and keeps
 * the surface listed for queries while it is enabled. BuildNavMesh transforms the vertices to
 * world space, hashes them with the settings, and takes the tile data from a cache file or from
 * the Recast builder. Enabling and SetGeometry on an enabled surface both lead there. Disabling
 * removes the surface from the registry and frees the mesh.
 */
#include "engine/navigation/nav_mesh_surface.hpp"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/navigation/internal/nav_mesh_builder.hpp"
#include "engine/navigation/internal/nav_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

namespace {

// Caps the nodes one path search may use; when they run out, Detour returns the best partial path
// it has.
constexpr int kMaxQueryNodes = 4096;
// Part of the cache key: a change of the build pipeline must not read old files.
constexpr uint64_t kBuildVersion = 1;

// Byte-wise xor-and-multiply hash, so both content and order of the inputs affect the key.
uint64_t Hash(const std::vector<float>& verts, const std::vector<int>& tris, const std::vector<int>& areas,
              const detail::NavBuildSettings& s) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    };
    mix(&kBuildVersion, sizeof(kBuildVersion));
    mix(verts.data(), verts.size() * sizeof(float));
    mix(tris.data(), tris.size() * sizeof(int));
    mix(areas.data(), areas.size() * sizeof(int));
    // Hashing the raw struct works because it holds nothing but floats and has no padding. A field
    // that introduces padding would put unspecified bytes into the key.
    mix(&s, sizeof(s));
    return h;
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty vector, which the caller takes as a cache miss.
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written to a temporary file then moved into place, so a half-written cache file is never read.
void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& data) {
    // File system errors are swallowed on purpose: without a cache file the next load simply
    // builds again.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    auto tmp = path;
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename, since an open file cannot be moved
        // on every platform.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) return;
    }
    std::filesystem::rename(tmp, path, ec);
}

std::string ObjectPath(const GameObject& go) {
    std::string path = go.name();
    // Walks up through the parents and prepends each name, giving for example "Level/Floor/Ramp".
    for (Transform* t = go.transform()->parent(); t != nullptr; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

// Defined here because the header only forward-declares the Detour types, which must be freed with
// Detour's own functions.
void NavMeshSurface::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMeshSurface::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() {
    // Keeps the registry from holding a pointer to a destroyed surface when it was not disabled
    // first.
    if (registered_) OnDisable();
}

void NavMeshSurface::SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<int> areas) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    areas_ = std::move(areas);
    // Before enabling, the geometry is only stored and OnEnable does the build.
    if (registered_) BuildNavMesh();
}

void NavMeshSurface::OnEnable() {
    // The flag prevents a second registry entry. Registration does not depend on the build
    // succeeding, as queries skip surfaces without a mesh.
    if (!registered_) {
        registered_ = true;
        detail::NavSurfaces().push_back(this);
    }
    BuildNavMesh();
}

void NavMeshSurface::OnDisable() {
    auto& list = detail::NavSurfaces();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    registered_ = false;
    Release();
}

void NavMeshSurface::Release() {
    // The query points into the mesh, so it has to go first.
    query_.reset();
    mesh_.reset();
    fromCache_ = false;
}

bool NavMeshSurface::BuildNavMesh() {
    // Dropping the old mesh up front means a failed build leaves none, rather than one for
    // outdated geometry.
    Release();
    // A surface made in code gets its geometry after it is enabled: nothing to build yet.
    if (vertices_.empty() && triangles_.empty()) return false;
    std::vector<float> verts;
    verts.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        // The transform is applied once here, so moving the object later does not move the mesh
        // until the next build.
        Vector3 w = transform()->TransformPoint(v);
        verts.insert(verts.end(), {w.x, w.y, w.z});
    }
    // Triangles with an index out of range are dropped; the rest build.
    std::vector<int> tris;
    std::vector<int> areas;
    const int nv = static_cast<int>(vertices_.size());
    // The bound t + 2 ignores a trailing incomplete triple.
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
        tris.insert(tris.end(), {a, b, c});
        // The area is looked up by the original triangle number: if triangle 1 is dropped,
        // triangle 2 still reads areas_[2].
        size_t index = t / 3;
        areas.push_back(index < areas_.size() ? areas_[index] : 0);
    }
    // Positional initialisation: the order must follow the fields of NavBuildSettings, with
    // cellSize first.
    detail::NavBuildSettings settings{cellSize, agentRadius, agentHeight, maxSlope, stepHeight};
    uint64_t key = Hash(verts, tris, areas, settings);
    // No cache folder configured: build every time rather than write beside the working directory.
    const std::string& cacheRoot = Application::temporaryCachePath();
    std::filesystem::path cacheFile =
        cacheRoot.empty() ? std::filesystem::path() : std::filesystem::path(cacheRoot) / "navmesh" / fmt::format("{:016x}.bin", key);

    std::vector<unsigned char> data = cacheFile.empty() ? std::vector<unsigned char>() : ReadFile(cacheFile);
    bool cached = !data.empty();
    std::string error;
    if (!cached) data = detail::BuildNavMeshData(verts, tris, areas, settings, error);
    // The second pass is reached only when cached data was refused and a fresh build returned
    // something. Fresh data that is refused ends the loop.
    for (int attempt = 0; attempt < 2 && !data.empty(); ++attempt) {
        // Detour owns what it is given: a copy in its own allocator.
        auto* blob = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
        std::memcpy(blob, data.data(), data.size());
        std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
        if (mesh && dtStatusSucceed(mesh->init(blob, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
            std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
            if (query && dtStatusSucceed(query->init(mesh.get(), kMaxQueryNodes))) {
                // Members are set only once both objects are initialised. Moving the owner does
                // not change the mesh's address, so the query's pointer to it stays valid.
                mesh_ = std::move(mesh);
                query_ = std::move(query);
                fromCache_ = cached;
                // Written only after Detour accepted the data, so refused data is not cached and a
                // damaged file gets replaced.
                if (!cached && !cacheFile.empty()) WriteFile(cacheFile, data);
                return true;
            }
        } else if (!mesh) {
            // With no mesh object to take the copy over, it is released here.
            dtFree(blob);
        }
        // A damaged cache file: build afresh once.
        if (!cached) break;
        cached = false;
        data = detail::BuildNavMeshData(verts, tris, areas, settings, error);
    }
    // The error text is still empty when data was produced but Detour refused it, hence the
    // fallback wording.
    Debug::LogError(fmt::format("Scene \"{}\", object \"{}\": NavMeshSurface builds no navigation mesh ({})",
                                gameObject()->scene().name(), ObjectPath(*gameObject()), error.empty() ? "unusable data" : error),
                    this);
    return false;
}

}  // namespace Engine
