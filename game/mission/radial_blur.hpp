#pragma once
// RadialBlur: the kill camera's screen effect on its base camera, a blur around the screen centre (the
// shader's work). Every rendered frame while enabled it sets "_BlurStrength", "_BlurWidth",
// "_imgHeight" and "_imgWidth" (both 1) on its material and copies the camera's picture to the output
// through it. Without an authored shader it takes "Hidden/RadialBlur" at start; the material is made
// from the shader on first use, hidden and never saved.
//
// Authored fields: "shader" (a shader name), "blurStrength" (default 2.2; the rig writes it),
// "blurWidth" (default 1).
#include <memory>
#include <string>

#include "engine/render/image_effect.hpp"
#include "engine/render/material.hpp"

class RadialBlur : public Engine::ImageEffect {
public:
    std::string shader;
    float blurStrength = 2.2f;
    float blurWidth = 1.0f;
    // Whether the graphics interface is OpenGL (kept for the shader's variants; nothing reads it).
    bool isOpenGL = false;

    // The effect's material, made on first use.
    Engine::Material& material();

    void Start() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) override;

    static void Reflect(auto& t) {
        t.Field("shader", &RadialBlur::shader).Field("blurStrength", &RadialBlur::blurStrength).Field("blurWidth", &RadialBlur::blurWidth);
    }

private:
    std::unique_ptr<Engine::Material> _material;
};
