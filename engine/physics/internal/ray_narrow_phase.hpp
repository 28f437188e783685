#pragma once
// The narrow phase of the engine's rays. Bullet's broad phase finds the candidates along the ray; a
// box, sphere or capsule (alone or as the one offset child of a body's shape) is then met exactly in
// its own frame, and any other shape (a triangle mesh) goes to Bullet's own narrow phase. Bullet answers
// rays against convex shapes by a convex cast whose precision falls with the shape's size: a ray 2 cm
// above a 600 m box gave up with no hit. For engine/physics only.
#include <btBulletDynamicsCommon.h>

namespace Engine::detail {

// How a shape answered a segment.
enum class SegmentAnswer {
    Miss,      // the segment does not enter the shape (or starts inside it)
    Hit,       // it enters at `fraction` of the segment, through the face with world `normal`
    NotExact,  // a shape answered by Bullet's narrow phase instead
};

// The segment from -> to (world) against `shape` placed at `pose`.
SegmentAnswer SegmentAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                  const btVector3& to, btScalar& fraction, btVector3& normal);

// Walks the broad phase's trees along from -> to, in Bullet's order, and hands each entry of an
// accepted object to `callback` (which asks `needsCollision` as Bullet's own ray test does), the
// shapes above answered exactly. A node is first tested against the segment's box, which for a ray
// along an axis (a shadow's) is the whole test and is cheaper than Bullet's slab test.
void CastRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback);

}  // namespace Engine::detail
