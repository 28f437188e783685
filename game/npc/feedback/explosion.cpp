/*
 * Applies an area blast in two stages: the damage, then the visible feedback. Explode starts a
 * fresh kill list, which HitPersons fills with each person hit and its offset from the centre;
 * HitHitables damages objects without recording them. DoFeedback later reads that list to push the
 * persons, so it must follow the damage, either directly from Explode or from a caller when
 * `_feedBack` is off. Both stages take the centre from the node's current position, and the list
 * stays until the next blast.
 */
#include "game/npc/feedback/explosion.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/hitable.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"

namespace Person {

bool Explosion::Ignored(const Engine::GameObject& object) const {
    return std::find(_ignoreTagList.begin(), _ignoreTagList.end(), object.tag()) != _ignoreTagList.end();
}

// With a radius of 4 and a force of 100, a distance of 1 gives 75 and a distance of 4 or more
// gives 0. A radius of 0 also gives 0, which avoids the division.
float Explosion::ForceAt(float distance) const {
    const float fraction = _radius > 0.0f ? std::clamp(distance / _radius, 0.0f, 1.0f) : 1.0f;
    return _force + (0.0f - _force) * fraction;
}

// The value is a plain fraction: 0.5 with a required damage of 80 gives 40. Without level data the
// damage is 0.
double Explosion::OverrideDamage() const {
    LevelData* level = LevelController::Data();
    return level ? _overrideDamagePercent * level->WeaponRequirements().Damage() : 0.0;
}

void Explosion::Explode() {
    // Must come first: HitPersons appends through the optional, and entries of an earlier blast
    // would otherwise be pushed again.
    _killList.emplace();
    HitPersons();
    HitHitables();
    if (_feedBack) DoFeedback(gameObject());
}

void Explosion::HitPersons() {
    LevelController* controller = LevelController::Instance();
    if (!controller) return;
    const Engine::Vector3 centre = transform()->position();
    // A copy of the list, so that persons leaving the controller's list while they take damage do
    // not disturb the loop.
    const std::vector<Engine::Ref<Mission::IPerson>> persons = controller->PersonList();
    for (const auto& entry : persons) {
        auto* person = dynamic_cast<Person*>(entry.get());
        if (!person || !person->IsAlive() || person->IsFrozen() || Ignored(*person->gameObject())) continue;
        const Engine::Vector3 d = person->transform()->position() - centre;
        if (!(d.magnitude() < _radius)) continue;
        // The entry is recorded before the damage is dealt, and for every person hit, whatever
        // health it has left. `_killedPerson` follows the same rule and is not reset by a later
        // blast.
        _killList->push_back({Engine::Ref<Person>(person), d});
        _killedPerson = true;
        const double damage = _overrideDamagePercent > 0.0f ? OverrideDamage() : person->CurrentHealth();
        person->TakeDamages(damage, false, true);
    }
}

void Explosion::HitHitables() {
    LevelController* controller = LevelController::Instance();
    if (!controller) return;
    const Engine::Vector3 centre = transform()->position();
    const std::vector<Engine::Ref<Mission::IHitable>> hitables = controller->HitableList();
    for (const auto& entry : hitables) {
        auto* hitable = dynamic_cast<Hitable*>(entry.get());
        if (!hitable) continue;
        Engine::GameObject* object = hitable->gameObject();
        // Range is measured to the object's node, while the hit point below is the centre of its
        // collider's bounds when it has one.
        if (Ignored(*object) || !(Engine::Vector3::Distance(hitable->transform()->position(), centre) < _radius) ||
            object->GetComponent<Explosion>())
            continue;
        const Engine::Collider* collider = object->GetComponent<Engine::Collider>();
        const Engine::Vector3 c = collider ? collider->bounds().center : hitable->transform()->position();
        if (_overrideDamagePercent > 0.0f) {
            hitable->TakeHit(OverrideDamage(), c, centre - c, c - centre);
        } else {
            // Damage equal to the remaining hit points uses the object up; its feedback is
            // requested here only on this branch.
            hitable->TakeHit(hitable->HitPoints(), c, centre - c, c - centre);
            hitable->DoFeedBack();
        }
    }
}

void Explosion::DoFeedback(Engine::GameObject* hitTarget) {
    if (!hitTarget) {
        Engine::Debug::LogError("Explosion.DoFeedback: hitTarget is absent", this);
        return;
    }
    // Feedback may be called before any blast; an empty list then leaves just the other bodies and
    // the effect.
    if (!_killList) {
        Engine::Debug::Log("kill list null", this);
        _killList.emplace();
    }
    const Engine::Vector3 centre = transform()->position();
    std::vector<Engine::Rigidbody*> others;
    if (_affectAllRigidbodies) others = Engine::FindObjectsOfType<Engine::Rigidbody>();

    for (const KillInfo& info : *_killList) {
        Person* person = info.person.get();
        if (!person) continue;
        const Engine::Vector3 direction = info.HitDirection.normalized();
        Engine::Transform* node = person->BodyHitCollider() ? person->BodyHitCollider()->transform() : nullptr;
        person->DoFeedBack(node ? node->position() : person->transform()->position(), direction, node);
        if (Engine::Rigidbody* body = person->Rigidbody()) {
            body->AddForce(direction * ForceAt(info.HitDirection.magnitude()), Engine::ForceMode::Force);
            body->set_useGravity(true);
            // A person's body has had its push already, so it is taken out of the general list and
            // not pushed twice.
            others.erase(std::remove(others.begin(), others.end(), body), others.end());
        }
    }
    for (Engine::Rigidbody* body : others) {
        const Engine::Vector3 d = body->transform()->position() - centre;
        if (d.magnitude() < _radius) body->AddForce(d.normalized() * ForceAt(d.magnitude()), Engine::ForceMode::Impulse);
    }
    if (Engine::GameObject* effect = ExplosionFeedback()) {
        Engine::GameObject* copy = Engine::Instantiate(effect, transform()->position(), transform()->rotation());
        copy->SetActive(true);
        // The target is hidden only when an effect takes its place; without a template it stays
        // visible.
        hitTarget->SetActive(false);
    }
}

Engine::GameObject* Explosion::ExplosionFeedback() {
    if (!_feedbackLoaded) {
        // Set before the load, so an empty path or a failed load is not tried again at each call.
        _feedbackLoaded = true;
        if (!_explosionFX.empty()) _explosionFeedback = Person::Load(_explosionFX);
    }
    return _explosionFeedback.get();
}

}  // namespace Person
