/*
 * Runs a countdown that starts with a matching bus event and makes one spawn attempt each time it
 * runs out. Start draws the total and subscribes to the bus, Enable collects the areas and
 * subscribes to the level's target events, and Update drives Spawn. `_spawnLeft` falls as objects
 * are made, while `_spawnedCount` and `_totalCount` fall as targets are eliminated or removed,
 * which frees room under the limit. `_running` stops the countdown only; the level's events are
 * still counted afterwards.
 */
#include "game/mission/spawn/timed_spawner.hpp"

#include <string>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/util/logger_util.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/random/random_level_controller.hpp"
#include "game/mission/spawn/target_generator.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"

void TimedSpawnerBase::Start() {
    _bus = EventManager::Instance();
    if (EventManager* bus = _bus.get())
        _busSubscription = bus->NotifyEvent.Add([this](const EventManager::Event& ev) { HandleNotifyEvent(ev); });
    const int total = _spawnTotal.RandomInt();
    _spawnLeft = total;
    _totalCount = total;
}

void TimedSpawnerBase::OnDestroy() {
    // The handler captures `this`, so it must not outlive the component. The bus is held by
    // reference because it may be gone first.
    if (EventManager* bus = _bus.get(); bus && _busSubscription) bus->NotifyEvent.Remove(_busSubscription);
    _busSubscription = 0;
}

void TimedSpawnerBase::OnEnable() {
    // Before the trigger there is nothing to resume; Enable makes the first subscription itself.
    if (_enabledOnce) ListenToTheLevel();
}

void TimedSpawnerBase::OnDisable() {
    // Empty connections replace the two level subscriptions, so targets lost while the spawner is
    // off are not counted. The bus subscription stays.
    _eliminated = {};
    _removed = {};
}

void TimedSpawnerBase::HandleNotifyEvent(const EventManager::Event& ev) {
    // Needed because the bus subscription lasts until OnDestroy and events also arrive while the
    // spawner is switched off.
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    for (const EventManager::Event& pattern : _triggerEvents) {
        if (!pattern.VerifyTo(ev)) continue;
        if (!_enabledOnce) Enable();
        break;
    }
    // Checked after the triggers, so an event that is both trigger and stop leaves the spawner
    // stopped. `_enabledOnce` stays set, so no later trigger starts it again.
    if (ev.eventType == EventManager::EventType::FailMission || ev.eventType == EventManager::EventType::KillCamEnded)
        _running = false;
}

void TimedSpawnerBase::Enable() {
    _enabledOnce = true;
    _running = true;
    _currentInterval = _startDelay.RandomValue();
    // The areas are collected once here; one added later is not used.
    _targetGenerateorPaths.clear();
    for (TargetGenerator* area : GetComponentsInChildren<TargetGenerator>()) _targetGenerateorPaths.emplace_back(area);
    if (_targetGenerateorPaths.empty() && !_spawnPositionOverride)
        HVFramework::Util::Utils::LogError(gameObject(), "TimedSpawner has no spawn area and no spawn position override", this);
    if (_showCountOnHUD) {
        if (LevelController* controller = LevelController::Instance(); controller && controller->HUD()) {
            controller->HUD()->SetShowOnScreenInfo1(true);
            controller->HUD()->SetOnScreenInfoCaption(_hudCaptionKey);
        }
        // Spawning has not begun, so this equals `_totalCount`, which the later updates show.
        ShowCount(_spawnLeft);
    }
    ListenToTheLevel();
}

void TimedSpawnerBase::ListenToTheLevel() {
    LevelController* controller = LevelController::Instance();
    if (!controller) return;
    _eliminated = controller->TargetEliminated.Subscribe([this](Engine::GameObject* target, int left) { ElementDestroyed(target, left); });
    _removed = controller->TargetRemoved.Subscribe([this](Engine::GameObject* target, int left) { ElementRemoved(target, left); });
}

void TimedSpawnerBase::Update() {
    if (!_running) return;
    if (_currentInterval <= 0.0f) {
        // Adding rather than assigning keeps the overshoot: a timer at -0.01 with a drawn interval
        // of 2 becomes 1.99. It is done before Spawn, so an attempt that makes nothing still costs
        // an interval.
        _currentInterval += _spawnInterval.RandomValue();
        Spawn();
    } else {
        _currentInterval -= Engine::Time::deltaTime();
    }
}

void TimedSpawnerBase::Spawn() {
    if (_spawnedCount >= _spawnedLimit) return;
    const bool hasOverride = static_cast<bool>(_spawnPositionOverride);
    // Enable has already said so; without anywhere to put it nothing spawns.
    if (_targetGenerateorPaths.empty() && !hasOverride) return;
    Framework::IRandom* mission = RandomMission::RandomLevelController::Random();
    Framework::IRandom& random = mission ? *mission : Framework::RandomGenerator::Engine();
    // Drawn before the template is looked up, so an attempt that finds no template has already
    // taken its area draw. The template draw uses the engine's random and leaves the mission's
    // sequence alone.
    const int area = random.Range(0, static_cast<int>(_targetGenerateorPaths.size()));
    Engine::GameObject* prefab = GetSpawnPrefab();
    if (!prefab) return;
    Engine::Vector3 point;
    if (hasOverride) {
        point = _spawnPositionOverride->position();
    } else {
        TargetGenerator* generator = _targetGenerateorPaths[static_cast<size_t>(area)].get();
        // An area destroyed since Enable offers no point; the attempt is spent.
        if (!generator) return;
        point = generator->RandomSpawnPoint();
    }
    if (_spawnOnGround) point = ProjectToGround(point);
    Engine::GameObject* spawned = Engine::Instantiate(prefab, point, transform()->rotation());
    // Uses the count before it is raised: the first object of a template "Guard" is "Guard0". As
    // the count falls with eliminations, names can repeat and do not identify an object.
    spawned->set_name(prefab->name() + std::to_string(_spawnedCount));
    ++_spawnedCount;
    --_spawnLeft;
    // The elements are shared by all spawns, so the target must be set again before each run.
    for (Mission::ActionElement& element : _onSpawnAction.actions) element.Target = spawned;
    _onSpawnAction.PerformAction(nullptr);
    ObjectSpawned.Invoke(spawned);
    // Comes after the last object's own actions and event, so listeners hear of that object before
    // they hear that spawning has ended.
    if (_spawnLeft <= 0) {
        _running = false;
        SpawnEnded.Invoke();
        _onSpawnEnded.PerformAction(gameObject());
    }
}

Engine::GameObject* TimedSpawnerBase::GetSpawnPrefab() {
    if (_spawnsList.empty()) {
        HVFramework::Util::LoggerUtil::LogError("TimedSpawner miss prefab list");
        return nullptr;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(_spawnsList.size()));
    const std::string& name = _spawnsList[static_cast<size_t>(index)];
    // Creates an empty entry on first access. A failed load leaves it empty, so the next draw of
    // this index tries again.
    Engine::Ref<Engine::GameObject>& cached = spawnsList[index];
    if (!cached && !name.empty()) {
        if (::Bundles* bundles = App::Bundles()) cached = bundles->LoadAsset<Engine::GameObject>(name);
    }
    return cached.get();
}

Engine::Vector3 TimedSpawnerBase::ProjectToGround(Engine::Vector3 point) {
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(point, Engine::Vector3::down(), hit, 500.0f)) return hit.point;
    return point;
}

void TimedSpawnerBase::ElementDestroyed(Engine::GameObject* target, int) {
    --_spawnedCount;
    --_totalCount;
    _destroyed.emplace_back(target);
    // With a limit of 2, the third body makes the size 3 and the first one is taken out.
    // Elimination order decides, since new bodies join at the end.
    if (static_cast<int>(_destroyed.size()) > _destroyedLimit) {
        Engine::Ref<Engine::GameObject> oldest = _destroyed.front();
        _destroyed.erase(_destroyed.begin());
        StartCoroutine(DestroyTarget(oldest));
    }
    CountGone();
}

void TimedSpawnerBase::ElementRemoved(Engine::GameObject* target, int) {
    --_spawnedCount;
    --_totalCount;
    // A removed target leaves no body to keep, so it skips the queue and its limit.
    StartCoroutine(DestroyTarget(target));
    CountGone();
}

void TimedSpawnerBase::CountGone() {
    // Tests for exactly 0 after the decrement, so both callers must lower `_totalCount` first.
    if (_totalCount == 0) _onAllDestroyed.PerformAction(gameObject());
    if (_showCountOnHUD) ShowCount(_totalCount);
}

void TimedSpawnerBase::ShowCount(int count) const {
    LevelController* controller = LevelController::Instance();
    if (controller && controller->HUD()) controller->HUD()->SetOnScreenInfoCotent(std::to_string(count));
}

Engine::IEnumerator TimedSpawnerBase::DestroyTarget(Engine::Ref<Engine::GameObject> target) {
    // The target is held by reference since something else may destroy it during these frames.
    for (int i = 0; i < 3; ++i) co_await Engine::WaitForEndOfFrame{};
    LevelController* controller = LevelController::Instance();
    // The kill camera is tested once and not waited for. The body has already left the queue, so
    // this spawner does not try to destroy it again.
    if (controller && controller->State() == LevelController::LevelState::KillCam) co_return;
    if (!target) co_return;
    const LevelData* level = LevelController::Data();
    Engine::Destroy(target.get(), level && level->IsTournament() ? 3.0f : 0.0f);
}
