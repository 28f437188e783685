/*
 * Flies a reusable projectile and reports what it strikes. The first Update turns the distance of
 * a single ray hit into the remaining flight time; later ones move it, test the player's distance
 * and count down to End, which passes on the hit and gives the object back. PoolReset clears the
 * per-flight flags so that the next flight probes anew.
 */
#include "game/npc/weapons/bullet.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/pool/simple_engine_object_pool.hpp"
#include "game/mission/bullet_hiter.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/character_shooter.hpp"

void Bullet::Awake() {
    if (!_trail) _trail = GetComponent<Engine::TrailRenderer>();
    _audioSource = GetComponent<Engine::AudioSource>();
}

void Bullet::OnEnable() {
    _timer = _liftTime;
    if (!_trail) return;
    if (_trailDelay > 0.0f)
        StartCoroutine(ShowTrailLater(_trailDelay));
    else
        ShowTrail();
}

void Bullet::ShowTrail() {
    if (!_trail) return;
    // Old points are dropped before the trail shows, so no streak is drawn from an earlier
    // position.
    _trail->Clear();
    _trail->set_enabled(true);
}

Engine::IEnumerator Bullet::ShowTrailLater(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    ShowTrail();
}

void Bullet::Update() {
    if (_destroyed) return;
    Engine::Transform* own = transform();
    // The probe waits for the first Update because the weapon turns the projectile towards its aim
    // only after taking it from the pool.
    if (!_rayed) {
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(own->position(), own->forward(), hit, _speed * _liftTime, _ignoreLayer.value)) {
            _targetDetected = true;
            _targetPostion = hit.point;
            _bulletHit = hit.collider ? hit.collider->GetComponent<BulletHiter>() : nullptr;
            // The timer becomes the time to impact: a hit 20 m away at speed 50 gives 0.4 s. A
            // speed of 0 gives 0 and ends the flight this frame.
            _timer = _speed > 0.0f ? hit.distance / _speed : 0.0f;
        }
        _rayed = true;
    }
    own->set_position(own->position() + own->forward() * (_speed * Engine::Time::deltaTime()));
    LevelController* controller = LevelController::Instance();
    if (Player::CharacterShooter* player = controller ? controller->Player() : nullptr) {
        const float distance = Engine::Vector3::Distance(own->position(), player->transform()->position());
        if (!_hittedPlayer && distance < 1.0f) {
            EventManager::ThrowEvent(EventManager::EventType::PlayerHited);
            _hittedPlayer = true;
        }
        // The sound needs a `_nearPlayerDistance` above 1, since anything closer than 1 m has
        // already been marked as a hit.
        if (!_nearPlayerSounded && !_hittedPlayer && distance < _nearPlayerDistance) {
            Framework::AudioSourceExtensions::PlayOneShot(_audioSource.get(), &_nearPlayerSounds, 1.0f);
            _nearPlayerSounded = true;
        }
    }
    _timer -= Engine::Time::deltaTime();
    if (_timer <= 0.0f) End();
}

void Bullet::End() {
    // Reported before the object goes back to the pool, while its facing and `_bulletHit` still
    // belong to this flight.
    if (_targetDetected && _bulletHit) _bulletHit->OnHit(transform()->forward(), _targetPostion);
    _destroyed = true;
    LevelController* controller = LevelController::Instance();
    if (SimpleEngineObjectPool* pool = controller ? controller->BulletPool() : nullptr)
        pool->DestoryImmediate(gameObject(), false);
    else
        gameObject()->SetActive(false);
}

void Bullet::PoolReset(Engine::GameObject*) {
    if (_trail) {
        _trail->set_enabled(false);
        _trail->Clear();
    }
    _rayed = false;
    _destroyed = false;
    _targetDetected = false;
    _bulletHit = nullptr;
    _nearPlayerSounded = false;
    _hittedPlayer = false;
}
