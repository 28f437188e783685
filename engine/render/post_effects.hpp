#pragma once
// The image-effect kit: a post-effect base that checks the device's support and makes its materials
// from shaders, and the fast blur (a down-sample, then separable blur iterations at reduced size).
// Data only like every image effect here: the passes are recorded copies (Graphics::Blit).
#include <memory>
#include <string>

#include "engine/render/image_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {
namespace ImageEffects {
enum class BlurType : int { StandardGauss = 0, SgxGauss = 1 };
}  // namespace ImageEffects

template <>
struct FieldIO<ImageEffects::BlurType> : detail::RangedEnumIO<ImageEffects::BlurType, 1> {};

namespace ImageEffects {

class PostEffectsBase : public ImageEffect {
public:
    // Checks support and makes the materials; false when the effect cannot run (it is then switched off).
    virtual bool CheckResources() = 0;
    void Start() override { CheckResources(); }
    bool isSupported() const { return isSupported_; }

protected:
    // Starts a check: support is assumed until a step fails.
    bool CheckSupport();
    // The material for `shader`, kept when it already uses that shader; none (and not supported) for an
    // unknown shader name.
    std::shared_ptr<Material> CheckShaderAndCreateMaterial(const std::string& shader, std::shared_ptr<Material> material);
    // Switches the effect off and reports it once.
    void NotSupported();
    void ReportAutoDisable();

    bool isSupported_ = true;
};

// The blur chain shared by blurring effects: "_Parameter" = (size w, -size w, 0, 0) with w = 1/2^downsample;
// pass 0 down-samples `source` (bilinear) into a temporary of its size shifted right by `downsample`
// bits; each iteration i sets "_Parameter" = (size w + i, -size w - i, 0, 0) and draws a vertical
// (pass 1 + o) then a horizontal (pass 2 + o) pass through fresh temporaries, o = 2 for SgxGauss. At
// most two temporaries are out at once. Answers the last one; the caller draws from it and releases it.
// `downsample` is clamped to 0..kMaxDownsample.
inline constexpr int kMaxDownsample = 16;
RenderTexture* BlurChain(RenderTexture& source, Material& material, int downsample, float blurSize, int iterations,
                         BlurType type);

// The kit's fast blur; authored fields "downsample" (0..2), "blurSize" (0..10), "blurIterations"
// (1..4), "blurType".
class FastBlur : public PostEffectsBase {
public:
    int downsample = 1;
    float blurSize = 3.0f;
    int blurIterations = 2;
    BlurType blurType = BlurType::StandardGauss;
    std::string blurShader = "Hidden/FastBlur";
    std::shared_ptr<Material> blurMaterial;

    bool CheckResources() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;
    void OnDisable() override { blurMaterial.reset(); }

    static void Reflect(auto& t) {
        t.Field("downsample", &FastBlur::downsample)
            .Field("blurSize", &FastBlur::blurSize)
            .Field("blurIterations", &FastBlur::blurIterations)
            .Field("blurType", &FastBlur::blurType);
    }
};

}  // namespace ImageEffects
}  // namespace Engine
