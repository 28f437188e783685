/*
 * Derives a renderer's world box from its local one and supplies a first material on demand.
 */
#include "engine/render/renderer.hpp"

#include <cmath>

namespace Engine {

Bounds Renderer::bounds() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector3 half = localSize * 0.5f;
    Bounds b(m.MultiplyPoint3x4(localCenter), Vector3{});
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign for x, y and z: i = 5 gives +x, -y, +z.
        Vector3 corner{localCenter.x + ((i & 1) ? half.x : -half.x), localCenter.y + ((i & 2) ? half.y : -half.y),
                       localCenter.z + ((i & 4) ? half.z : -half.z)};
        b.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return b;
}

Material* Renderer::material() {
    if (materials.empty()) materials.push_back(std::make_shared<Material>());
    return materials.front().get();
}

}  // namespace Engine
