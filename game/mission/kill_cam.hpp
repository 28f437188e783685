#pragma once
// KillCam: the kill-camera rig. Show films the winning shot: a camera chases a bullet model from the
// muzzle to a point on the target's transform while the rig slows the game through the global time
// scale along `_timeScaleCurve` of the progress n (0 at the muzzle, 1 at the hit point); Finished is
// raised once per flight, the moment the bullet arrives. The death view follows: the camera drifts,
// shakes and turns to the hit point while time recovers toward 1; it has no end of its own.
//
// Two clocks: the bullet's advance, the death view's motion and the fades use the frame's game time;
// the chase's smoothing (the bullet's speed-up, the side swing, the camera's turn) uses the real time
// since the previous step clamped to 0.02 s, so slow motion and stalled frames do not change it. The
// rig steps in LateUpdate (after the scene's movers) and not at all while the game is paused.
//
// Set-up (the base camera hidden, the blur dropped when quality disables kill-camera effects, the
// bullet model built) runs once, at the rig's start or at the first Show, whichever comes first. When no
// bullet model can be built (no weapon, a mis-configured weapon template) an empty stand-in object is
// followed instead, so the film still runs and still ends. A flight whose muzzle and target coincide
// arrives at once; a target destroyed during the flight is met where it was last seen.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/radial_blur.hpp"
#include "game/player/kill_cam_face.hpp"
#include "game/state/profile/authored_curve.hpp"



class KillCam : public Engine::Behaviour, public Player::IKillCamera {
public:
    // Raised once when the followed bullet arrives; handlers run in subscription order.
    Engine::Event<> Finished;

    Engine::Event<>& FinishedEvent() override { return Finished; }
    void Show(Engine::Transform* start, Engine::Transform* target, const Engine::Vector3& hitPoint) override;
    // Replaces the bullet model by one built from `newBullet`.
    void ChangeBullet(Engine::GameObject* newBullet);
    // Hides the rig and gives the game its normal speed back.
    void Reset();

    float NormalPosition() const { return _normalPosition; }
    Engine::Camera* MainCamera() const;
    bool Running() const { return _running; }
    bool Death() const { return _death; }
    float HitableExtraPullback() const { return _isHitable ? _hitableExtraPullback : 1.0f; }
    float HitableEndTime() const { return _isHitable ? _hitableEndTimeScale : 1.0f; }
    Engine::Transform* Bullet() const { return _bullet.get(); }
    RadialBlur* Blur() const;

    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    static void Reflect(auto& t) {
        t.Field("_timeScaleRecoverSpeed", &KillCam::_timeScaleRecoverSpeed)
            .Field("_timeScaleCurve", &KillCam::_timeScaleCurve)
            .Field("_followDistance", &KillCam::_followDistance)
            .Field("_bulletSpeed", &KillCam::_bulletSpeed)
            .Field("_bulletAcceleration", &KillCam::_bulletAcceleration)
            .Field("_camSideFriction", &KillCam::_camSideFriction)
            .Field("_camLookSpeed", &KillCam::_camLookSpeed)
            .Field("_camLookForward", &KillCam::_camLookForward)
            .Field("_camSideAmplitude", &KillCam::_camSideAmplitude)
            .Field("_camSideSpeed", &KillCam::_camSideSpeed)
            .Field("_camRoll", &KillCam::_camRoll)
            .Field("_camEndFOV", &KillCam::_camEndFOV)
            .Field("_deathFOVSpeed", &KillCam::_deathFOVSpeed)
            .Field("_hitviewPullback", &KillCam::_hitviewPullback)
            .Field("_hitableExtraPullback", &KillCam::_hitableExtraPullback)
            .Field("_deathFOVCurve", &KillCam::_deathFOVCurve)
            .Field("_hitableEndTimeScale", &KillCam::_hitableEndTimeScale)
            .Field("_deathFOVIntensity", &KillCam::_deathFOVIntensity)
            .Field("_deathCamFriction", &KillCam::_deathCamFriction)
            .Field("_deathCamEvade", &KillCam::_deathCamEvade)
            .Field("_deathCamRotate", &KillCam::_deathCamRotate)
            .Field("_deathCamLift", &KillCam::_deathCamLift)
            .Field("_deathCamMaxDistance", &KillCam::_deathCamMaxDistance)
            .Field("_deathCamShakeInvensity", &KillCam::_deathCamShakeInvensity)
            .Field("_deathCamShakeDuration", &KillCam::_deathCamShakeDuration)
            .Field("_deathCamLookDuration", &KillCam::_deathCamLookDuration)
            .Field("_soundVolumeDecay", &KillCam::_soundVolumeDecay)
            .Field("_motionBlurCurve", &KillCam::_motionBlurCurve)
            .Field("_baseCamera", &KillCam::_baseCamera);
        t.Method("Reset", &KillCam::Reset);
    }

private:
    void SetUp();
    void BuildBullet(Engine::GameObject* customTemplate);
    void Adopt(Engine::GameObject* model);
    Engine::Vector3 HitPointNow();
    void Fly(float s, float dt, Engine::Vector3 w);
    void Arrive();
    void DeathView(float s, float dt, Engine::Vector3 w);
    void SetFieldOfView(float fov);

    // authored
    float _timeScaleRecoverSpeed = 1.0f;
    Engine::AnimationCurve _timeScaleCurve;
    Engine::AnimationCurve _followDistance;
    float _bulletSpeed = 1.0f;         // progress per second at cruising speed
    float _bulletAcceleration = 1.0f;  // per real second
    float _bulletStartOffset = 0.0f;   // metres; minus the weapon's barrel offset
    float _camSideFriction = 1.0f;
    float _camLookSpeed = 1.0f;
    float _camLookForward = 0.0f;  // metres
    Engine::Vector2 _camSideAmplitude;
    float _camSideSpeed = 0.0f;
    float _camRoll = 0.0f;
    float _camEndFOV = 60.0f;  // degrees
    float _deathFOVSpeed = 1.0f;
    float _hitviewPullback = 0.0f;  // metres
    float _hitableExtraPullback = 150.0f;
    Engine::AnimationCurve _deathFOVCurve;
    float _hitableEndTimeScale = 0.9f;
    float _deathFOVIntensity = 1.0f;
    float _deathCamFriction = 1.0f;
    float _deathCamEvade = 0.0f;
    float _deathCamRotate = 0.0f;
    float _deathCamLift = 0.0f;
    float _deathCamMaxDistance = 1.0f;  // metres
    float _deathCamShakeInvensity = 0.0f;
    float _deathCamShakeDuration = 0.0f;  // seconds
    float _deathCamLookDuration = 0.0f;   // seconds
    float _soundVolumeDecay = 0.0f;       // per second
    Engine::AnimationCurve _motionBlurCurve;
    Engine::Ref<Engine::Transform> _baseCamera;

    // run time
    bool _setUp = false;
    Engine::Ref<Engine::AudioSource> _bulletSound;
    std::vector<Engine::Ref<Engine::Camera>> _cameras;
    Engine::Ref<Engine::Transform> _bullet;
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _hitPoint;
    Engine::Vector3 _lastHitWorld;  // where the hit point was last seen
    float _lastTime = 0.0f;         // real seconds
    bool _running = false;
    bool _death = false;
    Engine::Vector3 _velocity;
    Engine::Vector3 _camPosition;
    Engine::Vector3 _startPosition;
    Engine::Ref<Engine::Transform> _startTransform;
    Engine::Vector3 _camOffset;
    Engine::Vector3 _camOffsetVelocity;
    float _distance = 0.0f;
    float _normalPosition = 0.0f;
    float _camStartFOV = 60.0f;
    float _deathLookTime = 0.0f;
    float _bulletCurrentSpeed = 0.0f;
    Engine::Quaternion _deathLookTarget = Engine::Quaternion::identity();
    float _deathCurrentTime = 0.0f;
    Engine::Ref<RadialBlur> _radialBlur;
    bool _isHitable = false;
    Engine::Vector3 _bulletVelocity;
};
