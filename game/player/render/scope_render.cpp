/*
 * Takes a single picture through a scope at start-up and then only slides it across the scope's
 * material. Start runs Setup, RenderScope and Clean in that order: a temporary camera is made,
 * renders once and is destroyed, while the texture lives on in _tex. Update shifts the texture
 * offset as the view target turns, and OnDestroy releases the texture.
 */
#include "game/player/render/scope_render.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/post_effects.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/util/utils_scene.hpp"

void ScopeRender::Start() {
    Setup();
    RenderScope();
    Clean();
}

void ScopeRender::Setup() {
    Engine::Transform* target = _viewTarget.get();
    // With no target, no camera is made, so RenderScope and Clean do nothing and Update returns
    // early.
    if (!target) {
        Engine::Debug::LogError("ScopeRender without a view target: " + gameObject()->name(), this);
        return;
    }
    Engine::GameObject* cameraObject = Engine::GameObject::Create("ScopeCamera");
    Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->set_enabled(false);
    cameraObject->transform()->SetParent(target, false);
    HVFramework::Util::Utils::ResetLocal(cameraObject->transform());
    _renderCamera = camera;

    _tex = std::make_shared<Engine::RenderTexture>(_textureSize, _textureSize, 16);
    _tex->name = "__ScopeRender" + std::to_string(GetInstanceID());
    _tex->isPowerOfTwo = true;
    _tex->hideFlags = Engine::HideFlags::DontSave;
    _tex->Create();
    camera->targetTexture = _tex;
    camera->cullingMask = _cullingMask;
    camera->fieldOfView = _fov;

    auto* blur = cameraObject->AddComponent<Engine::ImageEffects::FastBlur>();
    blur->blurShader = "Hidden/FastBlur";

    if (Engine::Renderer* renderer = GetComponent<Engine::Renderer>()) {
        _scopeMaterial = renderer->material();
        // The material refers to the texture by name, so the instance ID in that name keeps scopes
        // apart.
        _scopeMaterial->set_mainTexture(_tex->name);
        _scopeMaterial->set_mainTextureScale(_imageScale);
    }
    // The direction the picture was taken in, from which Update measures every later turn.
    _startForward = target->forward();
}

void ScopeRender::RenderScope() {
    if (Engine::Camera* camera = _renderCamera.get()) camera->Render();
}

void ScopeRender::Clean() {
    Engine::Camera* camera = _renderCamera.get();
    if (!camera) return;
    // The camera drops its share of the texture before it is destroyed; _tex still holds it for
    // the material.
    camera->targetTexture.reset();
    Engine::Destroy(camera->gameObject());
    _renderCamera = nullptr;
}

void ScopeRender::Update() {
    Engine::Transform* target = _viewTarget.get();
    if (!target || !_scopeMaterial) return;
    // The difference is zero in the starting direction, which leaves _startingOffset alone. A turn
    // from (0,0,1) to (1,0,0) about the y axis gives a local x of 1 and y of 0.
    const Engine::Vector3 local = target->InverseTransformDirection(target->forward() - _startForward);
    _scopeMaterial->set_mainTextureOffset(_startingOffset + Engine::Vector2{local.x, local.y} * _offsetSpeed);
}

void ScopeRender::OnDestroy() {
    if (_tex) _tex->Release();
    _tex.reset();
}
