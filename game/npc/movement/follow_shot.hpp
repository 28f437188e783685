#pragma once
// Person::FollowShot: runs the person over the navigation mesh to where the player's shots miss. Every
// missed shot (one that hit no person and no hittable object) draws a run speed and, after an optional
// wait, sends the person to a random point within `_randomFollowOffset` of the miss; a run under way
// restarts toward the new point. At the end of the path the person stands and looks around.
// A missed shot while the object is inactive is ignored.
#include "game/npc/movement/navigation_run.hpp"

namespace Person {

class FollowShot : public NavigationMovement {
public:
    FollowShot();

    // The player's missed shot that ended at `point` (world space).
    void HandleShotHit(Engine::Vector3 point);
    // Listens to the player's missed shots from the first frame until the component is switched off
    // (it does not listen again when switched on later).
    void Start() override;
    void OnDisable() override;
    void Disable() override;
    void Stop();

    static void Reflect(auto& t) {
        NavigationMovement::Reflect(t);
        t.Field("_randomFollowOffset", &FollowShot::_randomFollowOffset).Method("Stop", &FollowShot::Stop);
    }

protected:
    void ChooseTarget() override;
    void OnPathEnd() override;
    bool UsesInjuryFactor() const override { return false; }
    void HoldWhileDelaying(Engine::Rigidbody& body, float step) override;

private:
    Engine::IEnumerator DelayedRun(float seconds, Engine::Vector3 point);
    void StartRunning(Engine::Vector3 point);

    float _randomFollowOffset = 1.5f;  // metres
    Engine::Vector3 _missPoint;
    Engine::Connection _shotMiss;
};

}  // namespace Person
