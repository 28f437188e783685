/*
 * Sends a person toward the player's position, taken once per run, and settles for a reachable
 * spot near it. Enable starts the run directly or after a wait, ChooseTarget takes the position,
 * and the TryGetPathToClosest coroutine retries until a path exists. FixedUpdate decides when to
 * search again and leaves the steering to NavigationMovement. _target is the wanted goal and
 * _destination the one last searched for; a difference between them triggers a new search.
 */
#include "game/npc/movement/go_to_closest_point_to_player.hpp"

#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/character_shooter.hpp"

namespace Person {

GoToClosestPointToPlayer::GoToClosestPointToPlayer() { _areaMask = 0; }

void GoToClosestPointToPlayer::Enable() {
    _animator = FindAnimator();
    // A second start during a run is ignored, so the goal and the speed stay as they are.
    if (_running) return;
    if (_waitTime == 0.0f) {
        StartRunning();
    } else {
        _delaying = true;
        StartCoroutine(WaitThenRun(_waitTime));
    }
}

Engine::IEnumerator GoToClosestPointToPlayer::WaitThenRun(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    StartRunning();
}

void GoToClosestPointToPlayer::OnRunStarted() {
    if (!RunningCaution::HasLiveBody(*gameObject())) return;
    // The speed as it stood before this run's draw.
    if (_currentRunSpeed >= _cautionSpeedThreshold) RaiseCautionOnce();
    RunningCaution::ShoutIfBystander(*gameObject());
}

void GoToClosestPointToPlayer::ChooseTarget() {
    _currentRunSpeed = _runSpeed.RandomValue();
    LevelController* controller = LevelController::Instance();
    Player::CharacterShooter* player = controller ? controller->Player() : nullptr;
    if (!player) {
        _running = false;
        return;
    }
    _target = player->transform()->position();
    // StartClosestSearch keeps a pending search, so an old one has to be stopped here; otherwise
    // its grown radius would carry over into the new run.
    if (ClosestSearchPending()) StopCoroutine(_closestSearch);
    _closestSearch = {};
    StartClosestSearch();
}

void GoToClosestPointToPlayer::StartClosestSearch() {
    _destination = _target;
    if (!ClosestSearchPending()) _closestSearch = StartCoroutine(TryGetPathToClosest());
}

Engine::IEnumerator GoToClosestPointToPlayer::TryGetPathToClosest() {
    int tries = 0;
    while (!GetPath()) {
        Engine::NavMeshHit hit;
        // The radius starts at 0 and grows only when no mesh point is found: 0, 1.5, 3 and so on.
        // After a hit the same radius is kept and the path is tried from the moved goal.
        if (Engine::NavMesh::SamplePosition(_target, hit, static_cast<float>(tries) * 1.5f, Engine::NavMesh::AllAreas))
            _target = hit.position;
        else
            ++tries;
        // Kept equal to the goal, so FixedUpdate does not take this move for a new target.
        _destination = _target;
        co_await Engine::WaitForSeconds{_recalculateTime};
    }
}

void GoToClosestPointToPlayer::FixedUpdate() {
    if (_running) {
        // Without a usable path there is nothing to steer along, so the inherited step is skipped
        // too.
        if (_path.status == Engine::NavMeshPathStatus::PathInvalid || _path.corners.empty()) return;
        // The re-plan check, searching as this behaviour does.
        if (_target != _destination || _timer >= _recalculateTime) {
            _timer = 0.0f;
            StartClosestSearch();
        }
    }
    NavigationMovement::FixedUpdate();
}

void GoToClosestPointToPlayer::OnPathEnd() {
    EndRunWithActions(_OnEscaped, _deactivateOnEscaped, _destroyOnEscaped);
}

void GoToClosestPointToPlayer::Disable() {
    _running = false;
    if (Engine::Rigidbody* body = Body()) body->set_isKinematic(true);
}

// Leaves _running set, so the next steering step may move the body again.
void GoToClosestPointToPlayer::Stop() {
    if (Engine::Rigidbody* body = Body()) body->set_velocity({});
}

}  // namespace Person
