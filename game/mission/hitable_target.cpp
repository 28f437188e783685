/*
 * Reports an objective's life to the mission controller: present in Start, eliminated in OnKill,
 * gone in OnDestroy; without the objective flag or a controller no report is made.
 */
#include "game/mission/hitable_target.hpp"

#include "engine/core/log.hpp"
#include "game/mission/level_controller.hpp"

void HitableTarget::Start() {
    _warningId = gameObject()->GetInstanceID();
    LevelController* controller = LevelController::Instance();
    if (!_isObjective || !controller) return;
    Engine::Debug::Log("Registering hitable target:" + gameObject()->name());
    controller->RegisterTarget(gameObject());
}

void HitableTarget::OnKill() {
    LevelController* controller = LevelController::Instance();
    if (!_isObjective || !controller) return;
    Engine::Debug::Log("Hitable Target Eliminated" + gameObject()->name());
    controller->OnTargetEliminated(gameObject(), false);
}

void HitableTarget::OnDestroy() {
    LevelController* controller = LevelController::Instance();
    if (!_isObjective || !controller) return;
    Engine::Debug::Log("Removing hitable target:" + gameObject()->name());
    // A kill does not cancel this call: a target killed and later destroyed is reported as
    // eliminated, then as removed.
    controller->OnTargetRemoved(gameObject());
}
