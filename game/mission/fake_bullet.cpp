/*
 * Plays each shot as a model moving in a straight line, one step per frame. Shoot queues a record
 * whose speed is already converted to progress, Update advances the queue, and Arrive raises the
 * event and leaves the marks. The templates are looked up once in Awake, so before that only a
 * shot with a custom bullet can be queued.
 */
#include "game/mission/fake_bullet.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"

namespace {
// A template whose bundle is not loaded now stays empty for the scene.
Engine::Ref<Engine::GameObject> LoadTemplate(const std::string& name) {
    ::Bundles* bundles = App::Bundles();
    if (name.empty() || !bundles) return nullptr;
    return bundles->LoadAsset<Engine::GameObject>(name);
}
}  // namespace

void FakeBullet::Awake() {
    _bulletHole = LoadTemplate(_bulletHolePath);
    _bulletPrefab = LoadTemplate(_bulletPrefPath);
    _hitFX = LoadTemplate(_hitFXPath);
}

void FakeBullet::Shoot(Engine::Vector3 target, Engine::Vector3 hitNormal, bool aiming, HitType hitType,
                       Engine::Transform* hitObject, Engine::GameObject* customBullet) {
    Engine::Transform* origin = aiming ? _hipOrigin.get() : _scopeOrigin.get();
    Engine::GameObject* prefab = customBullet ? customBullet : _bulletPrefab.get();
    // Without a model or an origin the shot is dropped whole: nothing is queued, so Ended is not
    // raised for it.
    if (!prefab || !origin) return;
    Bullet bullet;
    bullet.bulletInstance = Engine::Instantiate(prefab, origin->position(), origin->rotation());
    bullet.origin = origin->position();
    bullet.target = target;
    // Progress runs from 0 to 1 whatever the length, so the speed is divided by the distance: 1000
    // units per second over 250 units gives 4 per second, an arrival after 0.25 s.
    const float distance = Engine::Vector3::Distance(bullet.origin, target);
    // A target at the origin arrives at once.
    bullet.speed = distance > 0.0f ? _speed / distance : Engine::Mathf::Infinity;
    bullet.normal = hitNormal;
    bullet.targetObject = hitObject;
    bullet.hitType = hitType;
    _runningBullets.push_back(std::move(bullet));
}

void FakeBullet::Update() {
    std::vector<size_t> arrived;
    for (size_t i = 0; i < _runningBullets.size(); ++i) {
        Bullet& bullet = _runningBullets[i];
        if (bullet.delay > 0) {
            --bullet.delay;
            continue;
        }
        bullet.position += bullet.speed * Engine::Time::deltaTime();
        if (Engine::GameObject* model = bullet.bulletInstance.get())
            model->transform()->set_position(
                Engine::Vector3::Lerp(bullet.origin, bullet.target, std::min(bullet.position, 1.0f)));
        if (bullet.position >= 1.0f) arrived.push_back(i);
    }
    if (arrived.empty()) return;
    // Arrivals may start more bullets through the listeners; take the finished ones out first.
    std::vector<Bullet> finished;
    // The indices rise, so erasing from the back keeps the smaller ones valid, and inserting at
    // the front restores firing order: with 1 and 3 arrived, 3 is taken first and finished ends as
    // 1, 3.
    for (auto it = arrived.rbegin(); it != arrived.rend(); ++it) {
        finished.insert(finished.begin(), std::move(_runningBullets[*it]));
        _runningBullets.erase(_runningBullets.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    for (const Bullet& bullet : finished) Arrive(bullet);
}

void FakeBullet::Arrive(const Bullet& bullet) {
    // Listeners hear of the arrival before its marks exist and before the model is destroyed.
    Ended.Invoke();
    if (bullet.hitType == HitType::Concrete && _hitFX) {
        const Engine::Quaternion facing = Engine::Quaternion::LookRotation(bullet.normal);
        Engine::Destroy(Engine::Instantiate(_hitFX.get(), bullet.target, facing), 3.0f);
        if (_bulletHole) {
            Engine::GameObject* hole = Engine::Instantiate(_bulletHole.get(), bullet.target + bullet.normal * _holeOffset, facing,
                                                           bullet.targetObject.get());
            Engine::Destroy(hole, 3.0f);
        }
    }
    if (Engine::GameObject* model = bullet.bulletInstance.get()) Engine::Destroy(model);
}
