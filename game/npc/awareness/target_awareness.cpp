/*
 * Raises a target's alarm in steps and tells the level when the target is completed or removed.
 * Alarm messages such as HearSound and matching bus events go through IncreaseAwareness, and
 * SetState turns a new level into stopped movement, authored actions, a HUD warning and animator
 * flags. A caution that is not a running one also starts `_spottedTimer`, which Update counts
 * until it raises the last step itself. Start sets `_warningId`, the key under which warnings are
 * later added and removed.
 */
#include "game/npc/awareness/target_awareness.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/scripted/uncontrolled.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/app/app.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Person {

using WarningType = HUDWarnings::WarningType;

void TargetAwareness::Awake() {
    for (Movement* movement : GetComponents<Movement>()) _movements.emplace_back(movement);
    _person = GetComponent<Person>();
    if (AlwaysListensToBus() || !_increaseAwarenessTriggers.empty()) {
        if (EventManager* bus = EventManager::Instance())
            _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& evt) { HandleNotifyEvent(evt); });
    }
    ::User::Profile* profile = App::User();
    WeaponDatas::WeaponData* weapon = profile ? profile->SelectedWeapon() : nullptr;
    // The spot time is fixed here, once, from the weapon selected at this moment. With the default
    // fields a silenced weapon gives 10 seconds of caution before spotted; a loud one, no weapon
    // or no profile gives 4.
    _internalSpotTime = weapon && weapon->UpgradeParams().Silenced() ? _enterInSpottedWithSilencer : _enterInSpottedTime;
    const Mission::Deceleration rule{.factor = _decelerationFactor, .maxRetries = _maxRetries, .recentFailsOnly = false,
                                     .excludedCodes = {"Brief", "Helicopter"}, .scaleWaypointWaits = true,
                                     .additiveKillDelay = 0.0f};
    rule.Apply(*gameObject());
}

void TargetAwareness::OnEnable() {
    if (_person) _shatterConnection = _person->OnFreezeShatter.Subscribe([this] { Complete(); });
}

void TargetAwareness::OnDisable() {
    if (LevelController::Instance())
        if (HUDWarnings* warnings = Warnings()) warnings->RemoveWarning(_warningId);
    _shatterConnection.Disconnect();
}

void TargetAwareness::Start() {
    LevelController* controller = LevelController::Instance();
    if (controller) controller->RegisterTarget(gameObject());
    LevelData* level = LevelController::Data();
    // The floor of 1 keeps a tiny requirement from giving a person without health: multiplier 1.0
    // with an expected damage of 0.4 yields 1.0, with 120 it yields 120. Daily and time event
    // levels keep the health that Person::Initialize set.
    if (level && _person && !level->IsDaily() && !level->IsTimeEvent())
        _person->SetMaxHealth(std::max(1.0, static_cast<double>(_healthMultiplier) * level->WeaponRequirements().ExpDamage()));
    _animator = GetComponentInChildren<Engine::Animator>();
    _warningId = gameObject()->GetInstanceID();
}

HUDWarnings* TargetAwareness::Warnings() {
    // Looked up on demand and tried again until the HUD exists, so the result may be null and
    // callers must test it.
    if (!_warnings) {
        LevelController* controller = LevelController::Instance();
        if (controller && controller->HUD()) _warnings = controller->HUD()->Warnings();
    }
    return _warnings.get();
}

void TargetAwareness::IncreaseAwareness(WarningType warningType) {
    // The kind is stored even when the level is ignored, because Update tests it on its own. One
    // call moves one step at most: a HearSound followed by a DamageTaken goes from None to Caution
    // to Spotted, and further alarms leave the state there.
    _cautionType = warningType;
    if (_ignoreAwarenessLevel) return;
    if (_awarenessState == AwarenessState::None)
        SetState(AwarenessState::Caution, warningType);
    else if (_awarenessState == AwarenessState::Caution)
        SetState(AwarenessState::Spotted, warningType);
}

void TargetAwareness::SetCautionToMax() {
    // Overwriting the kind also ends the early return in Update that a running caution causes.
    _cautionType = WarningType::Spotted;
    if (HUDWarnings* warnings = Warnings()) warnings->AddWarning(WarningType::Spotted, _warningId);
}

void TargetAwareness::SetState(AwarenessState state, WarningType kind) {
    // Asking for the current state does nothing, so the entry actions run once per change and not
    // once per alarm.
    if (state == _awarenessState || _ignoreAwarenessLevel) return;
    _awarenessState = state;
    if (state != AwarenessState::None && kind != WarningType::CautionRunning)
        for (const Engine::Ref<Movement>& movement : _movements)
            if (movement) movement->Disable();
    if (state == AwarenessState::Caution) {
        _onEnteredInCaution.PerformAction(gameObject());
        if (HUDWarnings* warnings = Warnings()) warnings->AddWarning(kind, _warningId);
        if (kind != WarningType::CautionRunning) {
            LevelController* controller = LevelController::Instance();
            if (Player::CharacterShooter* player = controller ? controller->Player() : nullptr) {
                Engine::Vector3 toPlayer = player->transform()->position() - transform()->position();
                // The height difference is dropped so the body turns about the vertical axis
                // without tilting. A zero vector has no direction, hence the length test. The
                // direction is taken once, on entering caution, and does not follow the player
                // afterwards.
                toPlayer.y = 0.0f;
                if (toPlayer.sqrMagnitude() > 0.0f) _lookDirection = Engine::Quaternion::LookRotation(toPlayer);
            }
            // Leaves the idle value -1 and starts the count, with or without a player to look at.
            _spottedTimer = 0.0f;
        }
    } else if (state == AwarenessState::Spotted) {
        if (HUDWarnings* warnings = Warnings()) warnings->AddWarning(WarningType::Spotted, _warningId);
        _onEnterdInSpotted.PerformAction(gameObject());
    }
    if (_animator) {
        if (!_animatorCaution.empty()) _animator->SetBool(_animatorCaution, state == AwarenessState::Caution);
        if (!_animatorSpotted.empty()) _animator->SetBool(_animatorSpotted, state == AwarenessState::Spotted);
    }
}

void TargetAwareness::Update() {
    if (_cautionType == WarningType::CautionRunning) return;
    const float dt = Engine::Time::deltaTime();
    if (_awarenessState != AwarenessState::None) {
        Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
        if (body && !body->isKinematic()) {
            const Engine::Vector3 v = body->velocity();
            // Brakes sideways motion and keeps the fall speed. At 5 per second and a 0.02 second
            // frame, a tenth of the horizontal speed goes per frame; the clamp stops a long frame
            // from overshooting.
            body->set_velocity(Engine::Vector3::Lerp(v, {0.0f, v.y, 0.0f}, std::clamp(_stopAcceleration * dt, 0.0f, 1.0f)));
        }
        if (_awarenessState == AwarenessState::Caution && _spottedTimer != -1.0f) _spottedTimer += dt;
    }
    // Back at -1 the timer neither counts nor passes this test again, so the step to Spotted is
    // raised once.
    if (_spottedTimer >= _internalSpotTime) {
        IncreaseAwareness(WarningType::None);
        _spottedTimer = -1.0f;
    }
    const bool alive = _person && _person->IsAlive();
    // With a 4 second spot time the turn starts at 2 seconds and ends when the timer is reset. If
    // a second alarm brings Spotted at 3 seconds, the timer stays at 3 and the turn goes on.
    if ((alive || !TurnsOnlyWhileAlive()) && _spottedTimer >= _internalSpotTime * 0.5f)
        transform()->set_rotation(
            Engine::Quaternion::Lerp(transform()->rotation(), _lookDirection, std::clamp(_lookSpeed * dt, 0.0f, 1.0f)));
}

void TargetAwareness::HandleNotifyEvent(const EventManager::Event& evt) {
    // The loop does not stop at the first match: two triggers matching one event take the target
    // from None straight through Caution to Spotted.
    for (std::size_t i = 0; i < _increaseAwarenessTriggers.size(); ++i)
        if (_increaseAwarenessTriggers[i].TriggerEvent.VerifyTo(evt)) IncreaseAwareness(_increaseAwarenessTriggers[i].WarningType);
}

void TargetAwareness::OnKill() { Complete(); }

void TargetAwareness::Complete() {
    if (HUDWarnings* warnings = Warnings()) warnings->RemoveWarning(_warningId);
    _completed = true;
    if (LevelController* controller = LevelController::Instance()) controller->OnTargetEliminated(gameObject(), false);
}

void TargetAwareness::OnDestroy() {
    _busConnection.Disconnect();
    _shatterConnection.Disconnect();
    // Without a person, `_completed` stands in for its life state, so a target already reported as
    // eliminated is not reported as removed too.
    const bool alive = _person ? _person->IsAlive() : !_completed;
    if (LevelController* controller = LevelController::Instance(); controller && alive) controller->OnTargetRemoved(gameObject());
}

}  // namespace Person

namespace Engine {

bool FieldIO<Person::TargetAwareness::AwarenessTrigger>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    // Filled aside and moved over at the end, so a failed read leaves `out` as it was.
    T read;
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "TriggerEvent", read.TriggerEvent, ctx, error) ||
        !Member(j, "WarningType", read.WarningType, ctx, error))
        return false;
    out = std::move(read);
    return true;
}

}  // namespace Engine
