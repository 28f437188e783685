/*
 * Logs texture copies and runs a camera's image effects as a chain. Camera::Render calls
 * RenderImage, which hands each enabled effect a picture and an output; an effect that calls Blit
 * adds a record to the shared CopyState. Constructing an effect is enough to register the render
 * phase.
 */
#include "engine/render/image_effect.hpp"

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/frame.hpp"

namespace Engine {
namespace {

struct CopyState {
    std::deque<ImageCopy> copies;
    std::int64_t count = 0;
};
CopyState& S() {
    static CopyState s;
    return s;
}
[[maybe_unused]] const bool kCopiesReset = RegisterResetHook("Render.Copies", [] { S() = CopyState{}; });

}  // namespace

ImageEffect::ImageEffect() { Graphics::EnsureRenderPhase(); }

namespace Graphics {

void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material, int pass) {
    CopyState& s = S();
    // The material is stored by value, so a later change, such as BlurChain setting "_Parameter"
    // again, leaves earlier records as they were.
    s.copies.push_back({source.name, destination ? destination->name : std::string{},
                        material ? std::optional<Material>(*material) : std::nullopt, Time::frameCount(), pass});
    while (s.copies.size() > kCopyHistory) s.copies.pop_front();
    ++s.count;
}

const std::deque<ImageCopy>& copies() { return S().copies; }
std::int64_t copyCount() { return S().count; }
// Empties the records but leaves copyCount running.
void ClearCopies() { S().copies.clear(); }

void RenderImage(Camera& camera) {
    // Handles, not pointers: an effect may destroy another one (or its camera) while it runs.
    std::vector<Ref<ImageEffect>> effects;
    for (ImageEffect* effect : camera.gameObject()->GetComponents<ImageEffect>())
        if (effect->isActiveAndEnabled()) effects.emplace_back(effect);
    if (effects.empty()) return;
    const std::string base = camera.gameObject()->name();
    RenderTexture picture(camera.pixelWidth(), camera.pixelHeight());
    picture.name = base + "/Picture";
    RenderTexture between(camera.pixelWidth(), camera.pixelHeight());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        RenderTexture* out = last ? camera.targetTexture.get() : &between;
        if (!last) between.name = base + "/Effect" + std::to_string(i);
        if (ImageEffect* effect = effects[i].get()) effect->OnRenderImage(picture, out);
        // The output becomes the next input. With three effects, the second reads "/Effect0" and
        // writes "/Effect1", and the third reads that and writes to the target.
        if (!last) picture = between;
    }
}

}  // namespace Graphics
}  // namespace Engine
