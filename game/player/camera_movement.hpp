#pragma once
// Player::CameraMovement: the aim camera. So far it holds the entry points the mission controller wires
// (calibration, the zoom step, drag start and end) and its reticle; the look, zoom and sway come later.
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Game::CrossHair {
class UISightControl;
}

namespace Player {

class CameraMovement : public Engine::Behaviour {
public:
    virtual void CalibrateAccelerometer() { ++calibrations; }
    virtual void CalibrateAndReset() {}
    virtual void IncreaseZoomLevel() {}
    virtual void AimBegin(int /*touchId*/) {}
    virtual void AimEnd(int /*touchId*/) {}
    // Whether a direction from the camera lies inside its view: in front of the camera and within the
    // viewport of the camera component on its object (no camera component: nothing is in view).
    virtual bool VerifyView(Engine::Vector3 direction) const;

    // The reticle: the authored one, else the scene's first.
    Kestrova::UI::Game::CrossHair::UISightControl* SightControl() const;
    void SetSightControl(Kestrova::UI::Game::CrossHair::UISightControl* sight);

    static void Reflect(auto& t) { t.Field("_sightControl", &CameraMovement::_sightControl); }

    // How often the accelerometer was calibrated (play start, every resume).
    int calibrations = 0;

private:
    Engine::Ref<Kestrova::UI::Game::CrossHair::UISightControl> _sightControl;
};

}  // namespace Player
