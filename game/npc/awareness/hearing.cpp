/*
 * Turns the player's missed shots into an alarm on the same object's PersonTarget when they strike
 * near the head. Without a player at Start there is no subscription.
 */
#include "game/npc/awareness/hearing.hpp"

#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/character_shooter.hpp"

namespace Person {

void Hearing::Start() {
    _person = GetComponent<Person>();
    LevelController* controller = LevelController::Instance();
    if (Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr)
        _shotMiss = shooter->ShotMiss.Subscribe([this](Engine::Vector3 point) { HandleShotMiss(point); });
}

void Hearing::OnDisable() {
    if (LevelController::Instance()) _shotMiss.Disconnect();
}

void Hearing::HandleShotMiss(Engine::Vector3 point) {
    if (!gameObject()->activeInHierarchy()) return;
    Engine::SphereCollider* head = _person ? _person->HeadHitCollider() : nullptr;
    // The limit itself still counts as heard: with 4, a miss 4 away alarms and one 4.1 away does
    // not. Without a head collider nothing is heard.
    if (!head || Engine::Vector3::Distance(head->transform()->position(), point) > _soundRadius) return;
    if (PersonTarget* target = GetComponent<PersonTarget>()) target->HearSound();
}

}  // namespace Person
