/*
 * Drives three independent widgets. For the crosshair, shots add to one number, currentSpace,
 * which Update eases back and PositionChs turns into arm positions. The canvas looks its camera up
 * once on waking, while the scope mask reads the camera's texture again every frame.
 */
#include "game/player/hud/ui_cross_hair.hpp"

#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"

// ---- crosshair ----

void UICrossHair::OnEnable() {
    // The player has to be set before the widget is enabled; otherwise shots go unheard until the
    // next enable.
    if (Player::CharacterShooter* player = _player.get()) _shot = player->Shot.Subscribe([this] { OnPlayShot(); });
}

// Replacing the connection drops the subscription, whose handler captures this widget.
void UICrossHair::OnDisable() { _shot = {}; }

// With the default recoveSpeed of 5 the smoothing time equals five frames. currentSpace starts at
// 1, so the arms first spread out towards 50.
void UICrossHair::Update() {
    // The spring's time is a multiple of the frame, so the arms settle in a fixed number of frames.
    currentSpace = Engine::Mathf::SmoothDamp(currentSpace, defaultSpace, targetSpaceV, Engine::Time::deltaTime() * recoveSpeed,
                                             Engine::Mathf::Infinity, Engine::Time::deltaTime());
    PositionChs();
}

void UICrossHair::PositionChs() {
    const float s = currentSpace;
    const std::pair<const Engine::Ref<Engine::UI::RawImage>*, Engine::Vector3> arms[] = {
        {&ch1, {0.0f, s, 0.0f}}, {&ch2, {s, 0.0f, 0.0f}}, {&ch3, {0.0f, -s, 0.0f}}, {&ch4, {-s, 0.0f, 0.0f}}};
    for (const auto& [arm, position] : arms)
        if (Engine::UI::RawImage* image = arm->get()) image->transform()->set_localPosition(position);
}

// Places the arms one frame after it is started, from the space current by then.
Engine::IEnumerator UICrossHair::SetScale() {
    co_await Engine::NextFrame{};
    PositionChs();
}

// ---- crosshair canvas ----

void UICrossHairCanvas::Awake() {
    _canvas = GetComponent<Engine::UI::Canvas>();
    Engine::UI::Canvas* canvas = _canvas.get();
    if (!canvas) return;
    Engine::GameObject* holder = Engine::GameObject::FindWithTag("CrossHairCamera");
    // With no tagged object the canvas is given a null camera.
    canvas->worldCamera = holder ? holder->GetComponent<Engine::Camera>() : nullptr;
}

// ---- scope mask ----

void UIKestrovaScopeMask::Start() {
    // A reference set in the scene wins over the image on the same object.
    if (!rawImage) rawImage = GetComponent<Engine::UI::RawImage>();
}

void UIKestrovaScopeMask::Update() {
    Engine::UI::RawImage* image = rawImage.get();
    Player::CameraMovement* camera = cameraMovement.get();
    if (!image || !camera) return;
    const auto& texture = camera->ScopeTexture();
    image->set_texture(texture ? texture->name : std::string());
}
