#pragma once
// Person::Killer: the power of an armed person to kill. It holds authored kill actions; an action fires
// by the mission time this killer has seen (from the bus's MissionStart), by a matching bus event, or by
// an authored call (`DoKillAction`, `DoKillActions`), and shoots at its targets through the person's
// `Person::Weapon`. A person target is killed at once with a body- or head-shot feedback; a ShootPlayer
// target starts the player kill: wait for line of sight, turn toward the player, and `_killPlayerDelay`
// seconds after the first sight throw `Killed` (the mission's failure), unless the killer was killed,
// frozen or switched off meanwhile.
//
// Sends "ShootPlayer" to its own object (no receiver required) when it starts aiming at the player.
// Throws `Killed` and `HighlightKiller` with its body hit collider's object as sender.
//
// Choice: once switched off, the killer never listens to the bus again; enabled again, it still fires by
// time and by calls.
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "game/mission/event_manager.hpp"

namespace Person {

class Person;
class Weapon;
class Killer;

class KillAction {
public:
    enum class ShotType : int32_t { BodyShot = 0, HeadShot = 1, ShootPlayer = 2 };

    struct KillTarget {
        Engine::Ref<Person> _targetPerson;
        ShotType _shotType = ShotType::BodyShot;
        bool _highlightKiller = false;
        Engine::Vector3 _shotHitOffset;
        bool _overrideDirection = false;
        Engine::Vector3 _localDirectionOverride;
        float _maxDistance = 0.0f;

        Person* TargetPerson() const { return _targetPerson.get(); }
        ShotType GetShotType() const { return _shotType; }
        bool HighLightKiller() const { return _highlightKiller; }
        Engine::Vector3 ShotHitOffset() const { return _shotHitOffset; }
        bool OverrideDirection() const { return _overrideDirection; }
        Engine::Vector3 DirectionOverride() const { return _localDirectionOverride; }
        float MaxDistance() const { return _maxDistance; }
    };

    // Fires from `placement` (every caller passes the killer's own object's).
    void PerformKill(Engine::Transform* placement);
    bool VerifyTimer(float currentTime) const { return _triggerTime != 0.0f && currentTime >= _triggerTime; }

    bool TimeTriggered() const { return _timeTriggered; }
    void SetTimeTriggered(bool value) { _timeTriggered = value; }
    float TriggerTime() const { return _triggerTime; }
    void SetTriggerTime(float value) { _triggerTime = value; }
    float TriggerDelay() const { return _triggerDelay; }
    void SetTriggerDelay(float value) { _triggerDelay = value; }
    float ShotDuration() const { return _shotDuration; }
    const std::vector<KillTarget>& KillTargets() const { return _targets; }
    bool Deactivated() const { return _deactivated; }
    void SetDeactivated(bool value) { _deactivated = value; }
    bool Fired() const { return _fired; }
    const std::vector<EventManager::Event>& TriggerEvents() const { return _triggerEvents; }
    const std::vector<EventManager::Event>& CancelEvents() const { return _cancelEvents; }

    std::vector<KillTarget> _targets;
    float _triggerTime = 0.0f;
    float _triggerDelay = 0.0f;
    float _shotDuration = 0.1f;
    std::vector<EventManager::Event> _triggerEvents;
    std::vector<EventManager::Event> _cancelEvents;
    bool _once = true;
    bool _fired = false;
    bool _timeTriggered = false;
    bool _deactivated = false;

private:
    void ShootPerson(Killer& killer, const KillTarget& target);
    void ShootAhead(Killer& killer, const KillTarget& target);
};

class Killer : public Engine::Behaviour {
public:
    float KillPlayerDelay() const { return _killPlayerDelay; }
    void SetKillPlayerDelay(float value) { _killPlayerDelay = value; }
    std::vector<KillAction>& KillActions() { return _killActions; }
    float Timer() const { return _timer; }

    // Fires the action at `index` as a bus event would; an index past the list does nothing.
    void DoKillActions(int index);
    void DoKillAction() { DoKillActions(0); }
    void Enable() { set_enabled(true); }
    void Disable() { set_enabled(false); }
    void HandleNotifyEvent(const EventManager::Event& evt);
    // The weapon's stop and the aim pose dropped.
    void StopShooting();

    // An armed killer fires through its weapon and shows the HUD's blood overlay as it aims at the
    // player; an unarmed one (a zombie's claws) never looks for a weapon.
    virtual bool Armed() const { return true; }

    // Reached by the actions.
    Person* OwnPerson() const;
    bool OwnPersonCanShoot() const;
    Weapon* FindWeapon();
    Weapon* CurrentWeapon() const { return _weapon.get(); }
    Engine::Animator* KillerAnimator() const { return _animator.get(); }
    float WeaponHight() const { return _weaponHight; }
    void StartPlayerKill();
    void StartDelayStopShooting(float seconds);
    void HighlightKiller();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_weaponHight", &Killer::_weaponHight)
            .Field("_killActions", &Killer::_killActions)
            .Field("_lookSpeed", &Killer::_lookSpeed)
            .Field("_killPlayerDelay", &Killer::_killPlayerDelay)
            .Field("_visibilityMask", &Killer::_visibilityMask)
            .Field("_visibilityCheckInterval", &Killer::_visibilityCheckInterval)
            .Field("_isCharacterMove", &Killer::_isCharacterMove)
            .Method("DoKillAction", &Killer::DoKillAction)
            .Method("DoKillActions", &Killer::DoKillActions)
            .Method("Enable", &Killer::Enable)
            .Method("Disable", &Killer::Disable);
    }

protected:
    float _weaponHight = 0.0f;
    std::vector<KillAction> _killActions;
    float _lookSpeed = 10.0f;
    float _killPlayerDelay = 0.5f;
    Engine::LayerMaskField _visibilityMask{0};
    float _visibilityCheckInterval = 0.5f;
    bool _isCharacterMove = false;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Weapon> _weapon;
    bool _timerEnabled = false;
    float _timer = 0.0f;

private:
    Engine::IEnumerator PlayerKill();
    Engine::IEnumerator DelayedKillCall(int index);
    Engine::IEnumerator DelayStopShooting(float seconds);
    void Fire(KillAction& action);
    bool IsVisible() const;
    // Turns toward the player's position (horizontally) and holds the aim pose; answers the target rotation.
    Engine::Quaternion AimAtPlayer(Engine::Vector3 playerPosition);
    Engine::GameObject* Sender() const;
    void WatchOwnPerson();
    void HandleFeedbackKilled();

    Engine::Connection _busConnection;
    Engine::Connection _killedStop, _frozenStop, _feedbackKilled;
};

}  // namespace Person

namespace Engine {
// Authored as {"_targetPerson": "#id:Person.Person", "_shotType": 0, ...}, every member optional.
template <>
struct FieldIO<Person::KillAction::KillTarget> {
    using T = Person::KillAction::KillTarget;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        Ref<Person::Person> person = target._targetPerson;
        target = source;
        target._targetPerson = person;
        FieldIO<Ref<Person::Person>>::Copy(target._targetPerson, source._targetPerson, remap);
    }
};
// Authored as {"_targets": [...], "_triggerTime": 5, "_triggerEvents": [...], ...}, every member optional.
template <>
struct FieldIO<Person::KillAction> {
    using T = Person::KillAction;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction& remap);
};
}  // namespace Engine
