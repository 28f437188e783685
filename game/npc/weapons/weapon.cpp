/*
 * Turns fire requests into timed shots and matches the reload animation to the pause between
 * bursts. ShootOnce and KeepShooting only store their request; Update consumes the flag and starts
 * the Shooting coroutine if none runs. That coroutine reads the shared target, mode, duration and
 * burst count as it goes, so a later request steers it. Before each pause it writes the pause
 * length to the animator, where the reload behaviour reads it on entering its state.
 */
#include "game/npc/weapons/weapon.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/animation/animator.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/pool/simple_engine_object_pool.hpp"
#include "framework/util/utils_random.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/weapons/kestrova_laser.hpp"

namespace Person {

int Weapon::DrawBurst(const HVFramework::Util::Utils::Range& size, int whenZero) {
    // A zero range means no burst limit was set; the callers pass a count so large that the burst
    // practically never ends. Fractions are cut off, so 3.9 gives 3 shots.
    if (size.IsZero()) return whenZero;
    return static_cast<int>(size.RandomValue());
}

void Weapon::Start() {
    ShowFlash(false);
    _currentShotSound = _shotSound.empty() ? Framework::AudioClipInfo{} : HVFramework::Util::Utils::Sample(_shotSound);
    _currentShootRate = _shootRate.RandomValue();
}

void Weapon::Update() {
    if (!_shoot) return;
    // Consumed even while a task runs, since that task picks up the new request from the shared
    // fields.
    _shoot = false;
    if (!_shooting) StartCoroutine(Shooting());
}

// If the mark survived the object being switched off, Update would start no new task after it is
// switched on again.
void Weapon::OnDisable() { _shooting = false; }

void Weapon::ShootOnce(Engine::Vector3 target, float duration) {
    _target = target;
    _repeat = false;
    _duration = duration;
    _shoot = true;
    _currentBrust = DrawBurst(_burstSize, 100000000);
}

void Weapon::KeepShooting(Engine::Vector3 target, float killDelay) {
    _target = target;
    if (_kestrova) {
        if (auto* laser = GetComponent<KestrovaLaser>()) laser->SnipeTarget(target, killDelay);
        return;
    }
    _shoot = true;
    _repeat = true;
    _currentBrust = DrawBurst(_burstSize, 10000000);
}

void Weapon::StopShooting() {
    _repeat = false;
    ShowFlash(false);
    if (auto* laser = GetComponent<KestrovaLaser>()) laser->StopSnipe();
    // With repeat off and a duration of 0, the running task passes its end test as soon as its
    // current wait is over, without firing another shot.
    _duration = 0.0f;
}

Engine::AudioSource* Weapon::Source() { return GetComponent<Engine::AudioSource>(); }

void Weapon::HitShot() {
    Engine::AudioSource* source = Source();
    if (!source) return;
    // The killing shot sounds lower and carries far; the settings stay for the later shots.
    source->pitch = 0.7f;
    source->minDistance = 500.0f;
    Framework::AudioSourceExtensions::PlayOneShot(source, &_currentShotSound);
}

void Weapon::ShowFlash(bool show) { HVFramework::Util::Utils::SetActiveFast(_shootFX.get(), show); }

Engine::IEnumerator Weapon::Shooting() {
    _shooting = true;
    const float start = Engine::Time::time();
    while (true) {
        ShowFlash(true);
        if (!_projectile) {
            ShowFlash(false);
            break;
        }
        FireProjectile();
        --_currentBrust;
        // The shot just fired is already counted off, so a burst of 3 has two waits at the shot
        // rate and then the reload pause. Even a burst count of 0 fires one shot.
        if (_currentBrust > 0) {
            if (_currentShootRate > 0.0f) {
                co_await Engine::WaitForSeconds{1.0f / _currentShootRate};
            } else {
                if (!_rateReported)
                    Engine::Debug::LogError("Weapon " + gameObject()->name() +
                                                " has a shot rate of 0 or less; its shots follow one frame apart",
                                            this);
                _rateReported = true;
                // Without this wait the rest of the burst would be fired within a single frame.
                co_await Engine::NextFrame{};
            }
        } else {
            const float pause = _burstInterval.RandomValue();
            if (auto* animator = GetComponentInParent<Engine::Animator>()) {
                // Set before the trigger, so the reload state finds this pause's length when it is
                // entered.
                animator->SetFloat("ReloadDuration", pause);
                animator->SetTrigger("ReloadBullet");
            }
            ShowFlash(false);
            co_await Engine::WaitForSeconds{pause};
            _currentBrust = static_cast<int>(_burstSize.RandomValue());
        }
        // Tested after the wait, so at least one shot is fired. With a duration of 1 s and 2 shots
        // per second in a long burst, shots fall at 0 and 0.5 s and the task ends at about 1 s.
        if (!_repeat && Engine::Time::time() - start >= _duration) {
            ShowFlash(false);
            break;
        }
    }
    _shooting = false;
}

void Weapon::FireProjectile() {
    LevelController* controller = LevelController::Instance();
    SimpleEngineObjectPool* pool = controller ? controller->BulletPool() : nullptr;
    Engine::Transform* muzzle = _muzzle ? _muzzle.get() : transform();
    if (pool) {
        auto* copy = dynamic_cast<Engine::GameObject*>(
            pool->Instantiate(_projectile.get(), muzzle->position(), muzzle->rotation()));
        if (copy) {
            const float distance = Engine::Vector3::Distance(muzzle->position(), _target);
            // The spread grows with distance: at 20 m an inaccuracy of 0.05 shifts the aim by up
            // to 1 m.
            const Engine::Vector3 aim = _target + Engine::Random::insideUnitSphere() * distance * _shootInaccuracy;
            const Engine::Vector3 facing = aim - muzzle->position();
            // An aim point on the muzzle gives no direction, so the projectile keeps the muzzle's
            // rotation.
            if (facing.sqrMagnitude() > 0.0f) copy->transform()->set_rotation(Engine::Quaternion::LookRotation(facing));
        }
    }
    Framework::AudioSourceExtensions::PlayOneShot(Source(), &_currentShotSound);
}

// ---- reload states ----

void PersonRifleReloadBehaviour::Start() {
    _animator = GetComponentInChildren<Engine::Animator>();
    if (!_animator) return;
    _entered = _animator->stateEntered.Subscribe([this](const std::string& name) {
        if (name == _state && _animator) OnStateEnter(*_animator, _animator->GetCurrentAnimatorStateInfo());
    });
    _exited = _animator->stateExited.Subscribe([this](const std::string& name) {
        if (name == _state && _animator) OnStateExit(*_animator, _animator->GetCurrentAnimatorStateInfo());
    });
}

void PersonRifleReloadBehaviour::OnDestroy() {
    // The handlers capture this object, so they must not outlive it on the animator's events.
    _entered.Disconnect();
    _exited.Disconnect();
}

void PersonRifleReloadBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    if (!_stretches) return;
    const float duration = animator.GetFloat("ReloadDuration");
    // A 3 s clip in a 1.5 s pause plays at speed 2. If either length is 0 the speed is left alone.
    if (duration > 0.0f && state.length > 0.0f) animator.set_speed(state.length / duration);
}

void PersonRifleReloadBehaviour::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&) {
    animator.set_speed(1.0f);
}

}  // namespace Person
