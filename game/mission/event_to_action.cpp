/*
 * Performs an action when an event on the bus matches the trigger, at once or after a delay. The
 * subscription lasts from the first enable until destruction, so the handler itself turns events
 * away while the component is disabled.
 */
#include "game/mission/event_to_action.hpp"

namespace Person {

void EventToAction::OnEnable() {
    // Enabling again must not subscribe twice on a living bus.
    if (_subscription && _bus) return;
    _bus = EventManager::Instance();
    if (EventManager* bus = _bus.get())
        _subscription = bus->NotifyEvent.Add([this](const EventManager::Event& evt) { HandleNotifEvent(evt); });
}

void EventToAction::OnDestroy() {
    if (EventManager* bus = _bus.get(); bus && _subscription) bus->NotifyEvent.Remove(_subscription);
    _subscription = 0;
}

void EventToAction::HandleNotifEvent(const EventManager::Event& newEvent) {
    if (!enabled() || !gameObject()->activeSelf() || !_triggerEvent.VerifyTo(newEvent)) return;
    if (_delay > 0.0f) {
        StartCoroutine(PerformLater(_delay));
        return;
    }
    _action.PerformAction(gameObject());
}

Engine::IEnumerator EventToAction::PerformLater(float delay) {
    co_await Engine::WaitForSeconds{delay};
    _action.PerformAction(gameObject());
}

}  // namespace Person
