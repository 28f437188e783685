#pragma once
// Mission::Uncontrolled: a body out of control (a falling car, a crashing craft), pushed and spun in the
// physics step by a timetable of forces (`Mission::TimedForce`), with friction changes and effects as each
// window opens, and an effect and actions once it comes to rest (below 0.1 m/s).
//
// Contacts while running (with anything but its own object, and only when it was moving fast enough)
// bring the collision effect and run the collision action once; `PlayAnimation` hands the body to its
// animators.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/mission/action.hpp"
#include "game/npc/movement/movement.hpp"

class LevelData;

namespace Mission {

struct TimedForce {
    Engine::Vector3 Force;
    Engine::Vector3 Torque;
    float Friction = -1.0f;
    bool Global = false;
    float StartTime = 0.0f;
    float Duration = 0.0f;
    Engine::ForceMode ForceMode = Engine::ForceMode::Force;
    std::string _FeedbackFX;
    Engine::Ref<Engine::GameObject> _feedbackFXGo;
    bool FeedbackShowed = false;
    float Timer = 0.0f;

    // The effect, loaded from the content by `_FeedbackFX` on first use; none without a path.
    Engine::GameObject* FeedbackFX();
    bool InWindow() const { return StartTime <= Timer && Timer <= StartTime + Duration; }
};

class Uncontrolled : public Person::Movement {
public:
    void Enable() override;
    void Disable() override;
    void PlayAnimation();

    const std::vector<TimedForce>& Forces() const { return _forces; }
    bool Stopped() const { return _stopped; }

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(Engine::Collision collision);
    void OnCollisionStay(Engine::Collision collision);

    static void Reflect(auto& t) {
        Movement::Reflect(t);
        t.Field("_forces", &Uncontrolled::_forces)
            .Field("_onCollisionAction", &Uncontrolled::_onCollisionAction)
            .Field("_onCollisionFXPath", &Uncontrolled::_onCollisionFXPath)
            .Field("_collisionFxOnce", &Uncontrolled::_collisionFxOnce)
            .Field("_onStopAction", &Uncontrolled::_onStopAction)
            .Field("_onStopFX", &Uncontrolled::_onStopFX)
            .Field("_turnColliderOn", &Uncontrolled::_turnColliderOn)
            .Field("_collidersToDisable", &Uncontrolled::_collidersToDisable)
            .Field("_minSpeedToExplode", &Uncontrolled::_minSpeedToExplode)
            .Method("PlayAnimation", &Uncontrolled::PlayAnimation)
            .Method("OnCollisionEnter", &Uncontrolled::OnCollisionEnter)
            .Method("OnCollisionStay", &Uncontrolled::OnCollisionStay);
    }

protected:
    std::vector<TimedForce> _forces;
    Action _onCollisionAction;
    std::string _onCollisionFXPath;
    bool _collisionFxOnce = true;
    Action _onStopAction;
    Engine::Ref<Engine::GameObject> _onStopFX;
    bool _turnColliderOn = false;
    std::vector<Engine::Ref<Engine::Collider>> _collidersToDisable;
    float _minSpeedToExplode = 0.0f;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    bool _running = false;
    bool _stopped = false;
    bool _collided = false;
    bool _collisionActed = false;
    float _lastSpeed = 0.0f;
    float _lastSpeed2 = 0.0f;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Rigidbody> _rigidbody;

private:
    Engine::IEnumerator TurnColliderOn();
    void PlaceEffect(Engine::GameObject* effect);
    bool QualifyingContact(const Engine::Collision& collision) const;
    Engine::GameObject* CollisionFX();
    Engine::Ref<Engine::GameObject> _onCollisionFX;
};

// Mission::Deceleration: the dynamic difficulty shared by the targets and the scripted movers. It acts
// only while the switch is on, the selected weapon meets the current level's requirements and the level
// lies in a region numbered 0 or 3, and not when the mission code holds one of `excludedCodes`. Then,
// with f = `factor` to the power of the counted failures (at most `maxRetries`), the object's path
// speeds are multiplied by f (its path's waypoint waits too with `scaleWaypointWaits`), its attacker's
// kill-action trigger times and delays divided by f and its kill delay lengthened by
// `additiveKillDelay` seconds per counted failure.
struct Deceleration {
    float factor = 1.0f;
    int maxRetries = 5;
    bool recentFailsOnly = false;  // count the failures since the level's last win, else all of them
    std::vector<std::string> excludedCodes;
    bool scaleWaypointWaits = false;
    float additiveKillDelay = 0.0f;  // seconds per counted failure

    // Answers f (1 when nothing applies).
    float Apply(Engine::GameObject& object) const;

private:
    bool Applies(const LevelData& level) const;
};

// Mission::DecelerateOnRetry: the dynamic difficulty of scripted movers and attackers. When created, after
// recent failed attempts in a region numbered 0 or 3 with a weapon that meets the level's requirements,
// it slows the path movers of its object and delays its attacker: speeds x f, kill-action times / f,
// the kill delay + `_additiveTimeToKillPlayer` per counted failure, f being `_factor` to the power of the
// failures counted (at most `_maxRetries`).
class DecelerateOnRetry : public Engine::Behaviour {
public:
    void Awake() override;
    static void Reflect(auto& t) {
        t.Field("_factor", &DecelerateOnRetry::_factor)
            .Field("_maxRetries", &DecelerateOnRetry::_maxRetries)
            .Field("_additiveTimeToKillPlayer", &DecelerateOnRetry::_additiveTimeToKillPlayer);
    }

protected:
    float _factor = 1.0f;
    int _maxRetries = 5;
    float _additiveTimeToKillPlayer = 2.5f;
    LevelData* _currentLevel = nullptr;
};

}  // namespace Mission

namespace Engine {
// Authored as {"Force": [x, y, z], "Torque": [...], "Friction": -1, "Global": false, "StartTime": 0,
// "Duration": 0, "ForceMode": 0, "_FeedbackFX": "path"}, every member optional.
template <>
struct FieldIO<Mission::TimedForce> {
    using T = Mission::TimedForce;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
