#pragma once
// A render texture, data only: its size and format facts, for cameras that render into it.
//
// Temporary textures come from a per-run pool: GetTemporary hands out a texture of the asked size,
// depth, format and filter, ReleaseTemporary gives it back (a later request of the same kind reuses
// it). The pool counts what is out and every get and release, so code that must keep few temporaries
// alive at once can be checked. Engine::Reset() empties the pool ("Render.Temporaries"). Main thread only.
#include <cstdint>
#include <string>

#include "engine/render/material.hpp"

namespace Engine {

enum class RenderTextureFormat : int { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, RGB565 = 4 };
enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1 };

struct RenderTexture {
    RenderTexture(int w, int h, int depthBits = 24, RenderTextureFormat f = RenderTextureFormat::Default)
        : width(w), height(h), depth(depthBits), format(f) {}
    int width;
    int height;
    int depth;
    RenderTextureFormat format = RenderTextureFormat::Default;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    bool isPowerOfTwo = false;
    HideFlags hideFlags = HideFlags::None;
    std::string name;
    bool created = false;
    bool Create() { return created = width > 0 && height > 0; }
    void Release() { created = false; }

    // A pooled texture, valid until released (or the engine's reset).
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Gives the texture back; one not handed out (or already released) is ignored.
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporaries handed out and not released yet; the most out at once since the last reset.
    static int temporariesInUse();
    static int temporariesPeak();
    static std::int64_t temporaryGets();
};

}  // namespace Engine
