/*
 * Keeps the damage state of a shootable object, with hit points at or below zero as the one mark
 * of being destroyed. Awake sets the points, Start joins the controller's list, and TakeHit lowers
 * them and plays the matching actions and effect. The two feedback methods are separate calls that
 * change no hit points.
 */
#include "game/mission/hitable.hpp"

#include <algorithm>

#include "engine/math/quaternion.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/character_shooter.hpp"
#include "game/state/levels/level_data.hpp"

void Hitable::Awake() {
    // Without a mission controller the object stays at 0: destroyed from the start, it ignores hits.
    if (!LevelController::Instance()) return;
    LevelData* level = LevelController::Data();
    if (level && (level->IsDaily() || level->IsTimeEvent())) {
        _currentHitPoints = 1.0;
        return;
    }
    // The floor of 1 applies before the multiplier: an ExpDamage of 40 with multiplier 1.5 gives
    // 60, while no level data with multiplier 0.5 gives 0.5.
    const double expDamage = level ? level->WeaponRequirements().ExpDamage() : 0.0;
    _currentHitPoints = std::max(1.0, expDamage) * _hitPointMultiplier;
}

void Hitable::Start() {
    if (LevelController* controller = LevelController::Instance()) {
        controller->RegisterHitable(this);
        _registered = true;
    }
}

void Hitable::OnDestroy() {
    // An object destroyed before its Start was never listed, so there is nothing to remove.
    if (LevelController* controller = LevelController::Instance(); controller && _registered)
        controller->RemoveHitable(this);
    _registered = false;
}

void Hitable::TakeHit(double damage, Engine::Vector3 hitPoint, Engine::Vector3 hitNormal, Engine::Vector3 /*hitDirection*/) {
    // Keeps the destroyed branch below to the one hit that brings the points to zero; later hits
    // stop here.
    if (_currentHitPoints <= 0.0) return;
    if (!_indestructable) _currentHitPoints -= damage;
    if (_currentHitPoints <= 0.0) {
        _onDestroyed.PerformAction(gameObject());
        Spawn(_destoryFeedBack.get(), hitPoint, hitNormal);
    } else {
        _onDamage.PerformAction(gameObject());
        Spawn(_hitFeedback.get(), hitPoint, hitNormal);
    }
}

void Hitable::DoFeedBack() {
    if (_currentHitPoints > 0.0) return;
    // A receiver of the message may destroy this object, so the handle is tested before the member
    // action list is touched.
    Engine::Ref<Engine::GameObject> self = gameObject();
    gameObject()->SendMessage("DoFeedback", {}, Engine::SendMessageOptions::DontRequireReceiver);
    if (self) _onDestoryedFeedback.PerformAction(self.get());
}

void Hitable::ExcuteDestroyedFeedback() {
    if (!_destoryFeedBack) return;
    LevelController* controller = LevelController::Instance();
    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    if (!shooter) return;
    for (const Player::Weapon::HitInfo& hit : shooter->LastHits())
        if (hit.Hitable.get() == this) Spawn(_destoryFeedBack.get(), hit.Point, hit.Normal);
}

void Hitable::Spawn(Engine::GameObject* prefab, Engine::Vector3 point, Engine::Vector3 normal) {
    if (!prefab) return;
    Engine::GameObject* instance = Engine::Instantiate(prefab, point, Engine::Quaternion::LookRotation(normal));
    if (instance) instance->SetActive(true);
}
