#pragma once
// Renderers, data only: whether they are shown (`enabled`), their bounds, materials and sorting, and the
// line and trail renderers' shapes. Bounds: the authored local box moved, rotated and scaled by the
// transform into an axis-aligned world box.
//
// Authored fields: Renderer "center", "size" (the local box), "sortingOrder"; LineRenderer "positions",
// "startWidth", "endWidth", "useWorldSpace", "loop"; TrailRenderer "time", "emitting", "startWidth",
// "endWidth".
#include <memory>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine {

class Renderer : public Behaviour {
public:
    Vector3 localCenter;
    Vector3 localSize{1, 1, 1};
    int sortingOrder = 0;
    std::vector<std::shared_ptr<Material>> materials;

    Bounds bounds() const;
    // The first material, made on first use so code may set its properties.
    Material* material();
    bool isVisible() const { return enabled() && gameObject()->activeInHierarchy(); }

    static void Reflect(auto& t) {
        t.Field("center", &Renderer::localCenter).Field("size", &Renderer::localSize).Field("sortingOrder", &Renderer::sortingOrder);
    }
};

class MeshRenderer : public Renderer {};

// A mesh bent by a skeleton; data only, like every renderer here (its materials are what game code
// changes).
class SkinnedMeshRenderer : public Renderer {};

// A decal projector: data only, its orthographic size in metres and the material it projects.
class Projector : public Behaviour {
public:
    float orthographicSize = 1.0f;
    std::shared_ptr<Material> material;

    static void Reflect(auto& t) { t.Field("orthographicSize", &Projector::orthographicSize); }
};

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void set_positionCount(int n) { positions.resize(static_cast<size_t>(std::max(n, 0))); }
    // Out-of-range indices are ignored (answer the origin).
    void SetPosition(int i, Vector3 p) {
        if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
    }
    Vector3 GetPosition(int i) const { return i >= 0 && i < positionCount() ? positions[static_cast<size_t>(i)] : Vector3{}; }

    static void Reflect(auto& t) {
        Renderer::Reflect(t);
        t.Field("positions", &LineRenderer::positions)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace)
            .Field("loop", &LineRenderer::loop);
    }
};

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    bool emitting = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    int clears = 0;  // Clear calls, for tests
    void Clear() { ++clears; }

    static void Reflect(auto& t) {
        Renderer::Reflect(t);
        t.Field("time", &TrailRenderer::time)
            .Field("emitting", &TrailRenderer::emitting)
            .Field("startWidth", &TrailRenderer::startWidth)
            .Field("endWidth", &TrailRenderer::endWidth);
    }
};

}  // namespace Engine
