/*
 * Checks whether an image effect can run, prepares its material and blurs through temporary
 * textures. FastBlur::OnRenderImage repeats the checks on each call, then copies BlurChain's
 * result to the destination. CheckSupport sets isSupported_ afresh and
 * CheckShaderAndCreateMaterial can only lower it, so CheckSupport has to come first.
 */
#include "engine/render/post_effects.hpp"

#include <algorithm>

#include "engine/app/system_info.hpp"
#include "engine/core/log.hpp"
#include "engine/render/shader.hpp"

namespace Engine::ImageEffects {

bool PostEffectsBase::CheckSupport() {
    isSupported_ = SystemInfo::supportsImageEffects();
    return isSupported_;
}

std::shared_ptr<Material> PostEffectsBase::CheckShaderAndCreateMaterial(const std::string& shader,
                                                                        std::shared_ptr<Material> material) {
    if (!Shader::Find(shader)) {
        Debug::LogError("Missing shader in " + gameObject()->name() + ": " + shader, this);
        isSupported_ = false;
        return nullptr;
    }
    // A material that already has this shader is kept, along with its properties.
    if (material && material->shader() == shader) return material;
    auto made = std::make_shared<Material>(shader);
    made->hideFlags = HideFlags::DontSave;
    return made;
}

void PostEffectsBase::NotSupported() {
    set_enabled(false);
    isSupported_ = false;
}

void PostEffectsBase::ReportAutoDisable() {
    Debug::LogWarning("The image effect on " + gameObject()->name() + " has been disabled as it's not supported on the current platform.", this);
}

// The returned texture is a temporary that the caller must release. With no iterations it is just
// the downsampled copy.
RenderTexture* BlurChain(RenderTexture& source, Material& material, int downsample, float blurSize, int iterations,
                         BlurType type) {
    // An authored shift outside the int's width would be undefined; past 16 the picture is gone anyway.
    downsample = std::clamp(downsample, 0, kMaxDownsample);
    // Downsample 2 gives 0.25: a 1024 by 512 source shrinks to 256 by 128, and blur size 3 becomes
    // 0.75.
    const float w = 1.0f / static_cast<float>(1 << downsample);
    material.SetVector("_Parameter", {blurSize * w, -blurSize * w, 0.0f, 0.0f});
    source.filterMode = FilterMode::Bilinear;
    const int width = source.width >> downsample, height = source.height >> downsample;
    RenderTexture* a = RenderTexture::GetTemporary(width, height, 0, source.format);
    a->filterMode = FilterMode::Bilinear;
    Graphics::Blit(source, a, &material, 0);
    // Pass 0 made the first copy; StandardGauss then uses passes 1 and 2, any other type 3 and 4.
    const int o = type == BlurType::StandardGauss ? 0 : 2;
    for (int i = 0; i < iterations; ++i) {
        const float step = static_cast<float>(i);
        // Each round reaches one further: 0.75, 1.75, 2.75 in the example above.
        material.SetVector("_Parameter", {blurSize * w + step, -blurSize * w - step, 0.0f, 0.0f});
        RenderTexture* b = RenderTexture::GetTemporary(width, height, 0, source.format);
        b->filterMode = FilterMode::Bilinear;
        Graphics::Blit(*a, b, &material, 1 + o);
        // Released only once b has been written from it, so the loop holds at most two
        // temporaries.
        RenderTexture::ReleaseTemporary(a);
        a = RenderTexture::GetTemporary(width, height, 0, source.format);
        a->filterMode = FilterMode::Bilinear;
        Graphics::Blit(*b, a, &material, 2 + o);
        RenderTexture::ReleaseTemporary(b);
    }
    return a;
}

bool FastBlur::CheckResources() {
    CheckSupport();
    blurMaterial = CheckShaderAndCreateMaterial(blurShader, blurMaterial);
    if (!isSupported_) {
        NotSupported();
        ReportAutoDisable();
    }
    return isSupported_;
}

void FastBlur::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    // The plain copy still delivers this picture; the failed check has disabled the effect, so
    // RenderImage leaves it out until it is enabled again.
    if (!CheckResources()) {
        Graphics::Blit(source, destination);
        return;
    }
    RenderTexture* blurred = BlurChain(source, *blurMaterial, downsample, blurSize, blurIterations, blurType);
    Graphics::Blit(*blurred, destination);
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace Engine::ImageEffects
