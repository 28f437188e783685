#pragma once
// Reflection: makes a flat panel a mirror. Each time a camera is about to draw the panel, the
// reflection camera renders the main camera's view mirrored in the panel's plane (back faces culled
// inverted, as the mirror flips the winding) into a texture the size of the main camera's picture; the
// panel's material receives it as "_RefTexture" with "_PositionY", the screen height of `Box` as the
// reflection camera sees it. Without a main camera (or a panel) nothing renders.
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"

class Reflection : public Engine::RenderNotice {
public:
    void Start() override;
    void OnWillRenderObject() override { RenderRefection(); }
    void RenderRefection();

    // The mirror of every point in the plane through `point` with unit normal `normal`.
    static Engine::Matrix4x4 ReflectionMatrix(Engine::Vector3 normal, Engine::Vector3 point);

    const std::shared_ptr<Engine::RenderTexture>& texture() const { return _texture; }

    static void Reflect(auto& t) {
        t.Field("Panel", &Reflection::Panel)
            .Field("Box", &Reflection::Box)
            .Field("RefCamera", &Reflection::RefCamera)
            .Field("Distance", &Reflection::Distance);
    }

    Engine::Ref<Engine::Transform> Panel;
    Engine::Ref<Engine::Transform> Box;
    Engine::Ref<Engine::Camera> RefCamera;
    // The renderer's material when not set; valid while the renderer lives.
    Engine::Material* RefMat = nullptr;
    float Distance = 100.0f;

private:
    std::shared_ptr<Engine::RenderTexture> _texture;
};
