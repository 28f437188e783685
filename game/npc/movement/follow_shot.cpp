/*
 * Turns misses reported by the player's shooter into runs. HandleShotHit draws a speed and reaches
 * StartRunning either directly or through the DelayedRun coroutine; StartRunning stops the other
 * behaviours, clears the old path and lets ChooseTarget start the inherited search. _delaying and
 * _running tell the inherited physics step whether to hold the body or steer it.
 */
#include "game/npc/movement/follow_shot.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/character_shooter.hpp"

namespace Person {

FollowShot::FollowShot() {
    _runSpeed = {3.0f, 5.0f};
    _runAcceleration = 3.0f;
    _waypointThreshold = 0.5f;
    _rotationSpeed = 5.0f;
    _waitTime = 0.0f;
    _lockedSpeedThreshold = 0.5f;
    _recalculateTime = 0.5f;
}

void FollowShot::Start() {
    // The subscription is tried once, so the controller and its player must exist by now;
    // otherwise no miss is heard.
    LevelController* controller = LevelController::Instance();
    if (Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr)
        _shotMiss = shooter->ShotMiss.Subscribe([this](Engine::Vector3 point) { HandleShotHit(point); });
}

// The handler captures this object, so the connection must not outlive it.
void FollowShot::OnDisable() { _shotMiss.Disconnect(); }

void FollowShot::HandleShotHit(Engine::Vector3 point) {
    if (!gameObject()->activeInHierarchy()) return;
    _animator = FindAnimator();
    _currentRunSpeed = _runSpeed.RandomValue();
    if (_waitTime == 0.0f) {
        StartRunning(point);
    } else {
        _delaying = true;
        StartCoroutine(DelayedRun(_waitTime, point));
    }
}

Engine::IEnumerator FollowShot::DelayedRun(float seconds, Engine::Vector3 point) {
    if (_animator) _animator->SetBool("LookAround", true);
    co_await Engine::WaitForSeconds{seconds};
    StartRunning(point);
}

void FollowShot::StartRunning(Engine::Vector3 point) {
    // The other behaviours are stopped only here, so they keep the body during the wait.
    Movement::Enable();
    if (_animator && gameObject()->GetComponent<Person>()) _animator->SetBool("LookAround", false);
    _delaying = false;
    // Drops the corners of an earlier run, which would otherwise still be there to follow until
    // the new search answers.
    _path = Engine::NavMeshPath{};
    _running = true;
    _missPoint = point;
    ChooseTarget();
}

void FollowShot::ChooseTarget() {
    Engine::Vector2 r = Engine::Random::insideUnitCircle();
    // With an offset of 1.5, a sample of (0.6, 0.4) moves the goal by (0.9, 0, 0.6); its height
    // stays that of the miss.
    _target = _missPoint + Engine::Vector3(r.x, 0.0f, r.y) * _randomFollowOffset;
    RestartSearch();
}

void FollowShot::OnPathEnd() {
    if (Engine::Rigidbody* body = Body()) body->set_velocity({});
    _running = false;
    if (_animator) _animator->SetBool("LookAround", true);
}

void FollowShot::HoldWhileDelaying(Engine::Rigidbody& body, float) {
    // Keeps the vertical part, so a waiting person can still fall.
    body.set_velocity({0.0f, body.velocity().y, 0.0f});
}

void FollowShot::Disable() { _running = false; }

void FollowShot::Stop() {
    if (Engine::Rigidbody* body = Body()) body->set_velocity({});
}

}  // namespace Person
