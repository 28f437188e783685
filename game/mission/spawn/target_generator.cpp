/*
 * Scales a random point inside the unit circle by the radius and lays it flat at the component's
 * own height.
 */
#include "game/mission/spawn/target_generator.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/transform.hpp"

Engine::Vector3 TargetGenerator::RandomSpawnPoint() const {
    const Engine::Vector2 u = Engine::Random::insideUnitCircle();
    return transform()->position() + Engine::Vector3(u.x, 0.0f, u.y) * _spawnRadius;
}
