#pragma once
// Player::Weapon: the weapon behaviour on every in-level weapon model. It knows the model's attachment
// points and mounts the part models its upgrades select, and does the weapon side of a shot: spread, the
// ray test that turns a shot into an ordered hit list, damage by body part, spread build-up and
// recovery, the recoil shake and the muzzle flash. The cone-shot variant is `Player::WeaponSpread`.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/mission/fake_bullet.hpp"
#include "game/mission/hitable.hpp"

namespace Person {
class Person;
}
namespace WeaponDatas {
class WeaponData;
}

namespace Player {

class CameraMovement;

class Weapon : public Engine::Behaviour {
public:
    struct HitInfo {
        Engine::Ref<::Hitable> Hitable;
        Engine::Ref<::Person::Person> Person;
        Engine::Vector3 Point;
        Engine::Vector3 Normal;
        Engine::Ref<Engine::Collider> Collider;
        Engine::Vector3 LocalPoint;
        float Angle = 0.0f;  // degrees from the shot axis (cone shots)
        bool Killed = false;
        FakeBullet::HitType HitType = FakeBullet::HitType::None;
        Engine::Vector3 direction;

        // The hit point on the collider as it stands now (the target may have moved since).
        Engine::Vector3 InstantPoint() const;
    };

    // The reach of a shot, in units.
    static constexpr float TestDistance = 6000.0f;

    virtual bool CustomShootFeedback() const { return false; }
    virtual float KillDelaymultipier() const { return 1.0f; }
    virtual void CustomShoot(Engine::Ray /*direction*/) {}
    // The hit list of a shot along `shootRay` (spread included); never empty.
    virtual std::vector<HitInfo> ShootTest(Engine::Ray shootRay, int shootMask);
    // Deals the damage of every entry now; entries whose person died get `Killed`.
    virtual void PerformDamages(std::vector<HitInfo>& hitInfos);
    // Called halfway through a reload; a hook.
    virtual void ReloadFinish() {}

    WeaponDatas::WeaponData* Data() const { return _data.get(); }
    // Stores the definition and, unless the level hides attachments, mounts its part models.
    void SetData(WeaponDatas::WeaponData* data);
    void SetParts(Engine::GameObject* scopePrefab, Engine::GameObject* muzzlePrefab, Engine::GameObject* clipPrefab);

    Engine::Vector3 GetSpreadDirection(const Engine::Ray& shootRay) const;
    static HitInfo ComputeHit(::Person::Person* person, ::Hitable* hitable, const Engine::RaycastHit& hit,
                              Engine::Vector3 direction, bool miss);
    static bool CheckDuplicatedHit(const std::vector<HitInfo>& hitList, const ::Person::Person* person);
    double WeaponDamage(bool headshot) const;

    void IncreaseSpread();
    void RecoverSpread();
    void CameraSpread(CameraMovement* cameraMovement);
    float SpreadAmount() const { return _spreadAmount; }

    void FireFeedback();
    Engine::IEnumerator FireKillCam();
    void Clone(const Weapon& origin);

    Engine::Transform* Muzzle() const { return _muzzleTraget.get(); }
    Engine::Transform* Scope() const { return _scopeTarget.get(); }
    Engine::GameObject* KillCamBullet() const { return _killCamBullet.get(); }
    float BarrelOffset() const { return _barrelOffset; }
    const std::vector<Framework::AudioClipInfo>& ShootingSounds() const { return _shootingSounds; }
    const std::vector<Framework::AudioClipInfo>& SilencedShootingSounds() const { return _silencedShootingSounds; }
    const std::vector<Framework::AudioClipInfo>& ReloadingSounds() const { return _reloadingSounds; }
    Engine::Transform* ShellSlot() const { return _shellSlot.get(); }
    Engine::GameObject* ShellPrefab() const { return _shellObject.get(); }
    Engine::Vector3 ShellForce() const;
    float ShellEjectSpin() const { return _shellEjectSpin; }
    float ShellEjectDelay() const { return _shellEjectDelay; }
    Engine::Vector3 ShellScale() const { return _shellScale; }
    Engine::Vector3 ReloadingPos() const { return _reloadingPosition; }
    Engine::Vector3 ReloadingRot() const { return _reloadingRotation; }
    Engine::GameObject* MountedScope() const { return _scope.get(); }
    Engine::GameObject* MountedMuzzle() const { return _muzzle.get(); }
    Engine::GameObject* MountedClip() const { return _clip.get(); }

    static void Reflect(auto& t) {
        t.Field("_muzzleTraget", &Weapon::_muzzleTraget)
            .Field("_muzzleEffect", &Weapon::_muzzleEffect)
            .Field("_muzzleSlot", &Weapon::_muzzleSlot)
            .Field("_scopeSlot", &Weapon::_scopeSlot)
            .Field("_clipSlot", &Weapon::_clipSlot)
            .Field("_muzzleFireFx", &Weapon::_muzzleFireFx)
            .Field("_fireDuration", &Weapon::_fireDuration)
            .Field("_killCamBullet", &Weapon::_killCamBullet)
            .Field("_barrelOffset", &Weapon::_barrelOffset)
            .Field("_shootingSounds", &Weapon::_shootingSounds)
            .Field("_silencedShootingSounds", &Weapon::_silencedShootingSounds)
            .Field("_reloadingSounds", &Weapon::_reloadingSounds)
            .Field("_shellSlot", &Weapon::_shellSlot)
            .Field("_shellObject", &Weapon::_shellObject)
            .Field("_shellEjectVelocity", &Weapon::_shellEjectVelocity)
            .Field("_shellEjectDelay", &Weapon::_shellEjectDelay)
            .Field("_shellEjectSpin", &Weapon::_shellEjectSpin)
            .Field("_shellScale", &Weapon::_shellScale)
            .Field("_reloadingPosition", &Weapon::_reloadingPosition)
            .Field("_reloadingRotation", &Weapon::_reloadingRotation)
            .Field("_scopeTarget", &Weapon::_scopeTarget);
    }

protected:
    // The object a ray hit stands for: the rigid body's when the collider has one.
    static Engine::GameObject* HitObject(const Engine::RaycastHit& hit);
    // The flash routine of a shot and of the kill-camera shot.
    Engine::IEnumerator FireInternal();

    Engine::Ref<Engine::Transform> _muzzleTraget;
    Engine::Ref<Engine::Transform> _muzzleEffect;
    Engine::Ref<Engine::Transform> _muzzleSlot, _scopeSlot, _clipSlot;
    Engine::Ref<Engine::GameObject> _muzzleFireFx;
    float _fireDuration = 0.0f;
    Engine::Ref<Engine::GameObject> _killCamBullet;
    float _barrelOffset = 0.4f;
    std::vector<Framework::AudioClipInfo> _shootingSounds, _silencedShootingSounds, _reloadingSounds;
    Engine::Ref<Engine::Transform> _shellSlot;
    Engine::Ref<Engine::GameObject> _shellObject;
    float _shellEjectVelocity = 0.2f;
    float _shellEjectDelay = 0.0f;
    float _shellEjectSpin = 0.0f;
    Engine::Vector3 _shellScale;
    Engine::Vector3 _reloadingPosition{0.0091f, -0.035f, -0.13f};
    Engine::Vector3 _reloadingRotation{10.0f, -34.0f, 35.0f};
    Engine::Ref<Engine::GameObject> _scope, _muzzle, _clip;
    Engine::Ref<Engine::Transform> _scopeTarget;
    Engine::Ref<WeaponDatas::WeaponData> _data;
    Engine::Ref<Engine::GameObject> _muzzleFire;
    float _spreadAmount = 0.0f;
};

}  // namespace Player
