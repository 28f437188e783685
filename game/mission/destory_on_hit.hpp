#pragma once
// DestoryOnHit: destroys its object on the object's first physics collision.
#include "engine/physics/physics_types.hpp"
#include "engine/scene/behaviour.hpp"

class DestoryOnHit : public Engine::Behaviour {
public:
    void OnCollisionEnter(Engine::Collision collision);
    static void Reflect(auto& t) { t.Method("OnCollisionEnter", &DestoryOnHit::OnCollisionEnter); }
};
