#pragma once
// Player::CharacterShooter: the player's shooter on the object tagged "Player". It installs the
// mission's weapon model, turns the HUD's fire and reload input into hitscan shots through the scope
// reticle (cool-down, clip, reload), hands the hit list to the weapon behaviour for damage, raises the
// shot events, and plays the delayed consequences of a shot (visual bullet, hit reactions, shot noise)
// after `_killDelay` seconds per unit of distance. It also answers the per-frame aim probe.
//
// Choices: a fire request while no weapon behaviour is installed does nothing (a model without
// `Player.Weapon` leaves the behaviour empty although the clip is filled). The property that the design
// names `CameraMovement` is `AimCamera()` here, so the type name stays usable inside the class.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/ray.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/pool/simple_engine_object_pool.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/fake_bullet.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/weapon.hpp"
#include "game/player/weapon_bob.hpp"

namespace WeaponDatas {
class WeaponData;
class IParams;
}  // namespace WeaponDatas

namespace Player {

namespace Powerup {
class PowerupControl;
}


class CharacterShooter : public Engine::Behaviour {
public:
    using HitInfo = Player::Weapon::HitInfo;

    Engine::Event<int32_t> CurrentAmmoChanged;
    Engine::Event<Engine::Vector3> ShotMiss;
    Engine::Event<const std::vector<HitInfo>&> ShotHit;
    Engine::Event<> StartReloading;
    Engine::Event<> EndReloading;
    Engine::Event<> Shot;

    // Fire button pressed and released.
    virtual void ShootDown();
    virtual void ShootUp();
    virtual void Shoot();
    virtual Engine::IEnumerator PerformShoot();
    // The reticle ray tested by the weapon behaviour, spread included; no damage, no events.
    std::vector<HitInfo> ShootTest();
    void OnHUDReloadPressed();
    void OnWeaponChanged(WeaponDatas::WeaponData* oldWeaponData, WeaponDatas::WeaponData* newWeaponData);
    void HandleEvent(const EventManager::Event& evt);
    // The aim probe: a live person or intact hittable under the reticle, computed once per frame.
    std::optional<HitInfo> CheckHitTarget();
    void ShowKillCam(Engine::Transform* target);
    void KillCamHit();
    void ShowFeedbacks(bool hasWantedPerson);
    void ChangeWeaponBehavior();

    // The aim camera: the authored one, else the first below the shooter's object.
    Player::CameraMovement* AimCamera() const;
    Kestrova::UI::Game::CrossHair::UISightControl* SightControl() const;
    // The ray a shot fired now would take: the screen centre plus the reticle's offset, through the scope.
    Engine::Ray GetShootRay() const;
    // The power-up controller on the shooter's object or below it; absent without one.
    Powerup::PowerupControl* PowerupControl() const;
    bool NormalizeHitPoints() const { return _normalizeHitPoints; }
    void SetNormalizeHitPoints(bool value) { _normalizeHitPoints = value; }
    bool PrioritizeTargets() const { return _prioritizeTargets; }
    void SetPrioritizeTargets(bool value) { _prioritizeTargets = value; }
    // The active weapon behaviour; a disabled one is first replaced by the model's first enabled one.
    Player::Weapon* Weapon();
    bool IsReloading() const { return _reloading; }
    bool ShowWeapon() const;
    void SetShowWeapon(bool show);
    const std::vector<HitInfo>& LastHits() const { return _hits; }
    // Seconds: `_killDelay` x the weapon's multiplier x the distance to the first hit of the last shot.
    float KillDelay() const;
    const Engine::Ray& OffsetRay() const { return _offsetRay; }
    int32_t CurrentAmmo() const { return _currentAmmo; }
    void SetCurrentAmmo(int32_t ammo);
    Engine::Animator* WeaponAnimation() const { return _weaponAnimation.get(); }
    Engine::GameObject* WeaponBobObject() const;
    SimpleEngineObjectPool* ShellPool();
    float CoolDownTime() const { return _coolDownTime; }
    WeaponDatas::WeaponData* InstalledWeaponData() const { return _weaponData.get(); }

    static void Reflect(auto& t) {
        t.Field("_camera", &CharacterShooter::_camera)
            .Field("_cameraMovement", &CharacterShooter::_camera)
            .Field("_weaponBob", &CharacterShooter::_weaponBob)
            .Field("_distanceMask", &CharacterShooter::_distanceMask)
            .Field("_shootMask", &CharacterShooter::_shootMask)
            .Field("_shootDuration", &CharacterShooter::_shootDuration)
            .Field("_scopeCamera", &CharacterShooter::_scopeCamera)
            .Field("_bulletTrail", &CharacterShooter::_bulletTrail)
            .Field("_killDelay", &CharacterShooter::_killDelay)
            .Field("_crossHairCam", &CharacterShooter::_crossHairCam)
            .Method("ShootDown", &CharacterShooter::ShootDown)
            .Method("ShootUp", &CharacterShooter::ShootUp)
            .Method("OnHUDReloadPressed", &CharacterShooter::OnHUDReloadPressed);
    }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    Engine::IEnumerator StartUp();
    Engine::IEnumerator SetPlayerWeapon(Engine::Ref<WeaponDatas::WeaponData> weaponData);
    Engine::IEnumerator ChangePlayerWeapon(Engine::Ref<WeaponDatas::WeaponData> weaponData);
    Engine::IEnumerator Reloading();
    Engine::IEnumerator WeaponReloadFeedback(float waitTime);
    Engine::IEnumerator AllHitsFeedback(std::vector<HitInfo> hits, bool hasWantedPerson);
    Engine::IEnumerator ShotFeedback(std::vector<HitInfo> hits, int shotIndex, bool hasWantedPerson);
    Engine::IEnumerator ReturnShell(Engine::Ref<Engine::GameObject> shell);
    void TestFakeShoot(const Engine::Ray& ray);
    void PrioritizeTargetsList();
    void NormalizeHitPointsList();
    void ShowFeedback(bool hasWantedPerson);
    void StartFeedbacks(bool hasWantedPerson, int threshold);
    void ReactToHits(const std::vector<HitInfo>& hits) const;
    void NotifyShot() const;
    void ComputeDistance();
    void EjectShell();
    void CoolDown();

    Engine::Ref<Player::CameraMovement> _camera;
    Engine::Ref<Player::WeaponBob> _weaponBob;
    Engine::LayerMaskField _distanceMask;
    Engine::LayerMaskField _shootMask;
    float _shootDuration = 0.7f;
    Engine::Ref<Engine::Camera> _scopeCamera;
    Engine::Ref<FakeBullet> _bulletTrail;
    float _killDelay = 0.0f;
    Engine::Ref<Engine::Camera> _crossHairCam;

    Engine::Ref<WeaponDatas::WeaponData> _weaponData;
    Engine::Ref<Engine::Animator> _weaponAnimation;
    float _coolDownTime = 0.0f;
    Engine::Ref<Player::Weapon> _weapon;
    int32_t _currentAmmo = 0;
    bool _autoFiring = false;
    bool _normalizeHitPoints = false;
    bool _prioritizeTargets = false;
    bool _reloading = false;
    bool _instaReloadWadTriggered = false;
    std::optional<HitInfo> _checkHitOutput;
    bool _checkHitComputed = false;
    std::vector<HitInfo> _hits;
    Engine::Ray _offsetRay;
    Engine::Ref<SimpleEngineObjectPool> _shellPool;
    Engine::Ref<Engine::GameObject> _weaponModel;
    float _lastCoolDownRealTime = 0.0f;
    bool _coolDownStarted = false;
    Engine::Connection _weaponChanged, _busConnection, _reloadPressed, _killCamFinished;
};

}  // namespace Player
