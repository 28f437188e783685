#pragma once
// Two camera components of the mission scene:
// - CameraViewport narrows its camera to the left part of the screen while the level shows a side
//   panel (the briefing, the pause screen when `_applyOnPause`, and after the level's end), and gives it
//   the whole screen when a state change reports play. The start of play raises no state change, so the
//   view narrowed for the briefing stays until the first resume. Never on the scope or crosshair camera.
// - ClearWeaponCamBuffer frees the render texture its camera draws into just before every drawing.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/behaviour.hpp"

class CameraViewport : public Engine::Behaviour {
public:
    void Setup();
    // The whole screen.
    void Reset();
    // The left part of the screen at full height.
    void SetWidth();

    static void Reflect(auto& t) { t.Field("_applyOnPause", &CameraViewport::_applyOnPause); }

    void Start() override;
    void OnDestroy() override;

private:
    bool _applyOnPause = false;
    float _widthOverride = 0.0f;
    Engine::Ref<Engine::Camera> _camera;
    std::vector<Engine::Connection> _connections;
};

class ClearWeaponCamBuffer : public Engine::Behaviour {
public:
    // How often the texture was freed before a drawing.
    int clears = 0;

    static void Reflect(auto&) {}

    void Start() override;

private:
    void OnPreRender();

    Engine::Ref<Engine::Camera> _cam;
};
