#pragma once
// Player::WeaponScope: the lens of a scope model. Outside a mission (no aim camera above it, for example
// in the menus' weapon views) it removes its object; inside it keeps the aim camera, its mesh renderer
// and that renderer's material.
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/behaviour.hpp"

namespace Player {

class CameraMovement;

class WeaponScope : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("meshRenderer", &WeaponScope::meshRenderer); }
    void Start() override;

    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Player::CameraMovement> cameraMovement;
    Engine::Material* material = nullptr;  // the renderer's, valid while it lives
};

}  // namespace Player
