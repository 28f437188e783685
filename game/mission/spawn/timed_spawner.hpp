#pragma once
// TimedSpawner: brings targets into a mission over time once one of its trigger events arrives on the
// in-level event bus: one spawn attempt per drawn interval, at a random point of one of its spawn areas
// (the `TargetGenerator`s on its object and active descendants) or at the override's position, until
// the drawn total is spawned. It keeps at most `_spawnedLimit` spawned targets alive, at most
// `_destroyedLimit` eliminated bodies in the scene (the oldest goes three frames later, 3 s more in a
// tournament, never during the kill camera), and can show the remaining count on the HUD's first info
// panel. `TimedSpawner` and `TimedSpawnerT` are the same component under two type names (both built on
// TimedSpawnerBase), kept apart so a lookup of one type never finds the other.
//
// Its counts follow every target of the level, not only its own: an elimination of any target lowers
// `_spawnedCount` and `_totalCount`, so `_totalCount` can go below 0, and `_onAllDestroyed` runs only at
// the elimination or removal that brings it to exactly 0. Spawned objects are named after their
// template and the alive count at the moment they spawn.
//
// Choices: the area draw comes from the random mission's generator, and from the engine's random when
// no random mission runs; a spawner with neither areas nor an override logs one error line when it is
// enabled and spawns nothing; only the first matching trigger enables it (a later match is ignored, so
// it never runs twice nor counts an elimination twice); a spawner switched off and on again after it
// was enabled listens to the level again, since no second trigger would bring it back.
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tasks/task.hpp"
#include <nlohmann/json.hpp>

#include "framework/util/range.hpp"
#include "game/mission/action.hpp"
#include "game/mission/event_manager.hpp"

class TargetGenerator;

class TimedSpawnerBase : public Engine::Behaviour {
public:
    HVFramework::Util::Utils::Range _startDelay;     // seconds, drawn when enabled
    HVFramework::Util::Utils::Range _spawnTotal;     // drawn as an integer at start, Max excluded
    HVFramework::Util::Utils::Range _spawnInterval;  // seconds, drawn after each attempt
    int _spawnedLimit = 0;
    int _destroyedLimit = 0;
    std::vector<std::string> _spawnsList;  // template names in the content bundles
    std::vector<EventManager::Event> _triggerEvents;
    Mission::Action _onSpawnAction;
    std::string _hudCaptionKey;
    bool _showCountOnHUD = false;
    Mission::Action _onSpawnEnded;
    Mission::Action _onAllDestroyed;
    Engine::Ref<Engine::Transform> _spawnPositionOverride;
    bool _spawnOnGround = false;

    // Raised with each new object, after its spawn actions.
    Engine::Event<Engine::GameObject*> ObjectSpawned;
    // Raised once the last object has spawned, before `_onSpawnEnded`.
    Engine::Event<> SpawnEnded;

    static void Reflect(auto& t) {
        t.Field("_startDelay", &TimedSpawnerBase::_startDelay)
            .Field("_spawnTotal", &TimedSpawnerBase::_spawnTotal)
            .Field("_spawnInterval", &TimedSpawnerBase::_spawnInterval)
            .Field("_spawnedLimit", &TimedSpawnerBase::_spawnedLimit)
            .Field("_destroyedLimit", &TimedSpawnerBase::_destroyedLimit)
            .Field("_spawnsList", &TimedSpawnerBase::_spawnsList)
            .Field("_triggerEvents", &TimedSpawnerBase::_triggerEvents)
            .Field("_onSpawnAction", &TimedSpawnerBase::_onSpawnAction)
            .Field("_hudCaptionKey", &TimedSpawnerBase::_hudCaptionKey)
            .Field("_showCountOnHUD", &TimedSpawnerBase::_showCountOnHUD)
            .Field("_onSpawnEnded", &TimedSpawnerBase::_onSpawnEnded)
            .Field("_onAllDestroyed", &TimedSpawnerBase::_onAllDestroyed)
            .Field("_spawnPositionOverride", &TimedSpawnerBase::_spawnPositionOverride)
            .Field("_spawnOnGround", &TimedSpawnerBase::_spawnOnGround);
    }

    // The number of targets this spawner still expects to see eliminated.
    int TotalCount() const { return _totalCount; }
    int SpawnLeft() const { return _spawnLeft; }
    int SpawnedCount() const { return _spawnedCount; }
    bool Running() const { return _running; }
    bool Enabled() const { return _enabledOnce; }
    float CurrentInterval() const { return _currentInterval; }

    void HandleNotifyEvent(const EventManager::Event& ev);
    void Enable();
    void Spawn();
    // A template drawn from `_spawnsList` (engine random), loaded from the content bundles on first use;
    // none while its bundle is not loaded or its name is empty.
    Engine::GameObject* GetSpawnPrefab();
    // The first hit straight below `point` within 500 units, else `point`.
    static Engine::Vector3 ProjectToGround(Engine::Vector3 point);
    Engine::IEnumerator DestroyTarget(Engine::Ref<Engine::GameObject> target);
    void ElementDestroyed(Engine::GameObject* target, int targetsLeft);
    void ElementRemoved(Engine::GameObject* target, int targetsLeft);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    float _currentInterval = 0.0f;
    int _spawnedCount = 0;
    bool _running = false;
    int _spawnLeft = 0;
    int _totalCount = 0;

private:
    void ListenToTheLevel();
    void CountGone();
    void ShowCount(int count) const;

    std::map<int, Engine::Ref<Engine::GameObject>> spawnsList;
    std::vector<Engine::Ref<Engine::GameObject>> _destroyed;
    std::vector<Engine::Ref<TargetGenerator>> _targetGenerateorPaths;
    bool _enabledOnce = false;
    Engine::HandlerId _busSubscription = 0;
    Engine::Ref<EventManager> _bus;
    Engine::Connection _eliminated, _removed;
};

class TimedSpawner : public TimedSpawnerBase {
public:
    static void Reflect(auto& t) { TimedSpawnerBase::Reflect(t); }
};

class TimedSpawnerT final : public TimedSpawnerBase {
public:
    static void Reflect(auto& t) { TimedSpawnerBase::Reflect(t); }
};
