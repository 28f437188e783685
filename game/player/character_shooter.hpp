#pragma once
// Player::CharacterShooter: the player's shooter on the object tagged "Player". So far it holds what the
// mission controller wires and reads: the trigger press and release, the ammunition and reload events,
// the aim probe of this frame, and the aim camera and power-up controller it works with.
#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/player/camera_movement.hpp"

namespace Player {

namespace Powerup {
class PowerupControl;
}

class CharacterShooter : public Engine::Behaviour {
public:
    Engine::Event<int32_t> CurrentAmmoChanged;
    Engine::Event<> StartReloading;
    Engine::Event<> EndReloading;

    virtual void ShootDown() {}
    virtual void ShootUp() {}
    // Whether the aim probe finds a target under the crosshair this frame.
    virtual bool CheckHitTarget() { return false; }
    bool IsReloading() const { return _reloading; }

    // The aim camera: the authored one, else the first below the shooter's object.
    CameraMovement* AimCamera() const;
    // The power-up controller on the shooter's object or below it; absent without one.
    Powerup::PowerupControl* PowerupControl() const;

    static void Reflect(auto& t) { t.Field("_camera", &CharacterShooter::_camera); }

protected:
    bool _reloading = false;
    Engine::Ref<CameraMovement> _camera;
};

}  // namespace Player
