#pragma once
// A render texture, data only: its size and format facts, for cameras that render into it.
#include <string>

namespace Engine {

struct RenderTexture {
    RenderTexture(int w, int h, int depthBits = 24) : width(w), height(h), depth(depthBits) {}
    int width;
    int height;
    int depth;
    std::string name;
    bool created = false;
    bool Create() { return created = width > 0 && height > 0; }
    void Release() { created = false; }
};

}  // namespace Engine
