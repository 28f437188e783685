#pragma once
// Person::FreezeController: shatters a frozen person through an explosion. The shatter hides the ice
// smoke, blows the explosion up, and shows the blast's feedback on the parent of the controller's node
// (the object the frozen-person template hides behind the effect) one frame later, or, while the level
// shows its kill camera, when the bus throws "KillCamEnded".
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "game/npc/body/person_feed_back.hpp"
#include "game/npc/feedback/explosion.hpp"

namespace Person {

class FreezeController : public Engine::Behaviour, public IFreezeController {
public:
    void ShatterExplosion() override;

    Engine::GameObject* TargetHit() const { return _targetHit.get(); }

    void Awake() override;

    static void Reflect(auto& t) {
        t.Field("_explosion", &FreezeController::_explosion).Field("_iceSmoke", &FreezeController::_iceSmoke);
    }

private:
    Engine::IEnumerator Feedback();

    Engine::Ref<Explosion> _explosion;
    Engine::Ref<Engine::GameObject> _iceSmoke;
    Engine::Ref<Engine::GameObject> _targetHit;
    Engine::Connection _killCamEnded;
};

}  // namespace Person
