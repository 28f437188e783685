/*
 * Kills persons by script: KillTarget kills one on request, and KillRandomTarget counts down while
 * the level is in its Sniping state, then picks a victim and hands it to the KillerOfPerson on its
 * own object. The countdown pauses in the other states.
 */
#include "game/npc/attack/killer_of_person.hpp"

#include <vector>

#include "engine/core/time.hpp"
#include "framework/random/random_generator.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/attack/tournament_target_face.hpp"
#include "game/npc/body/person.hpp"

namespace Person {

void KillerOfPerson::KillTarget(Engine::GameObject* target) {
    Person* person = target ? target->GetComponent<Person>() : nullptr;
    if (!person) return;
    person->Kill();
    Engine::BoxCollider* body = person->BodyHitCollider();
    // The box centre is a world position; without a body collider the person's own position stands
    // in.
    const Engine::Vector3 point = body ? body->bounds().center : person->transform()->position();
    const Engine::Vector3 direction = person->transform()->position() - transform()->position();
    person->DoFeedBack(point, direction, body ? body->transform() : person->transform());
}

void KillRandomTarget::Start() {
    _currentCount = _startDelay.RandomValue();
    _killer = GetComponent<KillerOfPerson>();
}

void KillRandomTarget::Update() {
    LevelController* controller = LevelController::Instance();
    if (!controller || controller->State() != LevelController::LevelState::Sniping) return;
    _currentCount -= Engine::Time::deltaTime();
    if (_currentCount > 0.0f) return;
    KillSomeone();
    // Drawn anew even when nobody was killed, so an empty target list is tried again one interval
    // later.
    _currentCount = _interval.RandomValue();
}

void KillRandomTarget::KillSomeone() {
    LevelController* controller = LevelController::Instance();
    if (!controller || !_killer) return;
    std::vector<Engine::GameObject*> persons;
    for (const auto& target : controller->TargetList())
        if (target && target->GetComponent<Person>()) persons.push_back(target.get());
    if (persons.empty()) return;
    const int index = Framework::RandomGenerator::Engine().Range(0, static_cast<int>(persons.size()));
    Engine::GameObject* victim = persons[static_cast<std::size_t>(index)];
    // Told before the kill, so the target already ignores points when it dies.
    if (auto* tournament = victim->GetComponent<ITournamentTarget>()) tournament->IgnorePoints();
    _killer->KillTarget(victim);
}

}  // namespace Person
