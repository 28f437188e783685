#pragma once
// Person::GoToClosestPointToPlayer: runs the person over the navigation mesh toward where the player
// stood when the run started, as far as the mesh reaches: a failed search moves the target to the mesh's
// nearest point within a growing radius (1.5 m per failed resample) and tries again every
// `_recalculateTime` seconds. It ends with the escape actions. Stopping it makes the body kinematic for
// good, so a stopped person of this kind stays where it is.
#include "game/npc/movement/running_caution.hpp"

namespace Person {

class GoToClosestPointToPlayer : public CautiousRun {
public:
    GoToClosestPointToPlayer();

    void Enable() override;
    void Disable() override;
    void Stop();
    // Whether this behaviour's search (which resamples the target onto the mesh) is still retrying.
    bool ClosestSearchPending() const { return _closestSearch && !_closestSearch.done(); }

    void FixedUpdate() override;

    static void Reflect(auto& t) {
        CautiousRun::Reflect(t);
        t.Field("_OnEscaped", &GoToClosestPointToPlayer::_OnEscaped)
            .Field("_deactivateOnEscaped", &GoToClosestPointToPlayer::_deactivateOnEscaped)
            .Field("_destroyOnEscaped", &GoToClosestPointToPlayer::_destroyOnEscaped)
            .Field("_layerMask", &GoToClosestPointToPlayer::_areaMask)
            .Method("Stop", &GoToClosestPointToPlayer::Stop);
    }

protected:
    void OnRunStarted() override;
    void ChooseTarget() override;
    void OnPathEnd() override;
    bool ReplansItself() const override { return false; }

private:
    Engine::IEnumerator WaitThenRun(float seconds);
    Engine::IEnumerator TryGetPathToClosest();
    void StartClosestSearch();

    Mission::Action _OnEscaped;
    bool _deactivateOnEscaped = true;
    bool _destroyOnEscaped = false;
    Engine::Coroutine _closestSearch;
};

}  // namespace Person
