/*
 * Lends out textures from a pool, matching a request by exact size, depth and format, and counts
 * the loans. A released texture stays in the pool for the next equal request. Assigning a fresh
 * pool on reset destroys the textures, so no pointer from GetTemporary may be kept across it.
 */
#include "engine/render/render_texture.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {

struct Pooled {
    // Held by pointer so that a texture keeps its address when the vector grows; callers hold that
    // address.
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
};
struct Pool {
    std::vector<Pooled> textures;
    int inUse = 0;
    int peak = 0;
    std::int64_t gets = 0;
};
Pool& P() {
    static Pool p;
    return p;
}
[[maybe_unused]] const bool kPoolReset = RegisterResetHook("Render.Temporaries", [] { P() = Pool{}; });

}  // namespace

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format) {
    Pool& p = P();
    ++p.gets;
    RenderTexture* found = nullptr;
    for (Pooled& t : p.textures)
        if (!t.inUse && t.texture->width == width && t.texture->height == height && t.texture->depth == depthBuffer &&
            t.texture->format == format) {
            t.inUse = true;
            found = t.texture.get();
            break;
        }
    if (!found) {
        p.textures.push_back({std::make_unique<RenderTexture>(width, height, depthBuffer, format), true});
        found = p.textures.back().texture.get();
        found->name = "TempBuffer " + std::to_string(p.textures.size()) + " " + std::to_string(width) + "x" +
                      std::to_string(height);
        found->Create();
    }
    // A reused texture starts as a fresh one would: the pool's default filter.
    found->filterMode = FilterMode::Bilinear;
    // The count goes up before the comparison: with 2 out and a peak of 2, this request makes both
    // 3.
    p.peak = std::max(p.peak, ++p.inUse);
    return found;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    // Requiring inUse keeps a second release from lowering the count twice.
    for (Pooled& t : P().textures)
        if (t.texture.get() == texture && t.inUse) {
            t.inUse = false;
            --P().inUse;
            return;
        }
}

int RenderTexture::temporariesInUse() { return P().inUse; }
int RenderTexture::temporariesPeak() { return P().peak; }
std::int64_t RenderTexture::temporaryGets() { return P().gets; }

}  // namespace Engine
