#pragma once
// Person::Weapon: the gun in an armed person's hand. The attacker tells it where to fire and for how
// long; it turns that into visible fire: projectiles from the level's bullet pool flown from the muzzle,
// a muzzle flash shown while a burst fires, a shot sound, and bursts separated by reload pauses that the
// person's animator plays at a matching speed ("ReloadDuration", "ReloadBullet"). A marksman's weapon
// (`_kestrova`) answers continuous fire by creeping its laser sight onto the target instead.
//
// Choices: one shooting task at a time. A request while the task runs updates the target, the mode, the
// duration and the burst and starts no second task; `_shooting` marks the running task from its start to
// its end (or until the object is switched off). A shot rate of 0 or less is reported once, naming the
// weapon, and the shots of a burst then follow one frame apart.
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/util/range.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Person {

class Weapon : public Engine::Behaviour {
public:
    // Single-shot mode: fires at `target` for `duration` seconds from the task's start.
    virtual void ShootOnce(Engine::Vector3 target, float duration);
    // Continuous fire in bursts until StopShooting; a marksman's weapon only aims its laser.
    virtual void KeepShooting(Engine::Vector3 target, float killDelay);
    // Ends the fire: the running task stops at its next step.
    virtual void StopShooting();
    // The killing shot at the player: a lower, far-reaching shot sound.
    virtual void HitShot();

    bool IsShooting() const { return _shooting; }
    Engine::Vector3 Target() const { return _target; }
    float CurrentShootRate() const { return _currentShootRate; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("_muzzle", &Weapon::_muzzle)
            .Field("_projectile", &Weapon::_projectile)
            .Field("_shootRate", &Weapon::_shootRate)
            .Field("_burstSize", &Weapon::_burstSize)
            .Field("_burstInterval", &Weapon::_burstInterval)
            .Field("_shootFX", &Weapon::_shootFX)
            .Field("_shootInaccuracy", &Weapon::_shootInaccuracy)
            .Field("_shotSound", &Weapon::_shotSound)
            .Field("_kestrova", &Weapon::_kestrova)
            .Method("StopShooting", &Weapon::StopShooting)
            .Method("HitShot", &Weapon::HitShot);
    }

protected:
    Engine::Ref<Engine::Transform> _muzzle;
    Engine::Ref<Engine::GameObject> _projectile;
    HVFramework::Util::Utils::Range _shootRate;
    HVFramework::Util::Utils::Range _burstSize;
    HVFramework::Util::Utils::Range _burstInterval;
    Engine::Ref<Engine::GameObject> _shootFX;
    float _shootInaccuracy = 0.0f;
    std::vector<Framework::AudioClipInfo> _shotSound;
    bool _kestrova = false;
    Engine::Vector3 _target;
    bool _shoot = false;
    bool _repeat = false;
    float _duration = 0.0f;
    int _currentBrust = 0;
    Framework::AudioClipInfo _currentShotSound;
    float _currentShootRate = 0.0f;
    bool _shooting = false;

private:
    Engine::IEnumerator Shooting();
    void FireProjectile();
    void ShowFlash(bool show);
    Engine::AudioSource* Source();
    static int DrawBurst(const HVFramework::Util::Utils::Range& size, int whenZero);

    bool _rateReported = false;
};

// Animator state behaviours of the reload states: the person's reload lasts the weapon's pause, and the
// animator's speed returns to 1 when the state ends. Each watches the state named `_state` on the first
// animator of its object or below.
class PersonRifleReloadBehaviour : public Engine::Behaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);
    void Start() override;
    void OnDestroy() override;
    static void Reflect(auto& t) { t.Field("_state", &PersonRifleReloadBehaviour::_state); }

protected:
    std::string _state;
    bool _stretches = true;

private:
    Engine::Connection _entered, _exited;
    Engine::Ref<Engine::Animator> _animator;
};

class WeaponReloadBehaviour final : public PersonRifleReloadBehaviour {
public:
    WeaponReloadBehaviour() { _stretches = false; }
};

}  // namespace Person
