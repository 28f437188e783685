/*
 * Start prepares a camera, a material and a render texture, and RenderRefection later uses them
 * for each drawing of the mirror. It builds the mirror matrix from the panel's up axis and
 * position, renders the flipped view by hand, then passes the texture's name and a screen height
 * to the material.
 */
#include "game/player/render/reflection.hpp"

#include <string>

#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"

void Reflection::Start() {
    Engine::Camera* main = Engine::Camera::main();
    // A camera assigned in the scene keeps its own settings; only its target texture is replaced
    // below.
    if (!RefCamera.get()) {
        Engine::GameObject* cameraObject = Engine::GameObject::Create("refCamera");
        Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
        if (main) camera->CopyFrom(*main);
        // Disabled so that it draws only when RenderRefection calls Render.
        camera->set_enabled(false);
        camera->cullingMask = Engine::LayerMask::GetMask({"3D Mod UI"});
        RefCamera = camera;
    }
    if (!RefMat)
        if (Engine::Renderer* renderer = GetComponent<Engine::Renderer>()) RefMat = renderer->material();
    const int width = main ? main->pixelWidth() : 0, height = main ? main->pixelHeight() : 0;
    _texture = std::make_shared<Engine::RenderTexture>(width, height, 24);
    // The instance ID keeps the names of several mirrors apart, which matters as the material is
    // given its texture by name.
    _texture->name = "__Reflection" + std::to_string(GetInstanceID());
    _texture->hideFlags = Engine::HideFlags::DontSave;
    _texture->Create();
    if (Engine::Camera* camera = RefCamera.get()) camera->targetTexture = _texture;
}

Engine::Matrix4x4 Reflection::ReflectionMatrix(Engine::Vector3 n, Engine::Vector3 p) {
    // The normal must have unit length. For a plane at height 1 facing up, k is 2, so row 1 maps y
    // = 3 to -3 + 2 = -1, as far below the plane as it was above.
    const float k = 2.0f * Engine::Vector3::Dot(n, p);
    Engine::Matrix4x4 r = Engine::Matrix4x4::identity();
    r(0, 0) = 1.0f - 2.0f * n.x * n.x;
    r(0, 1) = -2.0f * n.x * n.y;
    r(0, 2) = -2.0f * n.x * n.z;
    r(0, 3) = k * n.x;
    r(1, 0) = -2.0f * n.x * n.y;
    r(1, 1) = 1.0f - 2.0f * n.y * n.y;
    r(1, 2) = -2.0f * n.y * n.z;
    r(1, 3) = k * n.y;
    r(2, 0) = -2.0f * n.x * n.z;
    r(2, 1) = -2.0f * n.y * n.z;
    r(2, 2) = 1.0f - 2.0f * n.z * n.z;
    r(2, 3) = k * n.z;
    return r;
}

void Reflection::RenderRefection() {
    Engine::Camera* main = Engine::Camera::main();
    Engine::Camera* camera = RefCamera.get();
    Engine::Transform* panel = Panel.get();
    if (!main || !camera || !panel || !_texture) return;
    const Engine::Matrix4x4 r = ReflectionMatrix(panel->up().normalized(), panel->position());
    // The mirror stands on the right, so a world point is reflected first and then taken into the
    // main camera's view.
    camera->set_worldToCameraMatrix(main->worldToCameraMatrix() * r);
    camera->transform()->set_position(r.MultiplyPoint(main->transform()->position()));
    Engine::GL::set_invertCulling(true);
    camera->Render();
    // Culling is global state; left inverted, it would affect whatever is drawn next.
    Engine::GL::set_invertCulling(false);
    const float y = Box.get() ? camera->WorldToScreenPoint(Box->position()).y : 0.0f;
    _texture->wrapMode = Engine::TextureWrapMode::Repeat;
    camera->farClipPlane = Distance;
    if (RefMat) {
        RefMat->SetTexture("_RefTexture", _texture->name);
        RefMat->SetFloat("_PositionY", y);
    }
}
