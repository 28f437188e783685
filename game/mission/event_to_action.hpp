#pragma once
// Person::EventToAction: runs an authored action list when a thrown event matches its pattern, at once or
// after a delay of game time. Each match starts its own wait; waits already running are left alone.
// It subscribes the first time it is enabled and stays subscribed once until destroyed; while disabled
// or on an inactive object it ignores events.
#include "game/mission/action.hpp"
#include "game/mission/event_manager.hpp"

namespace Person {

class EventToAction final : public Engine::Behaviour {
public:
    EventManager::Event _triggerEvent;
    Mission::Action _action;
    float _delay = 0.0f;  // seconds of game time

    static void Reflect(auto& t) {
        t.Field("_triggerEvent", &EventToAction::_triggerEvent)
            .Field("_action", &EventToAction::_action)
            .Field("_delay", &EventToAction::_delay);
    }

    void OnEnable() override;
    void OnDestroy() override;
    void HandleNotifEvent(const EventManager::Event& newEvent);

private:
    Engine::IEnumerator PerformLater(float delay);
    Engine::HandlerId _subscription = 0;
    Engine::Ref<EventManager> _bus;
};

}  // namespace Person
