#pragma once
// Person::Hearing: the target hears the player's missed shots that land within `_soundRadius` metres of
// its head (CautionMissed on the object's `Person.PersonTarget`). It listens from its first frame until
// it is switched off, and not again when switched back on; an inactive object hears nothing.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/npc/body/person.hpp"

namespace Person {

class Hearing : public Engine::Behaviour {
public:
    void HandleShotMiss(Engine::Vector3 point);

    void Start() override;
    void OnDisable() override;
    static void Reflect(auto& t) { t.Field("_soundRadius", &Hearing::_soundRadius); }

private:
    float _soundRadius = 4.0f;  // metres
    Engine::Ref<Person> _person;
    Engine::Connection _shotMiss;
};

}  // namespace Person
