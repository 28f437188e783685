#pragma once
// Player::CameraMovement: the aim camera. So far it holds the entry points the mission controller wires
// (calibration, the zoom step, drag start and end) and its reticle; the look, zoom and sway come later.
#include <optional>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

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

    // What the shooter reads and calls. The magnification: 1 without a player weapon or HUD, 1 while
    // the shooter reloads, the override when set, else the current zoom (the HUD's zoom slider feeds
    // it with the rest of the aim camera).
    virtual float CurrentZoom() const;
    bool IsAiming() const { return _currentZoom != 1.0f; }
    void SetCurrentZoom(float zoom) { _currentZoom = zoom; }
    std::optional<float> OverrideZoom() const { return _overrideZoom; }
    void SetOverrideZoom(std::optional<float> zoom) { _overrideZoom = zoom; }
    bool AllowHipShot() const { return _allowHipShot; }
    void SetAllowHipShot(bool value) { _allowHipShot = value; }
    bool Reloading() const { return _reloading; }
    void SetReloading(bool value) { _reloading = value; }
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { _ignoreTimeScale = value; }
    bool EnableWeaponCamera() const;
    void SetEnableWeaponCamera(bool value);
    Engine::Vector3 KillCamStartPosition() const;
    // Rolls the view by `z` degrees about its axis.
    void Shake(float z);
    // The scope's recoil clip after a zoomed shot.
    void ShootAnimation();
    virtual void UpdateZoom() {}
    // The horizontal look angle, degrees.
    float AngleX() const { return _angle.x; }
    void SetAngle(Engine::Vector3 angle) { _angle = angle; }

    // The reticle: the authored one, else the scene's first.
    Kestrova::UI::Game::CrossHair::UISightControl* SightControl() const;
    void SetSightControl(Kestrova::UI::Game::CrossHair::UISightControl* sight);

    static void Reflect(auto& t) {
        t.Field("_sightControl", &CameraMovement::_sightControl)
            .Field("_weaponCamera", &CameraMovement::_weaponCamera)
            .Field("_killCamStartTrans", &CameraMovement::_killCamStartTrans);
    }

    // How often the accelerometer was calibrated (play start, every resume).
    int calibrations = 0;
    // The recoil clips played and the shakes asked for, in order.
    int shootAnimations = 0;
    std::vector<float> shakes;

private:
    Engine::Ref<Kestrova::UI::Game::CrossHair::UISightControl> _sightControl;
    Engine::Ref<Engine::GameObject> _weaponCamera;
    Engine::Ref<Engine::Transform> _killCamStartTrans;
    float _currentZoom = 1.0f;
    std::optional<float> _overrideZoom;
    bool _allowHipShot = false;
    bool _reloading = false;
    bool _ignoreTimeScale = false;
    Engine::Vector3 _angle;
};

}  // namespace Player
