#pragma once
// Rigidbody: a body Bullet moves in the fixed-step phase. Its shape is the enabled collider on its own
// object (the first one; none gives a shapeless body that still falls). Each fixed step the world
// takes the transform's pose when game code moved it (a teleport), steps Bullet by the fixed delta,
// then writes the body's pose back into the transform. A kinematic body follows its transform and is
// not moved by forces; it pushes dynamic bodies.
//
// Forces accumulate until the next fixed step (Force, Acceleration) or change the velocity at once
// (Impulse, VelocityChange). A body whose pose or velocity turns non-finite is put back at its last
// finite pose, stopped and put to sleep, with one error line.
//
// Authored fields: "mass" (kg, > 0), "drag", "angularDrag", "useGravity", "isKinematic",
// "constraints" (RigidbodyConstraints bits), "velocity", "angularVelocity" (initial values).
#include <memory>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/scene/behaviour.hpp"

class btRigidBody;
class btCollisionShape;

namespace Engine {

namespace detail {
class PhysicsWorld;
}

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void set_mass(float kg);
    float drag() const { return drag_; }
    void set_drag(float value);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints value);

    // Metres per second; radians per second about the world axes.
    Vector3 velocity() const;
    void set_velocity(Vector3 v);
    Vector3 angularVelocity() const;
    void set_angularVelocity(Vector3 w);
    // The body's pose as the simulation holds it (the transform's once written back).
    Vector3 position() const;
    Quaternion rotation() const;

    // Whether putting the transform at this pose now would move the body at the next step. An awake,
    // dynamic body at the root whose transform still holds the pose the body last wrote into it does not
    // take a pose equal to that one (by the vector and quaternion equalities): the step leaves the body
    // where it is and writes the body's new pose over the transform.
    bool TakesPose(Vector3 position, Quaternion rotation) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // The force in the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // The force applied at a world point: it pushes and turns the body.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` of `explosionForce` x (1 - distance / radius) at the body's
    // nearest point to the explosion (no push beyond the radius; radius 0: no falloff). The direction
    // is taken from a point `upwardsModifier` metres below the explosion, which lifts the bodies.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("mass", &Rigidbody::mass_)
            .Field("drag", &Rigidbody::drag_)
            .Field("angularDrag", &Rigidbody::angularDrag_)
            .Field("useGravity", &Rigidbody::useGravity_)
            .Field("isKinematic", &Rigidbody::isKinematic_)
            .Field("constraints", &Rigidbody::constraints_)
            .Field("velocity", &Rigidbody::velocity_)
            .Field("angularVelocity", &Rigidbody::angularVelocity_);
    }

private:
    friend class detail::PhysicsWorld;
    friend class Collider;

    // Pushes the authored settings into the Bullet body.
    void ApplySettings();
    void ApplyForceMode(Vector3 force, ForceMode mode, bool torque, const Vector3* relPos);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;         // kept while the body is out of the world
    Vector3 angularVelocity_;
    Vector3 preStepVelocity_;  // the velocity before the last step, for the collision messages

    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCollisionShape> emptyShape_;
    Ref<Collider> shapeCollider_;
    Vector3 writtenPosition_;       // the pose last written into the transform, to tell teleports
    Quaternion writtenRotation_;
    Vector3 lastFinitePosition_;
    Quaternion lastFiniteRotation_;
    bool reportedNonFinite_ = false;
    int worldIndex_ = -1;
    int worldRun_ = -1;
    int syncedLayer_ = 0;
};

}  // namespace Engine
