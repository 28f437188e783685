/*
 * Carries out authored kills: mission time, a bus event or a direct call leads to PerformKill,
 * which serves an action's targets in turn. A person dies within that call, a target without a
 * person makes the killer fire straight ahead, and a player target starts the PlayerKill
 * coroutine. Each action keeps its own fired, timed and cancelled flags, while the actions share
 * the killer's weapon and animator. The timer stands still until MissionStart arrives through the
 * subscription made in Awake.
 */
#include "game/npc/attack/killer.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/weapons/weapon.hpp"
#include "game/player/character_shooter.hpp"
#include "game/npc/awareness/line_of_sight.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/authored_record.hpp"

namespace Person {

namespace {

// The player's position, none when the mission has no player.
bool PlayerPosition(Engine::Vector3& out) {
    LevelController* controller = LevelController::Instance();
    Player::CharacterShooter* player = controller ? controller->Player() : nullptr;
    if (!player) return false;
    out = player->transform()->position();
    return true;
}

}  // namespace

// ---- actions ----

void KillAction::PerformKill(Engine::Transform* placement) {
    // This also stops an action that was cancelled while its delay was running.
    if (_deactivated || !placement) return;
    Killer* killer = placement->GetComponent<Killer>();
    if (!killer) return;
    if (killer->Armed() && !killer->FindWeapon()) return;
    // Tested once before the loop, so one call can serve several targets; inside it, the first
    // shot would block the rest.
    if (_once && _fired) return;
    for (const KillTarget& target : _targets) {
        const Engine::Vector3 from = placement->position();
        if (target._shotType == ShotType::ShootPlayer) {
            Engine::Vector3 player;
            // A limit of 0 means any distance. With 20, a player 25 away is skipped and _fired
            // stays as it was, so a later trigger can try again.
            if (target._maxDistance != 0.0f && PlayerPosition(player) &&
                Engine::Vector3::Distance(player, from) > target._maxDistance)
                continue;
            _fired = true;
            killer->StartPlayerKill();
            continue;
        }
        Person* person = target._targetPerson.get();
        if (person && target._maxDistance != 0.0f &&
            Engine::Vector3::Distance(person->transform()->position(), from) > target._maxDistance)
            continue;
        if (person)
            ShootPerson(*killer, target);
        else
            ShootAhead(*killer, target);
        _fired = true;
        if (target._highlightKiller) killer->HighlightKiller();
    }
}

void KillAction::ShootPerson(Killer& killer, const KillTarget& target) {
    Person& person = *target._targetPerson;
    Engine::Collider* collider = target._shotType == ShotType::HeadShot
                                     ? static_cast<Engine::Collider*>(person.HeadHitCollider())
                                     : static_cast<Engine::Collider*>(person.BodyHitCollider());
    // Without the chosen collider, the person's own transform becomes the frame for the authored
    // offset.
    Engine::Transform* hitTransform = collider ? collider->transform() : person.transform();
    person.Kill();
    const Engine::Vector3 hitPoint = hitTransform->TransformPoint(target._shotHitOffset);
    Engine::Vector3 direction;
    if (target._overrideDirection) {
        direction = killer.transform()->TransformDirection(target._localDirectionOverride);
    } else {
        // With a _weaponHight of 1.5 the shot runs from 1.5 units above the killer's position.
        const Engine::Vector3 origin = killer.transform()->position() + Engine::Vector3::up() * killer.WeaponHight();
        direction = hitPoint - origin;
    }
    person.DoFeedBack(hitPoint, direction.normalized(), hitTransform);
    if (Engine::Animator* animator = killer.KillerAnimator()) {
        animator->SetTrigger("Shoot");
        animator->SetBool("Aim", false);
    }
    // An unarmed killer has no weapon here; the kill above stands all the same.
    if (Weapon* weapon = killer.CurrentWeapon()) weapon->ShootOnce(person.transform()->position(), _shotDuration);
}

void KillAction::ShootAhead(Killer& killer, const KillTarget& target) {
    if (Engine::Animator* animator = killer.KillerAnimator()) {
        animator->SetBool("Aim", true);
        animator->SetFloat("AimAngle", 0.0f);
    }
    if (!killer.OwnPersonCanShoot()) return;
    Engine::Transform* own = killer.transform();
    // With a _maxDistance of 20 the weapon aims 20 units ahead; the coroutine below ends the fire
    // after _shotDuration.
    if (Weapon* weapon = killer.CurrentWeapon()) weapon->KeepShooting(own->position() + own->forward() * target._maxDistance, 0.0f);
    killer.StartDelayStopShooting(_shotDuration);
}

// ---- killer ----

void Killer::Awake() {
    if (EventManager* bus = EventManager::Instance())
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& evt) { HandleNotifyEvent(evt); });
}

void Killer::Start() {
    _animator = GetComponentInChildren<Engine::Animator>();
    if (_animator) _animator->set_alwaysAnimate(true);
    if (Armed()) FindWeapon();
}

Person* Killer::OwnPerson() const { return GetComponent<Person>(); }

bool Killer::OwnPersonCanShoot() const {
    Person* person = OwnPerson();
    return !person || (person->IsAlive() && !person->IsFrozen());
}

// Caches the first weapon found. The early return also keeps WatchOwnPerson from subscribing again
// on every call.
Weapon* Killer::FindWeapon() {
    if (_weapon) return _weapon.get();
    _weapon = GetComponentInChildren<Weapon>();
    if (_weapon) WatchOwnPerson();
    return _weapon.get();
}

void Killer::WatchOwnPerson() {
    Person* person = OwnPerson();
    if (!person || !_weapon) return;
    _killedStop = person->Killed.Subscribe([this] {
        if (_weapon) _weapon->StopShooting();
    });
    _frozenStop = person->Frozen.Subscribe([this] {
        if (_weapon) _weapon->StopShooting();
    });
}

void Killer::Update() {
    if (_timerEnabled) {
        _timer += Engine::Time::deltaTime();
        for (KillAction& action : _killActions) {
            // A trigger time of 5 fires in the first frame where _timer reaches 5; 0 never fires
            // by time.
            if (action.TimeTriggered() || !action.VerifyTimer(_timer)) continue;
            // Called directly, so _triggerDelay does not apply to timed actions.
            action.PerformKill(transform());
            // Set even if PerformKill refused, so time gives an action one attempt.
            action.SetTimeTriggered(true);
        }
    }
    Engine::Vector3 player;
    if (_isCharacterMove && PlayerPosition(player)) AimAtPlayer(player);
}

void Killer::OnDisable() {
    if (_weapon) {
        _killedStop.Disconnect();
        _frozenStop.Disconnect();
    }
    // A switched-off killer still stops its weapon and drops the aim pose once its person's
    // FeedbackKilled fires.
    if (Person* person = OwnPerson())
        _feedbackKilled = person->FeedbackKilled.Subscribe([this] { HandleFeedbackKilled(); });
    _busConnection.Disconnect();
}

void Killer::OnDestroy() {
    _busConnection.Disconnect();
    _killedStop.Disconnect();
    _frozenStop.Disconnect();
    _feedbackKilled.Disconnect();
}

void Killer::HandleFeedbackKilled() {
    _feedbackKilled.Disconnect();
    if (_weapon) _weapon->StopShooting();
    if (_animator) _animator->SetBool("Aim", false);
}

void Killer::DoKillActions(int index) {
    if (index < 0 || index >= static_cast<int>(_killActions.size())) return;
    KillAction& action = _killActions[static_cast<std::size_t>(index)];
    // The coroutine gets the index, because a reference into _killActions would not survive a
    // reallocation during the wait.
    if (action.TriggerDelay() > 0.0f)
        StartCoroutine(DelayedKillCall(index));
    else
        action.PerformKill(transform());
}

// Tries an action's triggers before its cancels. An event matching both fires an undelayed action
// and then cancels it; with a delay of 2 the later call finds it deactivated and does nothing.
void Killer::HandleNotifyEvent(const EventManager::Event& evt) {
    if (!enabled()) return;
    for (std::size_t i = 0; i < _killActions.size(); ++i) {
        KillAction& action = _killActions[i];
        for (const EventManager::Event& pattern : action.TriggerEvents()) {
            if (!pattern.VerifyTo(evt)) continue;
            DoKillActions(static_cast<int>(i));
            // Without the break, an event matching two patterns would start the action twice.
            break;
        }
        if (i >= _killActions.size()) break;  // a handler may not grow the list, but stay safe
        for (const EventManager::Event& pattern : _killActions[i].CancelEvents()) {
            if (!pattern.VerifyTo(evt)) continue;
            _killActions[i].SetDeactivated(true);
            StopShooting();
            break;
        }
    }
    if (evt.eventType == EventManager::EventType::MissionStart) _timerEnabled = true;
}

Engine::IEnumerator Killer::DelayedKillCall(int index) {
    co_await Engine::WaitForSeconds{_killActions[static_cast<std::size_t>(index)].TriggerDelay()};
    // The killer may have been killed or frozen during the wait.
    if (OwnPersonCanShoot() && index < static_cast<int>(_killActions.size()))
        _killActions[static_cast<std::size_t>(index)].PerformKill(transform());
}

void Killer::StopShooting() {
    if (_weapon) _weapon->StopShooting();
    if (_animator) _animator->SetBool("Aim", false);
}

void Killer::StartDelayStopShooting(float seconds) { StartCoroutine(DelayStopShooting(seconds)); }

Engine::IEnumerator Killer::DelayStopShooting(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    StopShooting();
}

Engine::GameObject* Killer::Sender() const {
    Person* person = OwnPerson();
    Engine::BoxCollider* body = person ? person->BodyHitCollider() : nullptr;
    return body ? body->gameObject() : gameObject();
}

void Killer::HighlightKiller() {
    Person* person = OwnPerson();
    if (!enabled() || (person && !person->IsAlive())) return;
    EventManager::ThrowEvent(EventManager::EventType::HighlightKiller, Sender());
}

void Killer::StartPlayerKill() { StartCoroutine(PlayerKill()); }

bool Killer::IsVisible() const {
    // An empty mask means no sight check, so the player kill starts at once.
    if (_visibilityMask.value == 0) return true;
    Engine::Vector3 player;
    Person* person = OwnPerson();
    // The ray runs from the player to this person's head. Without a player this stays false and
    // PlayerKill goes on waiting.
    return person && PlayerPosition(player) && HeadSeenFrom(player, *person, _visibilityMask.value);
}

// Eases toward the player by a share of the remaining angle, _lookSpeed times the frame time. With
// 10 and 0.02 seconds that is a fifth, so 90 degrees leaves 72, then 57.6. The full target is
// returned so that PlayerKill can measure what is left.
Engine::Quaternion Killer::AimAtPlayer(Engine::Vector3 playerPosition) {
    Engine::Vector3 direction = playerPosition - transform()->position();
    direction.y = 0.0f;
    // Straight above or below, the flat direction is zero and gives no heading, so the present
    // rotation is kept.
    Engine::Quaternion target = direction.sqrMagnitude() > 0.0f ? Engine::Quaternion::LookRotation(direction)
                                                                : transform()->rotation();
    if (_animator) {
        _animator->SetFloat("AimAngle", 0.0f);
        _animator->SetBool("Aim", true);
    }
    transform()->set_rotation(
        Engine::Quaternion::Slerp(transform()->rotation(), target, _lookSpeed * Engine::Time::deltaTime()));
    return target;
}

Engine::IEnumerator Killer::PlayerKill() {
    float timer = 0.0f;
    while (!IsVisible()) co_await Engine::WaitForSeconds{_visibilityCheckInterval};
    if (!OwnPersonCanShoot()) co_return;
    SendMessage("ShootPlayer", {}, Engine::SendMessageOptions::DontRequireReceiver);
    // The delay counts from first sight, so time spent turning is part of it.
    timer = 0.0f;
    bool running = true;
    LevelController* controller = LevelController::Instance();
    if (auto* hud = controller && Armed() ? controller->HUD() : nullptr) {
        Engine::GameObject* blood = hud->Blood();
        if (blood && !blood->activeSelf()) blood->SetActive(true);
    }
    while (running) {
        co_await Engine::WaitForEndOfFrame{};
        Engine::Vector3 player;
        // A point one unit ahead keeps the present heading when there is no player.
        if (!PlayerPosition(player)) player = transform()->position() + transform()->forward();
        const Engine::Quaternion target = AimAtPlayer(player);
        timer += Engine::Time::deltaTime();
        // Within 2 degrees counts as aimed. With a delay of 0.5 and 0.2 seconds spent turning,
        // KeepShooting gets the remaining 0.3.
        if (Engine::Quaternion::Angle(transform()->rotation(), target) < 2.0f) {
            if (OwnPersonCanShoot() && _weapon) _weapon->KeepShooting(player, _killPlayerDelay - timer);
            running = false;
        }
        // A slower turn ends here without KeepShooting; the kill below still follows.
        if (timer >= _killPlayerDelay) running = false;
    }
    // Uses up the rest of the delay, so a quick turn does not bring the kill forward.
    while (timer < _killPlayerDelay) {
        co_await Engine::NextFrame{};
        timer += Engine::Time::deltaTime();
    }
    // Checked once more at the end, so killing, freezing or switching off the killer during the
    // delay prevents the event.
    if (enabled() && OwnPersonCanShoot()) {
        if (_weapon) _weapon->HitShot();
        EventManager::ThrowEvent(EventManager::EventType::Killed, Sender());
    }
}

}  // namespace Person

namespace Engine {

bool FieldIO<Person::KillAction::KillTarget>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    T read;
    // Both highlight keys fill _highlightKiller; _highlightZombieKill is read second, so it wins
    // when both are present.
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_targetPerson", read._targetPerson, ctx, error) ||
        !Member(j, "_shotType", read._shotType, ctx, error) ||
        !Member(j, "_highlightKiller", read._highlightKiller, ctx, error) ||
        !Member(j, "_highlightZombieKill", read._highlightKiller, ctx, error) ||
        !Member(j, "_shotHitOffset", read._shotHitOffset, ctx, error) ||
        !Member(j, "_overrideDirection", read._overrideDirection, ctx, error) ||
        !Member(j, "_localDirectionOverride", read._localDirectionOverride, ctx, error) ||
        !Member(j, "_maxDistance", read._maxDistance, ctx, error))
        return false;
    // Moved out only when all members were read, so a failure leaves out unchanged.
    out = std::move(read);
    return true;
}

bool FieldIO<Person::KillAction>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    T read;
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_targets", read._targets, ctx, error) ||
        !Member(j, "_triggerTime", read._triggerTime, ctx, error) ||
        !Member(j, "_triggerDelay", read._triggerDelay, ctx, error) ||
        !Member(j, "_shotDuration", read._shotDuration, ctx, error) ||
        !Member(j, "_triggerEvents", read._triggerEvents, ctx, error) ||
        !Member(j, "_cancelEvents", read._cancelEvents, ctx, error) || !Member(j, "_once", read._once, ctx, error))
        return false;
    out = std::move(read);
    return true;
}

// Copies the run state along with the authored values, so a copy of a fired once-only action
// counts as fired.
void FieldIO<Person::KillAction>::Copy(T& target, const T& source, const RemapFunction& remap) {
    target._triggerTime = source._triggerTime;
    target._triggerDelay = source._triggerDelay;
    target._shotDuration = source._shotDuration;
    target._once = source._once;
    target._fired = source._fired;
    target._timeTriggered = source._timeTriggered;
    target._deactivated = source._deactivated;
    // The lists go through FieldIO with remap, so the person references inside the targets can be
    // redirected; plain assignment would skip that.
    FieldIO<std::vector<Person::KillAction::KillTarget>>::Copy(target._targets, source._targets, remap);
    FieldIO<std::vector<EventManager::Event>>::Copy(target._triggerEvents, source._triggerEvents, remap);
    FieldIO<std::vector<EventManager::Event>>::Copy(target._cancelEvents, source._cancelEvents, remap);
}

}  // namespace Engine
