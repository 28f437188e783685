/*
 * Switches a camera between full and partial screen width on level events, and empties a weapon
 * camera's texture before it draws. Setup reads the level's state afresh at each call, and a state
 * it does not name leaves the view as it was. Start must find a level, because the camera lookup
 * and the subscriptions depend on it.
 */
#include "game/player/camera_viewport.hpp"

#include "engine/runtime/frame.hpp"
#include "game/mission/level_controller.hpp"

// ---- viewport ----

void CameraViewport::Start() {
    LevelController* level = LevelController::Instance();
    if (!level) return;
    _camera = GetComponent<Engine::Camera>();
    _connections.push_back(level->LevelEnded.Subscribe([this] { SetWidth(); }));
    _connections.push_back(level->StateChanged.Subscribe([this](LevelController::LevelState) { Setup(); }));
    _connections.push_back(level->LevelLoaded.Subscribe([this] {
        // The width is 0 until this runs, so it has to be set before Setup can apply it. A side
        // bar proportion of 0.3 leaves the camera 0.7 of the screen.
        _widthOverride = 1.0f - LevelController::SideBarProportion;
        Setup();
    }));
}

// The handlers capture `this`, so their connections must not outlive the component.
void CameraViewport::OnDestroy() { _connections.clear(); }

void CameraViewport::Setup() {
    LevelController* level = LevelController::Instance();
    if (!level) return;
    const LevelController::LevelState state = level->State();
    if (state == LevelController::LevelState::Sniping) Reset();
    if (state == LevelController::LevelState::Briefing || (state == LevelController::LevelState::Paused && _applyOnPause))
        SetWidth();
}

void CameraViewport::Reset() {
    if (Engine::Camera* camera = _camera.get()) camera->rect = {0.0f, 0.0f, 1.0f, 1.0f};
}

void CameraViewport::SetWidth() {
    if (Engine::Camera* camera = _camera.get()) camera->rect = {0.0f, 0.0f, _widthOverride, 1.0f};
}

// ---- weapon camera buffer ----

void ClearWeaponCamBuffer::Start() {
    _cam = GetComponent<Engine::Camera>();
    // One hook for every buffer, registered once: hooks outlive scenes, components do not.
    static const Engine::Frame::HookId hook = Engine::Frame::Register(Engine::Frame::Hook::Render, "ClearWeaponCamBuffer", [] {
        for (ClearWeaponCamBuffer* buffer : Engine::FindObjectsOfType<ClearWeaponCamBuffer>()) buffer->OnPreRender();
    });
    (void)hook;
}

void ClearWeaponCamBuffer::OnPreRender() {
    Engine::Camera* camera = _cam.get();
    // Only a camera that draws this frame draws into its texture; one drawing to the screen has none.
    if (!camera || !camera->isActiveAndEnabled() || !camera->targetTexture) return;
    camera->targetTexture->Release();
    ++clears;
}
