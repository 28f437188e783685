#pragma once
// Person::TargetAwareness: what a mission target and a zombie target share. It makes the object a target
// of the level (registered on its first frame, eliminated when killed or shattered, removed when
// destroyed alive), sets the person's health from the level's requirement, and holds the awareness
// state None -> Caution -> Spotted. Every change shows on the HUD's warning list under the object's
// instance id, disables the object's movement behaviours (unless the alarm is a running caution) and
// runs the authored action lists; once aware the body brakes and, half way to spotted, turns to the
// player. On creation it applies the level's dynamic difficulty to the object's paths and attacker.
//
// Messages answered: "HearSound", "WitnessDeath", "FindBody", "StartFlee", "ShootPlayer", "DamageTaken",
// "OnKill", and `SetCautionToMax` by name.
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/mission/action.hpp"
#include "game/mission/event_manager.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/movement/movement.hpp"
#include "game/player/hud/hud_warnings.hpp"

namespace Person {

class TargetAwareness : public Engine::Behaviour {
public:
    enum class AwarenessState : int32_t { None = 0, Caution = 1, Spotted = 2 };
    struct AwarenessTrigger {
        EventManager::Event TriggerEvent;
        HUDWarnings::WarningType WarningType = HUDWarnings::WarningType::None;
    };

    bool Completed() const { return _completed; }
    AwarenessState State() const { return _awarenessState; }
    HUDWarnings::WarningType CautionType() const { return _cautionType; }
    float SpottedTimer() const { return _spottedTimer; }
    float SpotTime() const { return _internalSpotTime; }

    // One alarm of the given kind: None -> Caution -> Spotted.
    void IncreaseAwareness(HUDWarnings::WarningType warningType);
    // The latest alarm becomes Spotted and the HUD shows it so; the state stays.
    void SetCautionToMax();

    void HearSound() { IncreaseAwareness(HUDWarnings::WarningType::CautionMissed); }
    void WitnessDeath() { IncreaseAwareness(HUDWarnings::WarningType::CautionKill); }
    void FindBody() { IncreaseAwareness(HUDWarnings::WarningType::CautionBody); }
    // The running caution of a target that starts to flee.
    void StartFlee() { IncreaseAwareness(HUDWarnings::WarningType::CautionRunning); }
    virtual void ShootPlayer() { IncreaseAwareness(HUDWarnings::WarningType::CautionKill); }
    void DamageTaken() { IncreaseAwareness(HUDWarnings::WarningType::CautionDamage); }
    virtual void OnKill();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_completed", &TargetAwareness::_completed)
            .Field("_healthMultiplier", &TargetAwareness::_healthMultiplier)
            .Field("_enterInSpottedTime", &TargetAwareness::_enterInSpottedTime)
            .Field("_enterInSpottedWithSilencer", &TargetAwareness::_enterInSpottedWithSilencer)
            .Field("_animatorCaution", &TargetAwareness::_animatorCaution)
            .Field("_animatorSpotted", &TargetAwareness::_animatorSpotted)
            .Field("_onEnteredInCaution", &TargetAwareness::_onEnteredInCaution)
            .Field("_onEnterdInSpotted", &TargetAwareness::_onEnterdInSpotted)
            .Field("_increaseAwarenessTriggers", &TargetAwareness::_increaseAwarenessTriggers)
            .Field("_stopAcceleration", &TargetAwareness::_stopAcceleration)
            .Field("_lookSpeed", &TargetAwareness::_lookSpeed)
            .Field("_decelerationFactor", &TargetAwareness::_decelerationFactor)
            .Field("_maxRetries", &TargetAwareness::_maxRetries)
            .Field("_ignoreAwarenessLevel", &TargetAwareness::_ignoreAwarenessLevel)
            .Field("_awarenessState", &TargetAwareness::_awarenessState)
            .Field("_cautionType", &TargetAwareness::_cautionType)
            .Method("HearSound", &TargetAwareness::HearSound)
            .Method("WitnessDeath", &TargetAwareness::WitnessDeath)
            .Method("FindBody", &TargetAwareness::FindBody)
            .Method("StartFlee", &TargetAwareness::StartFlee)
            .Method("ShootPlayer", &TargetAwareness::ShootPlayer)
            .Method("DamageTaken", &TargetAwareness::DamageTaken)
            .Method("OnKill", &TargetAwareness::OnKill)
            .Method("SetCautionToMax", &TargetAwareness::SetCautionToMax);
    }

protected:
    // The bus: a mission target answers its awareness triggers; a zombie only the player's death.
    virtual bool AlwaysListensToBus() const { return false; }
    virtual void HandleNotifyEvent(const EventManager::Event& evt);
    // A zombie still turns to the player after it died.
    virtual bool TurnsOnlyWhileAlive() const { return true; }
    HUDWarnings* Warnings();
    Person* OwnPerson() const { return _person.get(); }

    bool _completed = false;
    float _healthMultiplier = 1.0f;
    float _enterInSpottedTime = 4.0f;           // seconds
    float _enterInSpottedWithSilencer = 10.0f;  // seconds
    std::string _animatorCaution = "Caution";
    std::string _animatorSpotted;
    Mission::Action _onEnteredInCaution;
    Mission::Action _onEnterdInSpotted;
    std::vector<AwarenessTrigger> _increaseAwarenessTriggers;
    float _stopAcceleration = 5.0f;  // per second
    float _lookSpeed = 10.0f;        // per second
    float _decelerationFactor = 0.85f;
    int _maxRetries = 5;
    bool _ignoreAwarenessLevel = false;
    AwarenessState _awarenessState = AwarenessState::None;
    HUDWarnings::WarningType _cautionType = HUDWarnings::WarningType::None;
    Engine::Ref<Person> _person;
    Engine::Ref<Engine::Animator> _animator;
    float _spottedTimer = -1.0f;  // seconds in caution; -1: not counting
    Engine::Quaternion _lookDirection = Engine::Quaternion::identity();
    std::vector<Engine::Ref<Movement>> _movements;
    int _warningId = 0;
    Engine::Ref<HUDWarnings> _warnings;
    float _internalSpotTime = 0.0f;

private:
    void SetState(AwarenessState state, HUDWarnings::WarningType kind);
    void Complete();

    Engine::Connection _busConnection;
    Engine::Connection _shatterConnection;
};

}  // namespace Person

namespace Engine {
// Authored as {"TriggerEvent": {"eventType": 8, "parameters": ["Alarm"]}, "WarningType": 2}.
template <>
struct FieldIO<Person::TargetAwareness::AwarenessTrigger> {
    using T = Person::TargetAwareness::AwarenessTrigger;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<EventManager::Event>::Copy(target.TriggerEvent, source.TriggerEvent, remap);
        target.WarningType = source.WarningType;
    }
};
}  // namespace Engine
