/*
 * Runs a person from marker to marker by setting its body's velocity. Enable checks that a marker
 * exists and then starts at once or after a wait; StartRunning picks the first marker, and
 * FixedUpdate steers, moves on to the next one and runs the escape actions at the end. `_running`
 * gates the steps and blocks a second start.
 */
#include "game/npc/movement/flee.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/movement/flee_auto.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/movement/running_caution.hpp"

namespace Person {

namespace Runaway {

RunawayPoint* ClosestPoint(const std::vector<Engine::Ref<RunawayPoint>>& points, Engine::Vector3 position) {
    RunawayPoint* best = nullptr;
    float bestScore = 0.0f;
    for (const Engine::Ref<RunawayPoint>& ref : points) {
        RunawayPoint* point = ref.get();
        if (!point) continue;
        // The score is the distance to the marker's edge, negative inside it: a marker 10 away
        // with radius 3 scores 7 and beats one 8 away with radius 0.
        const float score = Engine::Vector3::Distance(position, point->transform()->position()) - point->Radius();
        if (!best || score < bestScore) {
            best = point;
            bestScore = score;
        }
    }
    return best;
}

RunawayPoint* AheadOf(RunawayPoint* point, Engine::Vector3 position) {
    // A chain closed into a ring could keep every point behind the person; a walk longer than any open
    // chain of the level stops there.
    const size_t cap = LevelController::Instance() ? LevelController::Instance()->RunawayPoints().size() + 1 : 64;
    for (size_t walked = 0; point && point->Next(); ++walked) {
        if (walked == cap) {
            Engine::Debug::LogWarning("The runaway chain loops; the flee starts where the walk stopped", point);
            break;
        }
        const Engine::Vector3 here = point->transform()->position();
        // With the marker at x = 0, the next at 10 and the person at 4, the product is 10 × -4,
        // below zero: the marker is behind and is skipped. For a person at -4 it is positive and
        // the walk stops. The last marker has no next and is returned even when behind, so a valid
        // input never gives null.
        if (Engine::Vector3::Dot(point->Next()->transform()->position() - here, here - position) >= 0.0f) break;
        point = point->Next();
    }
    return point;
}

RunawayPoint* ClosestOrWarn(const Engine::GameObject& object) {
    LevelController* controller = LevelController::Instance();
    RunawayPoint* point =
        controller ? ClosestPoint(controller->RunawayPoints(), object.transform()->position()) : nullptr;
    if (!point)
        Engine::Debug::LogWarning("No runaway points in the level: " + object.name() + " does not flee", &object);
    return point;
}

}  // namespace Runaway

void Flee::Enable() {
    _animator = FindAnimator();
    if (_disabled || _running) return;
    if (!Runaway::ClosestOrWarn(*gameObject())) return;
    if (auto* automatic = gameObject()->GetComponent<FleeAuto>()) automatic->Disable();
    if (_waitTime != 0.0f)
        StartCoroutine(DelayedEnable(_waitTime));
    else
        StartRunning();
}

Engine::IEnumerator Flee::DelayedEnable(float seconds) {
    if (_animator) _animator->SetBool("LookAround", true);
    // Holds the person in place while it looks around.
    if (auto* path = gameObject()->GetComponent<FollowPath>()) path->SetSpeed(0.0f);
    co_await Engine::WaitForSeconds{seconds};
    StartRunning();
}

void Flee::StartRunning() {
    const Engine::Vector3 position = transform()->position();
    // Looked up again, because the person or the markers may have changed during the wait.
    RunawayPoint* first = Runaway::ClosestOrWarn(*gameObject());
    if (!first) return;
    Movement::Enable();
    if (PersonTarget* target = RunningCaution::TargetOf(*gameObject())) target->StartFlee();
    if (_animator) _animator->SetBool("LookAround", false);
    _current = Runaway::AheadOf(first, position);
    // A random position is drawn once per marker and kept until the marker is reached, so the
    // course stays steady.
    _targetPosition = _current->RandomPosition();
    _running = true;
    RunningCaution::ShoutIfBystander(*gameObject());
}

void Flee::FixedUpdate() {
    if (!_running) return;
    Engine::Rigidbody* body = Body();
    if (!body) return;
    const float step = Engine::Time::deltaTime();
    if (RunawayPoint* current = _current.get()) {
        const Engine::Vector3 d = Horizontal(_targetPosition - transform()->position());
        Engine::Vector3 desired;
        // During a damage reaction the desired velocity stays zero, so the person slows down
        // instead of running on.
        if (!_onDamageReaction) desired = d.normalized() * (_runSpeed * _currentInjuryMultipier);
        // At an acceleration of 3 and a step of 0.02 s, the velocity closes 6% of its gap each
        // step.
        body->set_velocity(Lerp(Horizontal(body->velocity()), desired, _runAcceleration * step));
        if (d.magnitude() < _waypointThreshold) {
            if (RunawayPoint* next = current->Next()) {
                _current = next;
                _targetPosition = next->RandomPosition();
            } else {
                // Cleared before the actions run, so the escape happens once. `_running` stays
                // true, and Enable then starts nothing until Disable is called.
                _current = nullptr;
                body->set_velocity({});
                _onEscaped.PerformAction(gameObject());
            }
        }
    }
    const Engine::Vector3 flat = Horizontal(body->velocity());
    // Checked again because the escape actions may have disabled the flee in this same step.
    if (_running && !IsZero(flat)) TurnToward(flat, _rotationSpeed * step);
}

void Flee::DamageHit() {
    Movement::DamageHit();
    // Assigned, not multiplied, so further hits do not add up: a run speed of 4 with 0.6 stays at
    // 2.4. Nothing here restores the full speed.
    _currentInjuryMultipier = _injurySpeedMultiplier;
}

void Flee::Disable() {
    Movement::Disable();
    _running = false;
}

}  // namespace Person
