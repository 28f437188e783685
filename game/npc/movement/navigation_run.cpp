/*
 * Moves a rigid body along a navigation mesh path, one physics step at a time. A run request
 * leads, at once or after a wait, to StartRunning, where the derived class picks `_target` and
 * starts a search. The search coroutine retries until GetPath stores a path and its first corner,
 * which FixedUpdate then steers by. `_timer` links the two sides: steering adds the time spent too
 * slow, and the re-plan check reads it to ask for another search.
 */
#include "game/npc/movement/navigation_run.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/npc/movement/follow_path.hpp"

namespace Person {

namespace {
int pendingSearches = 0;
int mostPendingSearches = 0;

// Counts a search as pending for as long as its task's frame lives (it ends, or is stopped with its
// owner).
struct PendingSearch {
    PendingSearch() { mostPendingSearches = std::max(mostPendingSearches, ++pendingSearches); }
    ~PendingSearch() { --pendingSearches; }
    PendingSearch(const PendingSearch&) = delete;
    PendingSearch& operator=(const PendingSearch&) = delete;
};
}  // namespace

int NavigationMovement::PendingSearches() { return pendingSearches; }
int NavigationMovement::MostPendingSearches() { return mostPendingSearches; }
// The peak restarts from the current count, not zero, because searches still pending belong to the
// new period too.
void NavigationMovement::ResetMostPendingSearches() { mostPendingSearches = pendingSearches; }

void NavigationMovement::RequestRun() {
    _animator = FindAnimator();
    if (_running) return;
    if (_waitTime == 0.0f) {
        StartRunning();
    } else {
        _delaying = true;
        StartCoroutine(DelayedEnable(_waitTime));
    }
}

Engine::IEnumerator NavigationMovement::DelayedEnable(float seconds) {
    if (_animator) _animator->SetBool("LookAround", true);
    if (auto* path = gameObject()->GetComponent<FollowPath>()) path->SetSpeed(0.0f);
    co_await Engine::WaitForSeconds{seconds};
    StartRunning();
}

void NavigationMovement::StartRunning() {
    Movement::Enable();
    OnRunStarted();
    if (_animator) _animator->SetBool("LookAround", false);
    _delaying = false;
    _path = Engine::NavMeshPath{};
    // Set before ChooseTarget, since an override may clear it again when it has nowhere to run.
    _running = true;
    ChooseTarget();
}

void NavigationMovement::StartSearch() {
    // Recorded even when a search is pending, so the re-plan check stops seeing a changed target.
    _destination = _target;
    if (SearchPending()) return;
    _searchTries = 0;
    _search = StartCoroutine(TryGetPath());
}

void NavigationMovement::RestartSearch() {
    if (SearchPending()) StopCoroutine(_search);
    // An empty handle makes SearchPending answer false, so StartSearch begins a new search instead
    // of returning early.
    _search = {};
    StartSearch();
}

void NavigationMovement::HoldWhileDelaying(Engine::Rigidbody& body, float step) {
    Engine::Vector3 v = body.velocity();
    body.set_velocity(Lerp(v, {0.0f, v.y, 0.0f}, _runAcceleration * step));
}

Engine::IEnumerator NavigationMovement::TryGetPath() {
    PendingSearch pending;
    while (!GetPath()) {
        // The radius grows by 0.3 per failed try: the first retry keeps the same point, the next
        // moves it by up to 0.3, then 0.6. The shifts add up, because each is applied to the
        // already moved `_target`.
        Engine::Vector2 r = Engine::Random::insideUnitCircle() * (static_cast<float>(_searchTries) * 0.3f);
        _target += Engine::Vector3(r.x, 0.0f, r.y);
        ++_searchTries;
        co_await Engine::WaitForSeconds{_recalculateTime};
    }
}

bool NavigationMovement::GetPath() {
    // Searched into a local, so a failed try leaves the path being followed untouched.
    Engine::NavMeshPath found;
    if (!Engine::NavMesh::CalculatePath(transform()->position(), _target, _areaMask, found) || found.corners.empty())
        return false;
    _path = std::move(found);
    _currentPoint = 0;
    _targetPosition = _path.corners[0];
    _timer = 0.0f;
    return true;
}

void NavigationMovement::CheckAndRecalculatePath() {
    if (_target == _destination && _timer < _recalculateTime) return;
    _timer = 0.0f;
    StartSearch();
}

void NavigationMovement::DamageHit() {
    Movement::DamageHit();
    // Hits compound: with 0.6 the speed factor goes 1, 0.6, 0.36. StartRunning does not restore
    // it.
    if (UsesInjuryFactor()) _currentInjuryMultiplier *= _injurySpeedMultiplier;
}

void NavigationMovement::FixedUpdate() {
    const float step = Engine::Time::deltaTime();
    Engine::Rigidbody* body = Body();
    if (!body) return;
    // Comes before the `_running` test because that flag is still false during the wait.
    if (_delaying) HoldWhileDelaying(*body, step);
    if (!_running) return;
    if (ReplansItself()) CheckAndRecalculatePath();

    Engine::Vector3 d = Horizontal(_targetPosition - transform()->position());
    Engine::Vector3 desired;
    if (!_onDamageReaction)
        desired = d.normalized() * (_currentRunSpeed * (UsesInjuryFactor() ? _currentInjuryMultiplier : 1.0f));
    Engine::Vector3 velocity = Lerp(body->velocity(), desired, _runAcceleration * step);
    body->set_velocity(velocity);
    // With a threshold of 0.5 and a desired speed of 4, moving below 2 counts as stuck. Slow steps
    // accumulate even if the body speeds up in between. During a hit reaction the desired speed is
    // zero, so no time is added.
    if (velocity.magnitude() < _lockedSpeedThreshold * desired.magnitude()) _timer += step;

    if (d.magnitude() < _waypointThreshold && _currentPoint != -1) {
        ++_currentPoint;
        if (_currentPoint < static_cast<int>(_path.corners.size())) {
            _targetPosition = _path.corners[static_cast<size_t>(_currentPoint)];
        } else {
            // Nothing may follow this call in the step, as the override can end the run or destroy
            // the object.
            OnPathEnd();
            return;
        }
    }
    Engine::Vector3 flat = Horizontal(body->velocity());
    if (!IsZero(flat)) TurnToward(flat, _rotationSpeed * step);
}

}  // namespace Person
