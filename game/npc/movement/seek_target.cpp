/*
 * Runs toward an object that is authored or drawn once from the level's lists. Enable draws a
 * speed and requests the run; the base class then calls back into OnRunStarted, ChooseTarget and
 * finally OnPathEnd. `_targetForSeeking` carries the choice between starts and also tells
 * FixedUpdate whether steering may go on.
 */
#include "game/npc/movement/seek_target.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/utils_random.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/awareness/person_target.hpp"

namespace Person {

namespace {
template <class Face>
void AddTagged(const std::vector<Engine::Ref<Face>>& list, const std::string& tag,
               std::vector<Engine::GameObject*>& candidates) {
    for (const Engine::Ref<Face>& entry : list) {
        // The cast crosses from the list's interface type to the component side. It yields null
        // for an empty reference or a non-component, and both are skipped.
        auto* component = dynamic_cast<Engine::Component*>(entry.get());
        if (component && component->gameObject()->tag() == tag) candidates.push_back(component->gameObject());
    }
}
}  // namespace

SeekTarget::SeekTarget() { _rotationSpeed = 0.0f; }

void SeekTarget::Enable() {
    // Assigned directly, not through SetSpeed, so the speed threshold plays no part here. If a run
    // is already under way, it continues at the new speed.
    _currentRunSpeed = _runSpeed.RandomValue();
    RequestRun();
}

Engine::GameObject* SeekTarget::GetTarget() {
    if (_targetForSeeking) return _targetForSeeking.get();
    LevelController* controller = LevelController::Instance();
    if (!controller) return nullptr;
    std::vector<Engine::GameObject*> candidates;
    if (_seeksPerson) AddTagged(controller->PersonList(), _tagForSeeking, candidates);
    if (_seeksHitable) AddTagged(controller->HitableList(), _tagForSeeking, candidates);
    // With no candidates the reference stays empty, so the next call draws again.
    if (!candidates.empty()) _targetForSeeking = HVFramework::Util::Utils::Sample(candidates);
    return _targetForSeeking.get();
}

void SeekTarget::OnRunStarted() {
    if (PersonTarget* target = RunningCaution::TargetOf(*gameObject())) {
        target->IncreaseAwareness(HUDWarnings::WarningType::CautionRunning);
        // Marks the caution as raised, so a later SetSpeed above the threshold does not also
        // trigger StartFlee.
        _cautionThrowed = true;
    }
}

void SeekTarget::ChooseTarget() {
    Engine::GameObject* target = GetTarget();
    if (!target) {
        _running = false;
        return;
    }
    _target = target->transform()->position();
    RunningCaution::ShoutIfBystander(*gameObject());
    // Disable leaves a pending search alive; restarting drops it, along with its grown retry
    // offsets.
    RestartSearch();
}

void SeekTarget::FixedUpdate() {
    // A run not yet started also goes to the base, which holds the body still during the wait.
    if (!_running || _targetForSeeking) {
        NavigationMovement::FixedUpdate();
        return;
    }
    // The target went during the run: no more steering, only the re-plan check and the facing.
    CheckAndRecalculatePath();
    if (Engine::Rigidbody* body = Body()) {
        const Engine::Vector3 flat = Horizontal(body->velocity());
        if (!IsZero(flat)) TurnToward(flat, _rotationSpeed * Engine::Time::deltaTime());
    }
}

void SeekTarget::OnPathEnd() { EndRunWithActions(_OnArrived, _deactivateOnArrival, _destroyOnArrival); }

}  // namespace Person
