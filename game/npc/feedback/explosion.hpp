#pragma once
// Person::Explosion: an area blast. Explode hits every alive, unfrozen person strictly closer than the
// radius (killing it outright, or dealing a fraction of the level's required weapon damage) and every
// hittable object in range that is no exploding prop itself (destroying it, or the same fraction), then,
// unless told to wait, shows the feedback: the persons' kill feedback, a push away from the centre that
// falls linearly from `_force` to 0 at the radius, an optional push of every other rigid body in range,
// and the effect template in place of the exploded object.
//
// Choice: DoFeedback without a hit target is refused with one error line naming "hitTarget" and does
// nothing (an authored call must not bring the mission down).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

namespace Person {

class Person;

class Explosion : public Engine::Behaviour {
public:
    struct KillInfo {
        Engine::Ref<Person> person;
        Engine::Vector3 HitDirection;  // from the blast centre to the person, not normalised
    };

    void Explode();
    void DoFeedback(Engine::GameObject* hitTarget);
    void DoFeedback() { DoFeedback(gameObject()); }

    bool KilledPerson() const { return _killedPerson; }
    // The persons hit by the last blast; none before the first.
    const std::vector<KillInfo>* KillList() const { return _killList ? &*_killList : nullptr; }
    // The effect template, loaded once from `_explosionFX`; none when the path is empty or does not load.
    Engine::GameObject* ExplosionFeedback();

    static void Reflect(auto& t) {
        t.Field("_radius", &Explosion::_radius)
            .Field("_force", &Explosion::_force)
            .Field("_affectAllRigidbodies", &Explosion::_affectAllRigidbodies)
            .Field("_explosionFX", &Explosion::_explosionFX)
            .Field("_feedBack", &Explosion::_feedBack)
            .Field("_overrideDamagePercent", &Explosion::_overrideDamagePercent)
            .Field("_ignoreTagList", &Explosion::_ignoreTagList)
            .Method("Explode", &Explosion::Explode)
            .Method("DoFeedback", static_cast<void (Explosion::*)()>(&Explosion::DoFeedback))
            .Method("DoFeedback", static_cast<void (Explosion::*)(Engine::GameObject*)>(&Explosion::DoFeedback));
    }

private:
    bool Ignored(const Engine::GameObject& object) const;
    // The push at `distance` from the centre.
    float ForceAt(float distance) const;
    // `_overrideDamagePercent` of the level's required weapon damage.
    double OverrideDamage() const;
    void HitPersons();
    void HitHitables();

    float _radius = 0.0f;  // metres
    float _force = 0.0f;
    bool _affectAllRigidbodies = false;
    std::string _explosionFX;
    bool _feedBack = true;
    float _overrideDamagePercent = 0.0f;
    std::vector<std::string> _ignoreTagList;
    std::optional<std::vector<KillInfo>> _killList;
    bool _killedPerson = false;
    Engine::Ref<Engine::GameObject> _explosionFeedback;
    bool _feedbackLoaded = false;
};

}  // namespace Person
