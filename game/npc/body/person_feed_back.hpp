#pragma once
// Person::IPersonFeedBack: a custom kill feedback (a ragdoll, say) that a person's body may take in
// place of its animator's death triggers.
#include "engine/math/vector3.hpp"

namespace Engine {
class Transform;
}

namespace Person {

class Person;

class IPersonFeedBack {
public:
    virtual ~IPersonFeedBack() = default;
    virtual void Initialize(Person& person) = 0;
    // hitTransfrom is the hit collider's node (may be absent).
    virtual void Kill(Engine::Vector3 hitDirection, Engine::Vector3 hitPoint, Engine::Transform* hitTransfrom) = 0;
    virtual void Deinitialize(Person& person) = 0;
    virtual void Remove() = 0;
};

// The freeze controller of a person (`Person.FreezeController`) as the body reaches it when a frozen
// person is shattered. Its implementation lives with the freezing and explosions.
class IFreezeController {
public:
    virtual ~IFreezeController() = default;
    virtual void ShatterExplosion() = 0;
};

}  // namespace Person
