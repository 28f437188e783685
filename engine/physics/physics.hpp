#pragma once
// Physics queries and settings over the run's one collision world (Bullet's broad phase serves every
// query). Distances are metres, directions need not be unit length (they are normalised). A query
// with a non-finite origin or direction, a zero direction, or a negative or NaN max distance answers
// no hit. Queries see colliders where their transforms are now (see autoSyncTransforms).
//
// Layers: a collider is in the filter group of its object's layer (bit 1 << layer); a layer mask
// selects the groups a query sees; the layer collision matrix decides which layers' bodies touch.
#include <vector>

#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics_types.hpp"

namespace Engine {

class Collider;

namespace Physics {

// Every layer but IgnoreRaycast (2).
inline constexpr int DefaultRaycastLayers = ~(1 << 2);
inline constexpr int AllLayers = ~0;
// Rays longer than this are cut to it (metres), so Bullet gets finite end points.
inline constexpr float kMaxQueryDistance = 100000.0f;

Vector3 gravity();
void set_gravity(Vector3 g);
// Whether triggers are hit by queries that say UseGlobal (true by default).
bool queriesHitTriggers();
void set_queriesHitTriggers(bool value);
// When true (the default), every query first picks up transforms moved since the last sync.
bool autoSyncTransforms();
void set_autoSyncTransforms(bool value);
// Brings the collision world in step with the transforms: only transforms whose hasChanged is set
// are visited, and the world clears that flag on the transforms of its colliders.
void SyncTransforms();
// What every query does first, without the query: picks up moved transforms (while
// autoSyncTransforms). Code that skips a query whose answer it would not use calls it, so the world is
// kept up to date at the moments it was before and what later steps and queries find stays the same.
void SyncAsQueriesDo();

void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Whether anything is hit, without a record.
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// One hit per collider, nearest first.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// A sphere of `radius` swept along the ray; the hit's distance is how far the centre travelled.
bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The colliders touching or inside the sphere, by instance id.
std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Steps the world by `seconds` (the fixed-step hook calls it with the fixed delta), then delivers the
// trigger and collision messages.
void Simulate(float seconds);

}  // namespace Physics
}  // namespace Engine
