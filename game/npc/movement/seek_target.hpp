#pragma once
// Person::SeekTarget: runs the person over the navigation mesh to an object, an authored one or one drawn
// at the first start among the level's persons and hittable objects carrying `_tagForSeeking` (kept for
// every later start), and ends with the arrival actions. The target's later movements are not followed;
// when the target is destroyed during the run the person stops steering and never arrives. A marked
// person grows cautious at every start; a bystander makes the crowd shout once the target is known.
//
// Kept as authored: the draw excludes neither the seeker itself nor dead persons.
#include <string>

#include "game/npc/movement/running_caution.hpp"

namespace Person {

class SeekTarget : public CautiousRun {
public:
    SeekTarget();

    void Enable() override;
    void Disable() override { _running = false; }
    // The object to run to: the authored or earlier drawn one, else a draw; none without a candidate.
    Engine::GameObject* GetTarget();
    void CheckAndRecalculatePath() { NavigationMovement::CheckAndRecalculatePath(); }

    void FixedUpdate() override;

    static void Reflect(auto& t) {
        CautiousRun::Reflect(t);
        t.Field("_targetForSeeking", &SeekTarget::_targetForSeeking)
            .Field("_tagForSeeking", &SeekTarget::_tagForSeeking)
            .Field("_seeksPerson", &SeekTarget::_seeksPerson)
            .Field("_seeksHitable", &SeekTarget::_seeksHitable)
            .Field("_OnArrived", &SeekTarget::_OnArrived)
            .Field("_deactivateOnArrival", &SeekTarget::_deactivateOnArrival)
            .Field("_destroyOnArrival", &SeekTarget::_destroyOnArrival)
            .Method("CheckAndRecalculatePath", &SeekTarget::CheckAndRecalculatePath);
    }

protected:
    void OnRunStarted() override;
    void ChooseTarget() override;
    void OnPathEnd() override;

private:
    Engine::Ref<Engine::GameObject> _targetForSeeking;
    std::string _tagForSeeking;
    bool _seeksPerson = false;
    bool _seeksHitable = false;
    Mission::Action _OnArrived;
    bool _deactivateOnArrival = true;
    bool _destroyOnArrival = false;
};

}  // namespace Person
