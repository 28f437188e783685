/*
 * Drives a physics body by timed forces, and separately eases the difficulty of movers and
 * attackers after failed attempts. Uncontrolled gathers its body and colliders in Awake, and
 * Enable sets the running flag that both the physics step and the contact handlers check.
 * FixedUpdate plays the force records and keeps the short speed history that decides which
 * contacts count. Deceleration shares no state with it: DecelerateOnRetry fills in a rule and
 * applies it once to its own object. The reader at the end turns authored data into force records.
 */
#include "game/npc/scripted/uncontrolled.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/attack/killer.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/scripted/fly_path.hpp"
#include "game/state/app/app.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Mission {

Engine::GameObject* TimedForce::FeedbackFX() {
    if (!_feedbackFXGo && !_FeedbackFX.empty()) _feedbackFXGo = Person::Person::Load(_FeedbackFX);
    return _feedbackFXGo.get();
}

void Uncontrolled::Awake() {
    Movement::Awake();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _collider = GetComponent<Engine::Collider>();
    _colliders.clear();
    if (_collider) _colliders.emplace_back(_collider.get());
    for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>(true)) _colliders.emplace_back(collider);
}

// The records' timers are not reset, so enabling again after a Disable resumes the timetable where
// it stopped.
void Uncontrolled::Enable() {
    Movement::Enable();
    _running = true;
    if (_turnColliderOn) StartCoroutine(TurnColliderOn());
}

void Uncontrolled::Disable() {
    Movement::Disable();
    _running = false;
}

// The listed colliders go off at once, and the object's own collider turns from trigger to solid
// three physics steps later, so it doesn't become solid while the others are still on.
Engine::IEnumerator Uncontrolled::TurnColliderOn() {
    for (const auto& collider : _collidersToDisable)
        if (collider) collider->set_enabled(false);
    for (int i = 0; i < 3; ++i) co_await Engine::WaitForFixedUpdate{};
    if (_collider) _collider->set_isTrigger(false);
}

// The copy is parented to this object and moves with it. Null is accepted, so callers may pass an
// effect that isn't set.
void Uncontrolled::PlaceEffect(Engine::GameObject* effect) {
    if (effect) Engine::Instantiate(effect, transform()->position(), transform()->rotation(), transform());
}

// Gravity and the object's box collider go off so that they don't disturb the animated motion.
// _running is left alone, so force windows still act until Disable.
void Uncontrolled::PlayAnimation() {
    for (Engine::Animator* animator : GetComponentsInChildren<Engine::Animator>(true))
        if (!animator->enabled()) animator->set_enabled(true);
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->set_enabled(false);
    if (_rigidbody) _rigidbody->set_useGravity(false);
}

void Uncontrolled::FixedUpdate() {
    if (!_running || !_rigidbody) return;
    // Keeps the speed of the step before. An impact has already cut the velocity when the next
    // step reads it: after 12, 12 and a crash to 1, _lastSpeed is 1 but _lastSpeed2 is still 12,
    // and the contact is judged by the 12.
    _lastSpeed2 = _lastSpeed;
    _lastSpeed = _rigidbody->velocity().magnitude();
    const float step = Engine::Time::fixedDeltaTime();
    for (TimedForce& record : _forces) {
        // Both ends of the window are inclusive and Timer starts at 0, so a record with StartTime
        // 0 and Duration 0 acts in exactly one step, which suits a single impulse.
        if (record.InWindow()) {
            if (record.Global) {
                _rigidbody->AddForce(record.Force, record.ForceMode);
                _rigidbody->AddTorque(record.Torque, record.ForceMode);
            } else {
                // Relative forces follow the body's own axes and turn with it as it spins.
                _rigidbody->AddRelativeForce(record.Force, record.ForceMode);
                _rigidbody->AddRelativeTorque(record.Torque, record.ForceMode);
            }
            // Negative means no change, while 0 is a real value. The material is a local copy, so
            // it has to be set back on the collider; writing -1 into the record afterwards makes
            // the change happen once.
            if (record.Friction >= 0.0f) {
                for (const auto& collider : _colliders) {
                    if (!collider) continue;
                    Engine::PhysicMaterial material = collider->material();
                    material.friction = record.Friction;
                    collider->set_material(material);
                }
                record.Friction = -1.0f;
            }
            if (!record.FeedbackShowed && record.FeedbackFX()) {
                PlaceEffect(record.FeedbackFX());
                record.FeedbackShowed = true;
            }
        }
        // Advances whether or not the window is open, after the test, so the first step sees 0.
        record.Timer += step;
    }
    // _stopped is set before the actions and never cleared here, so this runs once even if the
    // body moves again. It depends on _onStopFX being set.
    if (!_stopped && _onStopFX && _rigidbody->velocity().magnitude() < 0.1f) {
        _stopped = true;
        PlaceEffect(_onStopFX.get());
        _onStopAction.PerformAction(gameObject());
    }
}

bool Uncontrolled::QualifyingContact(const Engine::Collision& collision) const {
    if (!_running) return false;
    const Engine::GameObject* other = collision.gameObject();
    // Anything whose root is this transform is part of the body itself and doesn't count.
    if (!other || other->transform()->root() == transform()) return false;
    // A minimum of 0 lets contacts of any speed through.
    return _minSpeedToExplode == 0.0f || _lastSpeed2 >= _minSpeedToExplode;
}

Engine::GameObject* Uncontrolled::CollisionFX() {
    if (!_onCollisionFX && !_onCollisionFXPath.empty()) _onCollisionFX = Person::Person::Load(_onCollisionFXPath);
    return _onCollisionFX.get();
}

// Without _collisionFxOnce each new contact places an effect; with it, OnCollisionStay places the
// only one. Handing on to OnCollisionStay runs the action on first touch, and the collision is
// moved from, so it must not be used after that call.
void Uncontrolled::OnCollisionEnter(Engine::Collision collision) {
    if (!QualifyingContact(collision)) return;
    if (!_collisionFxOnce) PlaceEffect(CollisionFX());
    OnCollisionStay(std::move(collision));
}

// A lasting contact is tested again each time, so one that didn't qualify at first touch can still
// count later.
void Uncontrolled::OnCollisionStay(Engine::Collision collision) {
    if (!QualifyingContact(collision)) return;
    if (_collisionFxOnce && !_collided && CollisionFX()) {
        _collided = true;
        PlaceEffect(CollisionFX());
    }
    // The flag is set before the action runs, so a contact caused by the action can't run it a
    // second time.
    if (!_collisionActed) {
        _collisionActed = true;
        _onCollisionAction.PerformAction(gameObject());
    }
}

// ---- dynamic difficulty ----

bool Deceleration::Applies(const LevelData& level) const {
    ::User::Profile* profile = App::User();
    WeaponDatas::WeaponData* weapon = profile ? profile->SelectedWeapon() : nullptr;
    if (!weapon || level.HasRecommendedWeaponParams(weapon->UpgradeParams()) || !App::DynamicDiffcultyEnabled()) return false;
    RegionData* region = level.Region();
    if (!region || (region->Number() != 0 && region->Number() != 3)) return false;
    // Exclusion is a substring match anywhere in the code. Empty entries are skipped because an
    // empty string is found in every code and would exclude them all.
    const std::string code = level.MissionCode();
    for (const std::string& excluded : excludedCodes)
        if (!excluded.empty() && code.find(excluded) != std::string::npos) return false;
    return true;
}

// Scales the components' current values in place, so a second call on the same object compounds
// the effect.
float Deceleration::Apply(Engine::GameObject& object) const {
    LevelData* level = LevelController::Data();
    if (!level || !Applies(*level)) return 1.0f;
    const int fails = recentFailsOnly ? level->NumberOfRecentFails() : level->NumberOfFails();
    // With factor 0.9, maxRetries 5 and 7 failures, n is 5 and f about 0.59. The lower bound of 0
    // turns a negative maxRetries into f = 1.
    const int n = std::max(0, std::min(fails, maxRetries));
    const float f = std::pow(factor, static_cast<float>(n));
    if (auto* follow = object.GetComponent<Person::FollowPath>()) {
        follow->SetSpeed(follow->MoveSpeed() * f);
        if (scaleWaypointWaits)
            for (Person::FollowPath::Waypoint& waypoint : follow->Waypoints()) waypoint.WaitTime *= f;
    }
    if (auto* fly = object.GetComponent<FlyPath>()) fly->SetSpeed(fly->MoveSpeed() * f);
    auto* killer = object.GetComponent<Person::Killer>();
    if (killer && killer->Armed()) {  // a zombie's claws keep their timing
        // Guards the divisions against a factor of 0. At f = 0.5 a trigger time of 2 becomes 4.
        if (f > 0.0f) {
            for (Person::KillAction& action : killer->KillActions()) {
                action.SetTriggerTime(action.TriggerTime() / f);
                action.SetTriggerDelay(action.TriggerDelay() / f);
            }
        }
        // Grows with the count rather than with f: 3 failures at 2.5 seconds add 7.5 seconds, even
        // where factor is 1.
        if (additiveKillDelay != 0.0f)
            killer->SetKillPlayerDelay(killer->KillPlayerDelay() + additiveKillDelay * static_cast<float>(n));
    }
    return f;
}

// Runs once per object, which the in-place scaling needs. FlyPath reads its speed every frame, so
// it doesn't matter which of the two components wakes first.
void DecelerateOnRetry::Awake() {
    _currentLevel = LevelController::Data();
    const Deceleration rule{.factor = _factor, .maxRetries = _maxRetries, .recentFailsOnly = true,
                            .excludedCodes = {}, .scaleWaypointWaits = false,
                            .additiveKillDelay = _additiveTimeToKillPlayer};
    rule.Apply(*gameObject());
}

}  // namespace Mission

namespace Engine {

bool FieldIO<Mission::TimedForce>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    // Reads into a temporary, so a bad member leaves out untouched. The chain stops at the first
    // failure. Timer, FeedbackShowed and the loaded effect are run state and start at their
    // defaults.
    T read;
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "Force", read.Force, ctx, error) ||
        !Member(j, "Torque", read.Torque, ctx, error) || !Member(j, "Friction", read.Friction, ctx, error) ||
        !Member(j, "Global", read.Global, ctx, error) || !Member(j, "StartTime", read.StartTime, ctx, error) ||
        !Member(j, "Duration", read.Duration, ctx, error) || !Member(j, "ForceMode", read.ForceMode, ctx, error) ||
        !Member(j, "_FeedbackFX", read._FeedbackFX, ctx, error))
        return false;
    out = std::move(read);
    return true;
}

}  // namespace Engine
