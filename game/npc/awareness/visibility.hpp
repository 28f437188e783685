#pragma once
// Person::Visibility: tells the level when the player has lost sight of the person. Each frame the ray
// from the player's aim camera to the person's head (against `_visilityRayMask`) either sees it (the
// timer returns to 0) or not (the timer counts, once every required bus pattern has been thrown); over
// `_lostSightTime` seconds unseen, `_onLostSight` runs once, and counts again only after the person was
// seen again.
//
// Choice: the check runs only until the bus's "MissionStart" arrives, as the flag it sets reads.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/action.hpp"
#include "game/mission/event_manager.hpp"
#include "game/npc/body/person.hpp"

namespace Person {

class Visibility : public Engine::Behaviour {
public:
    float TimerLostSight() const { return _timerLostSight; }
    bool Running() const { return _running; }

    void Start() override;
    void Update() override;
    void OnDestroy() override { _busConnection.Disconnect(); }

    static void Reflect(auto& t) {
        t.Field("_visilityRayMask", &Visibility::_visilityRayMask)
            .Field("_lostSightTime", &Visibility::_lostSightTime)
            .Field("_onLostSight", &Visibility::_onLostSight)
            .Field("_requiredEvents", &Visibility::_requiredEvents);
    }

private:
    void HandleNotifyEvent(const EventManager::Event& evt);

    Engine::LayerMaskField _visilityRayMask;
    float _lostSightTime = 0.0f;  // seconds
    Mission::Action _onLostSight;
    std::vector<EventManager::Event> _requiredEvents;
    std::vector<bool> _eventFired;
    float _timerLostSight = 0.0f;  // seconds; -1 once the action has run
    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<Person> _person;
    bool _running = false;
    Engine::Connection _busConnection;
};

}  // namespace Person
