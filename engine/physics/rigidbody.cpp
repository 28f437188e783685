/*
 * Keeps a body's settings in plain fields and carries them over to its Bullet body while it has
 * one. Setters store first and then push, so a value set without a Bullet body is not lost; mass,
 * kinematic state and constraints all go through ApplySettings. Forces of every kind pass through
 * ApplyForceMode, which turns the mode into a Bullet force, impulse or velocity change and wakes
 * the body. worldIndex_ and worldRun_ together tell whether the body is registered with the world
 * of the current run.
 */
#include "engine/physics/rigidbody.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/internal/bullet_convert.hpp"
#include "engine/physics/internal/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

using detail::FromBt;
using detail::ToBt;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The run is compared as well as the index, because an index kept from an earlier run says
    // nothing about the present world.
    if (worldIndex_ >= 0 && worldRun_ == detail::PhysicsWorld::Run())
        if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    // The authored mass is written straight into the field, past the check in set_mass, so it is
    // checked here before the world gets the body. The negated test also catches NaN.
    if (!(mass_ > 0.0f) || !std::isfinite(mass_)) {
        Debug::LogError(fmt::format("Rigidbody on \"{}\": mass {} is not positive; 1 is used", gameObject()->name(), mass_), this);
        mass_ = 1.0f;
    }
    detail::PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveBody(*this);
}

void Rigidbody::ApplySettings() {
    if (!body_) return;
    btRigidBody& body = *body_;
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = body.getCollisionShape();
    // An empty shape has no volume to compute from and is not asked; it takes the fallback below.
    if (shape != nullptr && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) shape->calculateLocalInertia(mass_, inertia);
    // The solid ball formula 0.4 * m * r * r with r = 0.5: a 10 kg body gets 1 on each axis. A
    // zero inertia would make Bullet ignore torques.
    if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.4f * mass_ * 0.25f);  // a 0.5 m ball
    // Read before setMassProps, which marks a body of zero mass as static. Writing these flags
    // back afterwards removes that mark, so a kinematic body is not taken for a static one.
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic_) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Keeps a kinematic body from falling asleep.
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(mass_, inertia);
        body.setCollisionFlags(flags);
        // Bullet's plain setActivationState refuses to leave DISABLE_DEACTIVATION, so a body that
        // was kinematic needs the forced call to be able to sleep again.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    }
    // The world-space inertia is derived from the mass properties set above, so it has to be
    // refreshed after them.
    body.updateInertiaTensor();
    body.setDamping(0.0f, 0.0f);  // drag is applied per step by the world
    // A factor of 0 stops an axis and 1 leaves it free. FreezePositionY | FreezeRotationX is 4 |
    // 16 = 20 and gives linear (1, 0, 1) and angular (0, 1, 1).
    btVector3 linear(HasFlag(constraints_, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                     HasFlag(constraints_, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                     HasFlag(constraints_, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
    btVector3 angular(HasFlag(constraints_, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                      HasFlag(constraints_, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                      HasFlag(constraints_, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
}

void Rigidbody::set_mass(float kg) {
    // A bad value leaves the old mass in place, unlike OnEnable, which has no earlier good value
    // and falls back to 1.
    if (!(kg > 0.0f) || !std::isfinite(kg)) {
        Debug::LogError(fmt::format("Rigidbody on \"{}\": mass {} is not positive; kept {}", gameObject()->name(), kg, mass_), this);
        return;
    }
    mass_ = kg;
    ApplySettings();
}
// Needs no ApplySettings, as Bullet's own damping stays at 0. Negative values become 0, and so
// does NaN, because max keeps its first argument when the comparison fails.
void Rigidbody::set_drag(float value) { drag_ = std::max(0.0f, value); }
void Rigidbody::set_angularDrag(float value) { angularDrag_ = std::max(0.0f, value); }
void Rigidbody::set_useGravity(bool value) { useGravity_ = value; }
void Rigidbody::set_isKinematic(bool value) {
    isKinematic_ = value;
    ApplySettings();
}
void Rigidbody::set_constraints(RigidbodyConstraints value) {
    constraints_ = value;
    ApplySettings();
}

// The Bullet body holds the live value; the field answers only while there is no body.
Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : velocity_; }
void Rigidbody::set_velocity(Vector3 v) {
    velocity_ = v;
    if (!body_) return;
    body_->setLinearVelocity(ToBt(v));
    // A sleeping body is not moved by Bullet, so without this the new velocity would have no
    // effect.
    body_->activate(true);
}
Vector3 Rigidbody::angularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_; }
void Rigidbody::set_angularVelocity(Vector3 w) {
    angularVelocity_ = w;
    if (!body_) return;
    body_->setAngularVelocity(ToBt(w));
    body_->activate(true);
}

Vector3 Rigidbody::position() const { return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform()->position(); }
Quaternion Rigidbody::rotation() const {
    return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

bool Rigidbody::TakesPose(Vector3 position, Quaternion rotation) const {
    // A body that is unregistered, kinematic or asleep gets the cautious answer, true.
    if (worldIndex_ < 0 || worldRun_ != detail::PhysicsWorld::Run() || !body_ || isKinematic_ || !body_->isActive()) return true;
    const Transform* t = transform();
    // The comparison below uses the local pose, which equals the world pose only at the root.
    if (t->parent() != nullptr) return true;
    // Exactly what the body wrote: nothing else has moved the transform since, so the step's sync
    // compares this pose alone with the body's.
    const Vector3 at = t->localPosition();
    const Quaternion turned = t->localRotation();
    const bool untouched = at.x == writtenPosition_.x && at.y == writtenPosition_.y && at.z == writtenPosition_.z &&
                           turned.x == writtenRotation_.x && turned.y == writtenRotation_.y &&
                           turned.z == writtenRotation_.z && turned.w == writtenRotation_.w;
    // If the body wrote (0, 2, 0) and the transform still holds it, asking for that pose gives
    // false and (0, 3, 0) gives true. Had other code moved the transform to (0, 5, 0), even (0, 2,
    // 0) would give true.
    return !(untouched && position == writtenPosition_ && rotation == writtenRotation_);
}

// No body counts as sleeping. A kinematic one counts as awake, because its deactivation is
// disabled.
bool Rigidbody::IsSleeping() const { return body_ ? !body_->isActive() : true; }
void Rigidbody::Sleep() {
    if (!body_ || isKinematic_) return;
    // Motion and pending forces are cleared first, so the body does not carry on with them when it
    // is woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
    // Forced, because the plain setter can be refused; it comes before RefreshSleeper so the world
    // sees the body already asleep.
    body_->forceActivationState(ISLAND_SLEEPING);
    if (auto* world = detail::PhysicsWorld::Existing(); world != nullptr && worldIndex_ >= 0 && worldRun_ == detail::PhysicsWorld::Run())
        world->RefreshSleeper(*body_);
}
void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

void Rigidbody::ApplyForceMode(Vector3 v, ForceMode mode, bool torque, const Vector3* relPos) {
    // With no body, or a kinematic one, the push is dropped and not saved for later.
    if (!body_ || isKinematic_) return;
    btRigidBody& body = *body_;
    btVector3 f = ToBt(v);
    switch (mode) {
        // Bullet divides a force by the mass, so multiplying first cancels it: 3 m/s^2 on 2 kg
        // becomes 6 N. The order of the cases matters, since this one runs on into Force.
        case ForceMode::Acceleration: f *= mass_; [[fallthrough]];
        case ForceMode::Force:
            if (torque) body.applyTorque(f);
            else if (relPos) body.applyForce(f, ToBt(*relPos));
            else body.applyCentralForce(f);
            break;
        case ForceMode::VelocityChange:
            // setAngularVelocity does not apply the frozen axes by itself, hence the
            // multiplication by the angular factor.
            if (torque) {
                // Changes the angular velocity directly, whatever the inertia.
                body.setAngularVelocity(body.getAngularVelocity() + f * body.getAngularFactor());
                break;
            }
            // The same cancelling for an impulse: 4 m/s on 2 kg becomes 8 N s, which changes the
            // velocity by 4 m/s.
            f *= mass_;
            [[fallthrough]];
        case ForceMode::Impulse:
            if (torque) body.applyTorqueImpulse(f);
            else if (relPos) body.applyImpulse(f, ToBt(*relPos));
            else body.applyCentralImpulse(f);
            break;
    }
    // Wakes the body even for a zero vector.
    body.activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { ApplyForceMode(force, mode, false, nullptr); }
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { ApplyForceMode(rotation() * force, mode, false, nullptr); }
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) { ApplyForceMode(torque, mode, true, nullptr); }
void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { ApplyForceMode(rotation() * torque, mode, true, nullptr); }
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
    // Bullet wants the offset from the body's centre in world axes, not the world point itself.
    Vector3 rel = point - position();
    ApplyForceMode(force, mode, false, &rel);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    Vector3 center = position();
    // The nearest point of the body's box to the explosion.
    btVector3 lo, hi;
    // This box is aligned to the world axes, so for a turned body it is larger than the shape.
    body_->getAabb(lo, hi);
    Bounds box;
    box.SetMinMax(FromBt(lo), FromBt(hi));
    // Without a collider the box describes no real surface, so the centre is used and the push
    // causes no turn.
    Vector3 nearest = shapeCollider_ ? box.ClosestPoint(explosionPosition) : center;
    float distance = Vector3::Distance(nearest, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // With radius 10 and a distance of 4 the factor is 0.6, so a force of 100 pushes with 60; at
    // exactly 10 it is 0.
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // Lowers the point only for the direction; the distance above used the real position. An
    // explosion at (2, 0, 0) with modifier 2 pushes a body at the origin along (-1, 1, 0),
    // normalised.
    Vector3 from = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 direction = (center - from).normalized();
    // An explosion exactly at the centre gives no direction, so the push goes straight up.
    if (direction.sqrMagnitude() == 0.0f) direction = Vector3::up();
    Vector3 rel = nearest - center;
    ApplyForceMode(direction * (explosionForce * falloff), mode, false, &rel);
}

}  // namespace Engine
