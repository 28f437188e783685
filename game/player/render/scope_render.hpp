#pragma once
// ScopeRender: gives a scope lens a picture. At start a lens camera on the view target renders once,
// blurred, into a square texture that the lens material shows; the camera is gone again before start
// ends, and from then on each frame only slides the picture across the lens as the view target turns.
// RenderScope after start finds no lens camera and does nothing. Scope: a record of one transform.
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/behaviour.hpp"

class ScopeRender : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Setup();
    void Clean();
    // Renders the lens camera once into the lens texture; nothing without a lens camera.
    void RenderScope();

    const std::shared_ptr<Engine::RenderTexture>& texture() const { return _tex; }
    Engine::Material* scopeMaterial() const { return _scopeMaterial; }

    static void Reflect(auto& t) {
        t.Field("_textureSize", &ScopeRender::_textureSize)
            .Field("_cullingMask", &ScopeRender::_cullingMask)
            .Field("_viewTarget", &ScopeRender::_viewTarget)
            .Field("_fov", &ScopeRender::_fov)
            .Field("_imageScale", &ScopeRender::_imageScale)
            .Field("_offsetSpeed", &ScopeRender::_offsetSpeed)
            .Field("_startingOffset", &ScopeRender::_startingOffset)
            .Method("RenderScope", &ScopeRender::RenderScope);
    }

    int _textureSize = 256;
    Engine::LayerMaskField _cullingMask;
    Engine::Ref<Engine::Transform> _viewTarget;
    float _fov = 20.0f;
    Engine::Vector2 _imageScale{1.0f, 1.0f};
    float _offsetSpeed = 1.0f;
    Engine::Vector2 _startingOffset;

private:
    Engine::Vector3 _startForward;
    Engine::Ref<Engine::Camera> _renderCamera;
    std::shared_ptr<Engine::RenderTexture> _tex;
    Engine::Material* _scopeMaterial = nullptr;
};

class Scope : public Engine::Behaviour {
public:
    Engine::Transform* ScopeTarget() const { return _scopeTarget.get(); }

    static void Reflect(auto& t) { t.Field("_scopeTarget", &Scope::_scopeTarget); }

    Engine::Ref<Engine::Transform> _scopeTarget;
};
