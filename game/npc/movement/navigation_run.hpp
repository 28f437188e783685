#pragma once
// Person::NavigationMovement: the navigation run shared by the behaviours that run over the navigation
// mesh (to a missed shot, toward a target, away from the player): a request to run with an optional
// wait, a path search that retries until the mesh answers, steering from corner to corner in the physics
// step with a stuck timer that searches again, and an end of path that each behaviour decides. The
// hooks say what a behaviour does differently: where it runs (ChooseTarget), what it raises when the run
// starts (OnRunStarted), what happens at the end (OnPathEnd), whether the injury factor slows it and
// whether it re-plans itself.
//
// One search per behaviour is pending at a time. A re-plan while a search is still retrying does not
// start a second one: the pending search reads the current target at each try, so it is the new search,
// carrying on its count of tries (the offsets keep growing with them) and its pause between tries.
// PendingSearches() counts the searches pending over all behaviours (for diagnostics and benchmarks).
#include "engine/navigation/nav_mesh.hpp"
#include <nlohmann/json.hpp>

#include "framework/util/range.hpp"
#include "game/npc/movement/movement.hpp"

namespace Person {

class NavigationMovement : public Movement {
public:
    // A run request: Enable of most navigation behaviours (N1).
    void RequestRun();
    void SetSpeed(float speed) { _currentRunSpeed = speed; }
    void DamageHit() override;

    bool Running() const { return _running; }
    bool Delaying() const { return _delaying; }
    bool SearchPending() const { return _search && !_search.done(); }
    int SearchTries() const { return _searchTries; }
    Engine::Vector3 Target() const { return _target; }
    const Engine::NavMeshPath& Path() const { return _path; }
    int CurrentPoint() const { return _currentPoint; }
    float CurrentRunSpeed() const { return _currentRunSpeed; }
    float CurrentInjuryMultiplier() const { return _currentInjuryMultiplier; }

    static int PendingSearches();
    // The most searches pending at once since the last reset.
    static int MostPendingSearches();
    static void ResetMostPendingSearches();

    void FixedUpdate() override;

    static void Reflect(auto& t) {
        Movement::Reflect(t);
        t.Field("_runSpeed", &NavigationMovement::_runSpeed)
            .Field("_runAcceleration", &NavigationMovement::_runAcceleration)
            .Field("_waypointThreshold", &NavigationMovement::_waypointThreshold)
            .Field("_rotationSpeed", &NavigationMovement::_rotationSpeed)
            .Field("_waitTime", &NavigationMovement::_waitTime)
            .Field("_lockedSpeedThreshold", &NavigationMovement::_lockedSpeedThreshold)
            .Field("_recalculateTime", &NavigationMovement::_recalculateTime)
            .Method("SetSpeed", &NavigationMovement::SetSpeed);
    }

protected:
    // N2: "LookAround" on, a path follower of the object halted, the wait, then the run.
    Engine::IEnumerator DelayedEnable(float seconds);
    // N3: the base Enable, OnRunStarted, "LookAround" off, a new empty path, then ChooseTarget.
    void StartRunning();
    // N4: starts a search to `_target`, unless one is already pending (see the header's note).
    void StartSearch();
    // A search for a new run: one still pending is dropped with its count of tries.
    void RestartSearch();
    // One try; answers whether a path was found.
    bool GetPath();
    // N5.
    void CheckAndRecalculatePath();

    // Sets `_target` and starts a search.
    virtual void ChooseTarget() = 0;
    virtual void OnRunStarted() {}
    virtual void OnPathEnd() = 0;
    virtual bool UsesInjuryFactor() const { return true; }
    virtual bool ReplansItself() const { return true; }
    // While waiting to run: the body comes to rest horizontally and keeps falling.
    virtual void HoldWhileDelaying(Engine::Rigidbody& body, float step);

    HVFramework::Util::Utils::Range _runSpeed{3.0f, 5.0f};
    float _runAcceleration = 3.0f;     // per second
    float _waypointThreshold = 0.5f;   // metres
    float _rotationSpeed = 5.0f;       // per second
    float _injurySpeedMultiplier = 0.6f;
    float _waitTime = 0.0f;            // seconds
    float _lockedSpeedThreshold = 0.5f;
    float _recalculateTime = 0.5f;     // seconds
    int _areaMask = Engine::NavMesh::AllAreas;

    float _timer = 0.0f;
    bool _running = false;
    float _currentRunSpeed = 0.0f;
    Engine::Vector3 _destination;
    Engine::Vector3 _target;
    int _currentPoint = -1;
    Engine::NavMeshPath _path;
    Engine::Vector3 _targetPosition;
    float _currentInjuryMultiplier = 1.0f;
    bool _delaying = false;
    Engine::Ref<Engine::Animator> _animator;

private:
    Engine::IEnumerator TryGetPath();

    Engine::Coroutine _search;
    int _searchTries = 0;
};

}  // namespace Person
