#pragma once
// Person::KillerOfPerson kills a given person outright with the feedback of a body shot (no sound, no
// animation, no bus event). Person::KillRandomTarget uses it to kill a random mission target at random
// intervals while the level is in play.
//
// Choice: KillRandomTarget draws only among the level's targets that carry a `Person::Person`; with none
// it does nothing.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/util/range.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Person {

class KillerOfPerson : public Engine::Behaviour {
public:
    // `target` carries a Person::Person; anything else is left alone.
    void KillTarget(Engine::GameObject* target);
    static void Reflect(auto& t) { t.Method("KillTarget", &KillerOfPerson::KillTarget); }
};

class KillRandomTarget : public Engine::Behaviour {
public:
    float CurrentCount() const { return _currentCount; }
    void Start() override;
    void Update() override;
    static void Reflect(auto& t) {
        t.Field("_interval", &KillRandomTarget::_interval).Field("_startDelay", &KillRandomTarget::_startDelay);
    }

protected:
    HVFramework::Util::Utils::Range _interval;
    HVFramework::Util::Utils::Range _startDelay;
    float _currentCount = 0.0f;
    Engine::Ref<KillerOfPerson> _killer;

private:
    void KillSomeone();
};

}  // namespace Person
