/*
 * For each rendered image, OnRenderImage has CheckResources prepare the two materials, blurs the
 * source into a temporary texture and draws that to the destination through the colour material.
 */
#include "game/player/render/blur_and_color_effect.hpp"

bool BlurAndColorEffect::CheckResources() {
    CheckSupport();
    // The current material is passed back in, and after OnDisable that is null, so the next check
    // starts afresh.
    blurMaterial = CheckShaderAndCreateMaterial(blurShader, blurMaterial);
    colorMaterial = CheckShaderAndCreateMaterial(colorShader, colorMaterial);
    if (!isSupported_) {
        NotSupported();
        ReportAutoDisable();
    }
    return isSupported_;
}

void BlurAndColorEffect::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) {
    if (!CheckResources()) {
        Engine::Graphics::Blit(source, destination);
        return;
    }
    Engine::RenderTexture* blurred = Engine::ImageEffects::BlurChain(source, *blurMaterial, downsample, blurSize,
                                                                     blurIterations, blurType);
    colorMaterial->SetColor("_MainColor", color);
    Engine::Graphics::Blit(*blurred, destination, colorMaterial.get());
    // The blurred texture is a temporary one, released only after the final draw has read it.
    Engine::RenderTexture::ReleaseTemporary(blurred);
}

void BlurAndColorEffect::OnDisable() {
    blurMaterial.reset();
    colorMaterial.reset();
}
