/*
 * Implements three in-level mods: a chance that a killed target explodes, a chance to freeze a
 * target, and a score bonus that grows with kills made without a miss between them. Each derives
 * its numbers from the mod level, waits a frame in ModInLevelAction before setting itself up, and
 * cleans up in FinalizeInLevelAction, which does nothing unless _hasInitialized was set. Explosion
 * and frenzy listen to the shooter's events, while a freeze is requested through RollFreezeChance.
 * Work for later frames passes through members: _mustExplode and _targetHit for a pending
 * explosion, _forzenTargets for people being frozen.
 */
#include "mods/kinds/hit_mods.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/render/renderer.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/hitable.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/attack/tournament_target_face.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/feedback/explosion.hpp"
#include "game/player/character_shooter.hpp"
#include "mods/kinds/kind_support.hpp"
#include "mods/kinds/tournament_run.hpp"
#include "mods/mod_owner.hpp"

namespace Player::Mod {

using Kinds::Linear;
using Kinds::RoundTo;

namespace {

bool IsTournamentTarget(const Engine::GameObject& object) { return object.GetComponent<::Person::ITournamentTarget>() != nullptr; }

bool IsBomber(const Engine::GameObject& object) { return object.GetComponent<::Person::Explosion>() != nullptr; }

}  // namespace

// ---- body blow ----

void BodyBlowMod::CalcSpecificModStat(int32_t modLevel) {
    // The rate is a fraction that the roll uses directly; the descriptions multiply it by 100, so
    // 0.18 reads as 18.
    _successRate = RoundTo(Linear(0.18f, 0.021f, modLevel), 100.0f);
    _successRateMax = RoundTo(Linear(0.18f, 0.021f, MaxLevel()), 100.0f);
}

std::string BodyBlowMod::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRate * 100.0f});
}

std::string BodyBlowMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRateMax * 100.0f});
}

// A plain function, not a coroutine: the flag is cleared at the call itself, before Run's first
// frame.
Engine::IEnumerator BodyBlowMod::ModInLevelAction() {
    _hasInitialized = false;
    return Run();
}

// The shot handler only marks a target; this loop creates the explosion in a later frame. It
// subscribes and sets _hasInitialized without a wait between, so the flag tells
// FinalizeInLevelAction that there is a subscription to drop.
Engine::IEnumerator BodyBlowMod::Run() {
    co_yield Engine::NextFrame{};
    LevelController* controller = Kinds::TournamentController();
    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    if (!shooter || !IsExcutingInLevel()) co_return;
    _shotHit = shooter->ShotHit.Subscribe([this](const auto& hits) { RollExplosionChance(hits); });
    _mustExplode = false;
    _curExplosion = nullptr;
    _hasInitialized = true;
    while (true) {
        if (!IsExcutingInLevel()) co_return;
        co_yield Engine::NextFrame{};
        // A pending explosion goes off even in the frame after the mod was stopped.
        if (!_mustExplode) continue;
        // At least one frame can lie between the hit and this point, so the target may no longer
        // exist.
        Engine::GameObject* target = _targetHit.get();
        if (!target) {
            Engine::Debug::LogError("BodyBlowMod : Tried to explode but _targetHit is null !");
            _mustExplode = false;
            co_return;
        }
        if (auto* reward = target->GetComponent<::Person::ITournamentTarget>()) {
            // Only JetpackMan gets the air blast; every other target type gets the ground one.
            Engine::GameObject* prefab = reward->TargetType() == TournamentTargetType::JetpackMan
                                             ? _explosionAirPrefab.get()
                                             : _explosionGroundPrefab.get();
            Engine::GameObject* blast = prefab ? Engine::Instantiate(prefab, target->transform()->position(),
                                                                     Engine::Quaternion::identity())
                                               : nullptr;
            if (blast) blast->transform()->set_localScale({1, 1, 1});
            _curExplosion = blast ? blast->GetComponent<::Person::Explosion>() : nullptr;
            if (!_curExplosion) Engine::Debug::LogError("BodyBlowMod : the explosion template has no Explosion");
            if (::Person::Explosion* explosion = _curExplosion.get()) explosion->Explode();
            // The kill cam is tested one frame after the blast, so one that starts in that frame
            // is noticed too.
            co_yield Engine::NextFrame{};
        }
        // During a kill cam the feedback is put off until KillCamEnded and this loop ends.
        // _curExplosion and _mustExplode keep their values until WaitKillCam delivers the
        // feedback.
        if (Kinds::InKillCam()) {
            if (EventManager* bus = EventManager::Instance())
                _killCamWait = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { WaitKillCam(ev); });
            co_return;
        }
        DoExplosionFeedBack();
    }
}

// Only the first hit of a shot counts. An unsuitable one (no person, a bomber, or no tournament
// target) cancels a pending explosion, whereas a target still alive or a lost roll leaves it
// pending.
void BodyBlowMod::RollExplosionChance(const std::vector<Player::Weapon::HitInfo>& hits) {
    if (hits.empty()) return;
    ::Person::Person* person = hits.front().Person.get();
    if (!person || IsBomber(*person->gameObject()) || !IsTournamentTarget(*person->gameObject())) {
        _mustExplode = false;
        return;
    }
    if (person->IsAlive()) return;
    if (!Kinds::RollAtMost(_successRate)) return;
    _targetHit = person->gameObject();
    _mustExplode = true;
}

void BodyBlowMod::WaitKillCam(const EventManager::Event& ev) {
    // The bus delivers other events here as well; the connection is kept until the right one
    // comes, then dropped, so the feedback is given once.
    if (ev.eventType != EventManager::EventType::KillCamEnded) return;
    DoExplosionFeedBack();
    _killCamWait = {};
}

void BodyBlowMod::DoExplosionFeedBack() {
    ShowGameUIFeedback(true);
    if (::Person::Explosion* explosion = _curExplosion.get()) explosion->DoFeedback(_targetHit.get());
    // Resetting both ends this explosion; otherwise the loop in Run would set it off again on its
    // next pass.
    _curExplosion = nullptr;
    _mustExplode = false;
}

void BodyBlowMod::FinalizeInLevelAction() {
    if (!_hasInitialized || !LevelController::Instance()) return;
    _shotHit = {};
    _killCamWait = {};
}

// ---- freeze shot ----

void FreezeShotMod::CalcSpecificModStat(int32_t modLevel) {
    _successRate = Kinds::ChanceCurve(modLevel);
    _successRateMax = Kinds::ChanceCurve(MaxLevel());
}

std::string FreezeShotMod::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRate * 100.0f});
}

std::string FreezeShotMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRateMax * 100.0f});
}

Engine::IEnumerator FreezeShotMod::ModInLevelAction() {
    _hasInitialized = false;
    co_yield Engine::NextFrame{};
    if (!Kinds::InTournamentLevel() || !IsExcutingInLevel()) co_return;
    // A freeze won in the first frame of play already made the table; it is kept.
    if (!_forzenTargets) _forzenTargets.emplace();
    _hasInitialized = true;
    while (IsExcutingInLevel()) {
        StepFrozen();
        co_yield Engine::NextFrame{};
    }
}

// Advances each freeze by one frame. Speed and colour are changed from their current values, not
// from stored originals, so the effect compounds: the multiplier 1 - t is 1 at the start and 0 at
// the end, and the tint factor 2t reaches 1 at half time.
void FreezeShotMod::StepFrozen() {
    if (!_forzenTargets || _forzenTargets->empty()) return;
    std::vector<size_t> done;
    for (size_t i = 0; i < _forzenTargets->size(); ++i) {
        auto& [ref, info] = (*_forzenTargets)[i];
        ::Person::Person* person = ref.get();
        // Entries are only noted here, because erasing inside the loop would shift the indices and
        // invalidate the references in use.
        if (!person || info.CurTime > info.EndTime) {
            done.push_back(i);
            continue;
        }
        // A duration of 0 would divide by zero. It counts as finished instead: t is 1, so the
        // animator stops and the full tint applies in the first step.
        const float t = info.EndTime > 0.0f ? info.CurTime / info.EndTime : 1.0f;
        info.CurTime += Engine::Time::deltaTime();
        Engine::GameObject* object = person->gameObject();
        if (auto* animator = object->GetComponentInChildren<Engine::Animator>()) animator->set_speed(animator->speed() * (1.0f - t));
        for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>())
            for (const auto& material : renderer->materials)
                if (material && material->HasProperty("_Color"))
                    material->SetColor("_Color", Engine::Color::Lerp(material->GetColor("_Color"), _freezeTintColor, 2.0f * t));
    }
    // Erased from the back so that the remaining indices stay right. With 1 and 3 noted, erasing 1
    // first would move entry 3 to index 2.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        _forzenTargets->erase(_forzenTargets->begin() + static_cast<std::ptrdiff_t>(*it));
}

// Returns whether the freeze was won. The feedback appears at once, but the freeze itself follows
// a frame later in ApplyFreeze, on the owner's host behaviour.
bool FreezeShotMod::RollFreezeChance(::Person::Person& target) {
    Engine::GameObject* object = target.gameObject();
    if (Kinds::InKillCam() || IsBomber(*object) || !IsTournamentTarget(*object)) return false;
    if (!Kinds::RollAtMost(_successRate)) return false;
    ShowGameUIFeedback(true);
    if (Engine::Behaviour* host = ModOwner().Host()) host->StartCoroutine(ApplyFreeze(Engine::Ref<::Person::Person>(&target)));
    return true;
}

Engine::IEnumerator FreezeShotMod::ApplyFreeze(Engine::Ref<::Person::Person> target) {
    co_yield Engine::NextFrame{};
    // The roll was made a frame earlier, so both the kill cam and the person's existence are
    // tested again.
    if (Kinds::InKillCam()) co_return;
    ::Person::Person* person = target.get();
    if (!person) co_return;
    const int people = Engine::LayerMask::NameToLayer("People");
    Engine::GameObject* object = person->gameObject();
    for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>())
        if (renderer->gameObject()->layer() == people)
            for (const auto& material : renderer->materials)
                if (material) material->set_shader(_freezeShader);
    if (Engine::GameObject* prefab = _freezeEffectPrefab.get()) {
        Engine::GameObject* effect = Engine::Instantiate(prefab, person->transform());
        HVFramework::Util::Utils::ResetLocal(effect->transform());
    }
    // This can run before ModInLevelAction has made the table.
    if (!_forzenTargets) _forzenTargets.emplace();
    // Someone already frozen has their timer restarted. A second entry would slow and tint the
    // same person twice per frame.
    auto it = std::find_if(_forzenTargets->begin(), _forzenTargets->end(), [&](const auto& e) { return e.first.get() == person; });
    const FreezeInfo info{0.0f, _freezeTiming};
    if (it != _forzenTargets->end())
        it->second = info;
    else
        _forzenTargets->emplace_back(target, info);
}

void FreezeShotMod::FinalizeInLevelAction() {
    if (!_hasInitialized) return;
    _forzenTargets.reset();
    _hasInitialized = false;
}

// ---- frenzy ----

void FrenzyMod::CalcSpecificModStat(int32_t modLevel) {
    // The cap is the level itself, so a level 3 mod adds at most 3 per kill.
    _frenzyCap = modLevel;
    _frenzyCapMax = MaxLevel();
    Kinds::SetDurationForLevel(*this, modLevel);
}

std::string FrenzyMod::GetModDescription() { return Engine::Localization::Format(_descriptionKey, {_frenzyCap}); }

std::string FrenzyMod::GetModMaxDescription() { return Engine::Localization::Format(_descriptionKey, {_frenzyCapMax}); }

// Ends once the handlers are in place; from then on the shot events alone drive the streak.
Engine::IEnumerator FrenzyMod::ModInLevelAction() {
    _hasInitialized = false;
    co_yield Engine::NextFrame{};
    LevelController* controller = Kinds::TournamentController();
    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    if (!shooter || !IsExcutingInLevel()) co_return;
    _shotMiss = shooter->ShotMiss.Subscribe([this](Engine::Vector3 point) { ResetFrenzy(point); });
    _shotHit = shooter->ShotHit.Subscribe([this](const auto& hits) { CheckFrenzy(hits); });
    _frenzyCounter = 0;
    _wasFrenzyHit = false;
    _hasInitialized = true;
}

// Judges the first hit only, so one shot adds at most one step. It counts for a killed person, a
// destroyed tournament target, or an explosion that killed someone. Any other hit leaves the
// streak unchanged; only a miss resets it.
void FrenzyMod::CheckFrenzy(const std::vector<Player::Weapon::HitInfo>& hits) {
    if (hits.empty()) return;
    const Player::Weapon::HitInfo& first = hits.front();
    bool streak = first.Person && first.Killed;
    if (!streak)
        if (::Hitable* hitable = first.Hitable.get()) {
            Engine::GameObject& object = *hitable->gameObject();
            const auto* explosion = object.GetComponent<::Person::Explosion>();
            streak = (IsTournamentTarget(object) && hitable->Destoryed()) || (explosion && explosion->KilledPerson());
        }
    if (streak) FrenzyHit();
}

// The bonus uses the counter before it is raised. With a cap of 3, successive kills score nothing,
// 1, 2, 3 and then 3 each time.
void FrenzyMod::FrenzyHit() {
    if (_frenzyCounter > 0) {
        TournamentInGameInstance().Scored(_frenzyCounter, 0.75f, true);
        _wasFrenzyHit = true;
        DismissGameUIFeedback(false);
        ShowGameUIFeedback(true);
    }
    _frenzyCounter = std::clamp(_frenzyCounter + 1, 0, _frenzyCap);
}

void FrenzyMod::ResetFrenzy(Engine::Vector3) {
    _frenzyCounter = 0;
    // The flag is set only once a bonus has been scored, so a miss after a single kill resets the
    // counter without any feedback.
    if (!_wasFrenzyHit) return;
    _wasFrenzyHit = false;
    DismissGameUIFeedback(false);
    ShowGameUIFeedback(false);
}

void FrenzyMod::FinalizeInLevelAction() {
    if (!_hasInitialized) return;
    // Dropping the connections stops further shots from reaching the handlers, and the streak does
    // not carry over into the next level.
    _shotMiss = {};
    _shotHit = {};
    _frenzyCounter = 0;
    _wasFrenzyHit = false;
}

}  // namespace Player::Mod
