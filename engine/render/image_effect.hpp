#pragma once
// A camera's image notice, data only: nothing is drawn, so a "picture" is a render-texture proxy and a
// copy through a material is a record. In the frame's render phase every enabled camera on an active
// object (Camera::allCameras order) hands its picture through the enabled image effects on its own
// object, in component order: the first gets the camera's picture, each later one the texture the one
// before it wrote, and the last writes to the camera's target texture (absent: the screen). A camera
// without image effects gets no notice.
//
// Graphics::Blit records each copy (source, destination, the material's shader and a copy of its
// properties at that moment, frame number). The record keeps the latest kCopyHistory copies so a long
// run holds bounded memory; copyCount() counts every copy since the engine's last reset
// ("Render.Copies"). Main thread only.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/behaviour.hpp"

namespace Engine {

class Camera;

// A screen effect: a behaviour on a camera's object that turns the camera's picture into its output.
class ImageEffect : public Behaviour {
public:
    ImageEffect();
    // `source` is the picture so far; `destination` absent means the screen. An effect that copies
    // nothing leaves the output as it was.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

struct ImageCopy {
    std::string source;       // texture name
    std::string destination;  // texture name; empty for the screen
    std::optional<Material> material;  // as it was at the copy; absent for a plain copy
    int frame = 0;
    int pass = -1;  // the material's pass; -1 for all of them
};

namespace Graphics {

inline constexpr std::size_t kCopyHistory = 256;

// Copies `source` to `destination` (absent: the screen) through `material` (absent: unchanged).
void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material = nullptr, int pass = -1);
const std::deque<ImageCopy>& copies();
std::int64_t copyCount();
void ClearCopies();

// The image notice for one camera now (the render phase calls it for every camera).
void RenderImage(Camera& camera);

}  // namespace Graphics

}  // namespace Engine
