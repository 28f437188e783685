#include "engine/physics/internal/ray_narrow_phase.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace Engine::detail {

namespace {

// The entering root of |p + t d - c|^2 = r^2 for t in [0, 1]; false when the segment misses the
// sphere, leaves it only, or starts inside it.
bool SegmentAgainstSphere(const btVector3& p, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
    const btVector3 m = p - c;
    const btScalar a = d.dot(d);
    const btScalar b = m.dot(d);
    const btScalar k = m.dot(m) - r * r;
    if (a <= btScalar(0) || k <= btScalar(0)) return false;  // no length, or starting inside
    if (b >= btScalar(0)) return false;                      // going away
    const btScalar disc = b * b - a * k;
    if (disc < btScalar(0)) return false;
    // (-b - sqrt(disc)) / a, written so the nearly tangent and the far-away cases keep their digits.
    const btScalar root = k / (-b + std::sqrt(disc));
    if (root > btScalar(1)) return false;
    t = root;
    return true;
}

// The box's half extents are its whole extents (Bullet keeps its margin inside them).
SegmentAnswer SegmentAgainstBox(const btBoxShape& box, const btTransform& pose, const btVector3& from,
                                const btVector3& to, btScalar& fraction, btVector3& normal) {
    const btTransform inverse = pose.inverse();
    const btVector3 p = inverse * from;
    const btVector3 d = inverse.getBasis() * (to - from);
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (p[i] < -half[i] || p[i] > half[i]) inside = false;
        if (d[i] == btScalar(0)) {
            if (p[i] < -half[i] || p[i] > half[i]) return SegmentAnswer::Miss;
            continue;
        }
        btScalar t0 = (-half[i] - p[i]) / d[i];
        btScalar t1 = (half[i] - p[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        if (t1 < leave) leave = t1;
    }
    if (inside || axis < 0 || enter > leave || enter > btScalar(1) || enter < btScalar(0)) return SegmentAnswer::Miss;
    btVector3 local(0, 0, 0);
    local[axis] = d[axis] > btScalar(0) ? btScalar(-1) : btScalar(1);
    fraction = enter;
    normal = pose.getBasis() * local;
    return SegmentAnswer::Hit;
}

// A capsule is the union of its side (a cylinder between the two end centres) and its two end
// spheres, all convex: from outside, the segment enters the capsule where it first enters one of them.
SegmentAnswer SegmentAgainstCapsule(const btCapsuleShape& capsule, const btTransform& pose, const btVector3& from,
                                    const btVector3& to, btScalar& fraction, btVector3& normal) {
    const btTransform inverse = pose.inverse();
    const btVector3 p = inverse * from;
    const btVector3 d = inverse.getBasis() * (to - from);
    const int up = capsule.getUpAxis();
    const btScalar r = capsule.getRadius();
    const btScalar h = capsule.getHalfHeight();
    // Starting inside answers no hit, as for the other shapes.
    {
        btVector3 nearest(0, 0, 0);
        nearest[up] = std::clamp(p[up], -h, h);
        if ((p - nearest).length2() <= r * r) return SegmentAnswer::Miss;
    }
    btScalar best = std::numeric_limits<btScalar>::infinity();
    btVector3 bestNormal(0, 0, 0);
    // The side: the components across the axis.
    btVector3 pa = p, da = d;
    pa[up] = 0;
    da[up] = 0;
    btScalar t;
    if (SegmentAgainstSphere(pa, da, btVector3(0, 0, 0), r, t)) {
        const btScalar along = p[up] + t * d[up];
        if (along >= -h && along <= h) {
            best = t;
            bestNormal = pa + da * t;
        }
    }
    for (btScalar end : {-h, h}) {
        btVector3 c(0, 0, 0);
        c[up] = end;
        if (SegmentAgainstSphere(p, d, c, r, t) && t < best) {
            best = t;
            bestNormal = p + d * t - c;
        }
    }
    if (!(best <= btScalar(1))) return SegmentAnswer::Miss;
    fraction = best;
    normal = (pose.getBasis() * bestNormal).normalized();
    return SegmentAnswer::Hit;
}

}  // namespace

SegmentAnswer SegmentAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                  const btVector3& to, btScalar& fraction, btVector3& normal) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return SegmentAgainstBox(static_cast<const btBoxShape&>(shape), pose, from, to, fraction, normal);
        case SPHERE_SHAPE_PROXYTYPE: {
            const btVector3 c = pose.getOrigin();
            btScalar t;
            if (!SegmentAgainstSphere(from, to - from, c, static_cast<const btSphereShape&>(shape).getRadius(), t))
                return SegmentAnswer::Miss;
            fraction = t;
            normal = (from + (to - from) * t - c).normalized();
            return SegmentAnswer::Hit;
        }
        case CAPSULE_SHAPE_PROXYTYPE:
            return SegmentAgainstCapsule(static_cast<const btCapsuleShape&>(shape), pose, from, to, fraction, normal);
        case COMPOUND_SHAPE_PROXYTYPE: {
            // A body's collider with its centre offset: one child.
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            if (compound.getNumChildShapes() != 1) return SegmentAnswer::NotExact;
            return SegmentAgainstShape(*compound.getChildShape(0), pose * compound.getChildTransform(0), from, to,
                                       fraction, normal);
        }
        default:
            return SegmentAnswer::NotExact;
    }
}

namespace {

// Bullet's own ray walk (btCollisionWorld::rayTest) with the narrow phase above.
struct RayWalk : btBroadphaseRayCallback {
    RayWalk(btCollisionWorld& world, const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb)
        : world_(world), from_(from), to_(to), cb_(cb) {
        fromPose_.setIdentity();
        fromPose_.setOrigin(from);
        toPose_.setIdentity();
        toPose_.setOrigin(to);
        btVector3 direction = to - from;
        direction.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < btScalar(0);
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (cb_.m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!cb_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        btScalar fraction = 1;
        btVector3 normal;
        switch (SegmentAgainstShape(*shape, object->getWorldTransform(), from_, to_, fraction, normal)) {
            case SegmentAnswer::Hit:
                if (fraction < cb_.m_closestHitFraction) {
                    btCollisionWorld::LocalRayResult result(object, nullptr, normal, fraction);
                    cb_.addSingleResult(result, true);
                }
                break;
            case SegmentAnswer::Miss:
                break;
            case SegmentAnswer::NotExact:
                world_.rayTestSingle(fromPose_, toPose_, object, shape, object->getWorldTransform(), cb_);
                break;
        }
        return true;
    }

    btCollisionWorld& world_;
    btVector3 from_, to_;
    btTransform fromPose_, toPose_;
    btCollisionWorld::RayResultCallback& cb_;
};

}  // namespace

void CastRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback) {
    RayWalk walk(world, from, to, callback);
    auto* dbvt = dynamic_cast<btDbvtBroadphase*>(world.getBroadphase());
    if (dbvt == nullptr) {
        world.getBroadphase()->rayTest(from, to, walk);
        return;
    }
    // Bullet's walk of its two trees (moving, then resting), in its order (the second child first),
    // so a tie between two hits goes the same way. A node whose box misses the segment's box is left
    // at once: for a ray along an axis (a shadow's, straight down) that is the whole test, otherwise
    // Bullet's own slab test follows.
    const btVector3 lo(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::min(from.z(), to.z()));
    const btVector3 hi(std::max(from.x(), to.x()), std::max(from.y(), to.y()), std::max(from.z(), to.z()));
    const btVector3 d = to - from;
    const bool alongAxis = (d.x() == 0) + (d.y() == 0) + (d.z() == 0) >= 2;
    const auto meets = [&](const btDbvtNode* node) {
        const btVector3& mins = node->volume.Mins();
        const btVector3& maxs = node->volume.Maxs();
        if (mins.x() > hi.x() || mins.y() > hi.y() || mins.z() > hi.z() || maxs.x() < lo.x() || maxs.y() < lo.y() ||
            maxs.z() < lo.z())
            return false;
        if (alongAxis) return true;
        btVector3 bounds[2] = {mins, maxs};
        btScalar tmin = 1, lambdaMin = 0;
        return btRayAabb2(from, walk.m_rayDirectionInverse, walk.m_signs, bounds, tmin, lambdaMin, walk.m_lambda_max);
    };
    // Only nodes that meet the ray go on the stack, so none is pushed only to be dropped. A walk holds
    // at most one node per level and one more, so the tree's leaf count bounds the stack.
    thread_local std::vector<const btDbvtNode*> stack;
    for (const btDbvt& tree : dbvt->m_sets) {
        if (tree.m_root == nullptr || !meets(tree.m_root)) continue;
        const auto need = static_cast<std::size_t>(tree.m_leaves) + 1;
        if (stack.size() < need) stack.resize(need);
        const btDbvtNode** const bottom = stack.data();
        const btDbvtNode** top = bottom;
        *top++ = tree.m_root;
        while (top != bottom) {
            const btDbvtNode* node = *--top;
            if (node->isinternal()) {
                if (meets(node->childs[0])) *top++ = node->childs[0];
                if (meets(node->childs[1])) *top++ = node->childs[1];
            } else {
                walk.process(static_cast<const btBroadphaseProxy*>(node->data));
            }
        }
    }
}

}  // namespace Engine::detail
