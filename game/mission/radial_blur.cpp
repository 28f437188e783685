/*
 * Draws the camera's picture through a material built from the shader name, setting its parameters
 * on each call so that a changed strength shows at once.
 */
#include "game/mission/radial_blur.hpp"

#include "engine/app/system_info.hpp"

void RadialBlur::Start() {
    if (shader.empty()) shader = "Hidden/RadialBlur";
    isOpenGL = Engine::SystemInfo::graphicsDeviceVersion().starts_with("OpenGL");
}

Engine::Material& RadialBlur::material() {
    if (!_material) {
        // The shader name is read only when the material is built, so changing it later has no
        // effect on the picture.
        _material = std::make_unique<Engine::Material>(shader.empty() ? std::string("Hidden/RadialBlur") : shader);
        _material->hideFlags = Engine::HideFlags::HideAndDontSave;
    }
    return *_material;
}

void RadialBlur::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) {
    Engine::Material& m = material();
    m.SetFloat("_BlurStrength", blurStrength);
    m.SetFloat("_BlurWidth", blurWidth);
    m.SetFloat("_imgHeight", 1.0f);
    m.SetFloat("_imgWidth", 1.0f);
    Engine::Graphics::Blit(source, destination, &m);
}
