#pragma once
// Player::CharacterMovement: moves the player's body sideways with the aim camera's horizontal look
// angle, from the position it had when it started (or at the last Reset).
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/player/camera_movement.hpp"

namespace Player {

class CameraMovement;

class CharacterMovement : public Engine::Behaviour {
public:
    // Takes the current world position as the movement origin.
    void Reset();

    static void Reflect(auto& t) {
        t.Field("_movementAmplitude", &CharacterMovement::_movementAmplitude)
            .Field("_cameraMovement", &CharacterMovement::_cameraMovement)
            .Method("Reset", &CharacterMovement::Reset);
    }

    void Start() override { Reset(); }
    void Update() override;

private:
    float _movementAmplitude = 0.0f;
    Engine::Ref<Player::CameraMovement> _cameraMovement;
    Engine::Vector3 _startPosition;
};

}  // namespace Player
