#pragma once
// Person::FleeAuto: runs the person over the navigation mesh from runaway marker to marker (a search to a
// random point within each marker's radius), forward through Next or, with `_reversePath`, back through
// Previous, optionally descending from a height, and ends at the chain's last marker with its escape
// actions. A contact with an object on the stop layer at the last marker instead stops the run and throws
// Custom ["ShootPlayer"] with the person as sender, without escape actions.
//
// Choice: as for Person::Flee, a level without runaway points (and no fixed marker) is looked at before
// anything changes: one warning names the person and nothing starts.
#include "engine/physics/physics_types.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/npc/movement/running_caution.hpp"

namespace Person {

class FleeAuto : public CautiousRun {
public:
    // Objects on this physics layer stop a flee that reached its last marker.
    static constexpr int StopLayer = 13;

    void Enable() override;
    void Disable() override;
    void Stop();

    RunawayPoint* FixedTarget() const { return _fixedRunawayPoint.get(); }
    void SetFixedTarget(RunawayPoint* point) { _fixedRunawayPoint = point; }
    RunawayPoint* CurrentRunawayPoint() const { return _currentRunawayPoint.get(); }
    void CheckAndRecalculatePath() { NavigationMovement::CheckAndRecalculatePath(); }

    void FixedUpdate() override;
    void OnCollisionEnter(Engine::Collision collision);

    static void Reflect(auto& t) {
        CautiousRun::Reflect(t);
        t.Field("_OnEscaped", &FleeAuto::_OnEscaped)
            .Field("_deactivateOnEscaped", &FleeAuto::_deactivateOnEscaped)
            .Field("_destroyOnEscaped", &FleeAuto::_destroyOnEscaped)
            .Field("_reversePath", &FleeAuto::_reversePath)
            .Field("_forceForwardFacing", &FleeAuto::_forceForwardFacing)
            .Field("_dropFromHeight", &FleeAuto::_dropFromHeight)
            .Field("_dropSpeed", &FleeAuto::_dropSpeed)
            .Method("Stop", &FleeAuto::Stop)
            .Method("CheckAndRecalculatePath", &FleeAuto::CheckAndRecalculatePath)
            .Method("OnCollisionEnter", &FleeAuto::OnCollisionEnter);
    }

protected:
    void OnRunStarted() override;
    void ChooseTarget() override;
    void OnPathEnd() override;
    bool ReplansItself() const override { return false; }

private:
    // The marker after `point` in the chosen direction.
    RunawayPoint* Successor(const RunawayPoint& point) const;
    void SetNewWaypoint();

    Mission::Action _OnEscaped;
    bool _deactivateOnEscaped = true;
    bool _destroyOnEscaped = false;
    bool _reversePath = false;
    bool _forceForwardFacing = false;
    bool _dropFromHeight = false;
    float _dropSpeed = -10.0f;  // metres per second
    Engine::Ref<RunawayPoint> _fixedRunawayPoint;
    Engine::Ref<RunawayPoint> _currentRunawayPoint;
};

}  // namespace Person
