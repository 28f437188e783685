#pragma once
// TargetGenerator: a spawn area of targets (a disc around the component's position) and the first node
// of the flee path that targets from this area follow.
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/mission/runaway_point.hpp"

class TargetGenerator final : public Engine::Behaviour {
public:
    RunawayPoint* FirstWaypoint() const { return _firstWaypoint.get(); }
    void SetFirstWaypoint(RunawayPoint* point) { _firstWaypoint = point; }
    float SpawnRadius() const { return _spawnRadius; }
    // A uniformly random point of the spawn disc, drawn from the engine's random source.
    Engine::Vector3 RandomSpawnPoint() const;

    static void Reflect(auto& t) {
        t.Field("_firstWaypoint", &TargetGenerator::_firstWaypoint).Field("_spawnRadius", &TargetGenerator::_spawnRadius);
    }

private:
    Engine::Ref<RunawayPoint> _firstWaypoint;
    float _spawnRadius = 0.0f;
};
