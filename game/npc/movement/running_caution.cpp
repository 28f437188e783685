/*
 * Turns the start and end of a run into effects on the scene: caution for an object with a
 * PersonTarget, shouting for one without. CautiousRun adds a speed trigger for the caution and a
 * common ending for runs.
 */
#include "game/npc/movement/running_caution.hpp"

#include "engine/scene/game_object.hpp"
#include "game/npc/awareness/people_shouting.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/body/person.hpp"

namespace Person {

namespace RunningCaution {

PersonTarget* TargetOf(const Engine::GameObject& object) { return object.GetComponent<PersonTarget>(); }

void ShoutIfBystander(const Engine::GameObject& object) {
    if (TargetOf(object)) return;
    if (auto* shouting = Engine::FindObjectOfType<PeopleShouting>()) shouting->Shout();
}

bool HasLiveBody(const Engine::GameObject& object) {
    const Person* body = object.GetComponent<Person>();
    return body && body->IsAlive();
}

}  // namespace RunningCaution

// Hides the base SetSpeed, which is not virtual: a call through a NavigationMovement reference
// sets the speed without the caution check.
void CautiousRun::SetSpeed(float speed) {
    NavigationMovement::SetSpeed(speed);
    if (speed >= _cautionSpeedThreshold) RaiseCautionOnce();
}

bool CautiousRun::RaiseCautionOnce() {
    PersonTarget* target = RunningCaution::TargetOf(*gameObject());
    if (target && !_cautionThrowed) {
        _cautionThrowed = true;
        target->StartFlee();
    }
    // Reports the mark itself, so later calls still answer true although the caution is not raised
    // again.
    return target != nullptr;
}

void CautiousRun::EndRunWithActions(Mission::Action& actions, bool deactivate, bool destroy) {
    if (Engine::Rigidbody* body = Body()) body->set_velocity({});
    Engine::GameObject* object = gameObject();
    // Runs before the object is deactivated or destroyed below, so the actions receive it before
    // either happens.
    actions.PerformAction(object);
    if (deactivate) object->SetActive(false);
    if (destroy)
        Engine::Destroy(object);
    else
        Disable();
}

}  // namespace Person
