#pragma once
// BlurAndColorEffect: a full-screen camera effect that blurs the picture at 1/2^downsample of its size
// (the image-effect kit's blur chain) and draws it tinted with `color` through the tint material. On a
// device without image effects it switches itself off and passes the picture through.
#include <memory>
#include <string>

#include "engine/math/color.hpp"
#include "engine/render/post_effects.hpp"

class BlurAndColorEffect : public Engine::ImageEffects::PostEffectsBase {
public:
    using BlurType = Engine::ImageEffects::BlurType;

    bool CheckResources() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) override;
    void OnDisable() override;
    // The script entry; nothing to do.
    void Main() {}

    static void Reflect(auto& t) {
        t.Field("downsample", &BlurAndColorEffect::downsample)
            .Field("blurSize", &BlurAndColorEffect::blurSize)
            .Field("blurIterations", &BlurAndColorEffect::blurIterations)
            .Field("blurType", &BlurAndColorEffect::blurType)
            .Field("color", &BlurAndColorEffect::color)
            .Field("blurShader", &BlurAndColorEffect::blurShader)
            .Field("colorShader", &BlurAndColorEffect::colorShader);
    }

    int downsample = 1;
    float blurSize = 3.0f;
    int blurIterations = 2;
    BlurType blurType = BlurType::StandardGauss;
    Engine::Color color = Engine::Color::white();
    std::string blurShader = "Kestrova/BlurAndColorBlur";
    std::string colorShader = "Kestrova/BlurAndColorTint";
    std::shared_ptr<Engine::Material> blurMaterial;
    std::shared_ptr<Engine::Material> colorMaterial;
};
