#pragma once
// What a person raises when it starts to run from or toward something: a person with a mark
// (Person::PersonTarget) grows cautious without dropping its movement, a bystander makes the crowd shout.
// Person::CautiousRun is the navigation run of the behaviours that raise that caution from a run speed
// (at most once per behaviour) and end their run with authored arrival actions.
#include "game/mission/action.hpp"
#include "game/npc/movement/navigation_run.hpp"

namespace Person {

class PersonTarget;

namespace RunningCaution {
// The object's mark, none for a bystander.
PersonTarget* TargetOf(const Engine::GameObject& object);
// A bystander (no mark) makes the scene's crowd shout, when the scene has one.
void ShoutIfBystander(const Engine::GameObject& object);
// Whether the object carries a person's body that is still alive.
bool HasLiveBody(const Engine::GameObject& object);
}  // namespace RunningCaution

class CautiousRun : public NavigationMovement {
public:
    // The run speed for the run under way or the next one; from `_cautionSpeedThreshold` on, a marked
    // person grows cautious (once per behaviour).
    void SetSpeed(float speed);
    bool CautionThrowed() const { return _cautionThrowed; }

    static void Reflect(auto& t) {
        NavigationMovement::Reflect(t);
        t.Field("_cautionSpeedThreshold", &CautiousRun::_cautionSpeedThreshold)
            .Field("_injurySpeedMultiplier", &CautiousRun::_injurySpeedMultiplier)
            .Method("SetSpeed", &CautiousRun::SetSpeed);
    }

protected:
    // The running caution of a marked person, raised at most once per behaviour; answers whether the
    // object has a mark.
    bool RaiseCautionOnce();
    // The end of a run with arrival actions: the body stops, the list runs against the object, then the
    // object is deactivated (when `deactivate`) and destroyed (when `destroy`), or else this run stops.
    void EndRunWithActions(Mission::Action& actions, bool deactivate, bool destroy);

    float _cautionSpeedThreshold = 3.0f;
    bool _cautionThrowed = false;
};

}  // namespace Person
