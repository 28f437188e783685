/*
 * Matches thrown events against patterns and hands them straight to the listeners of the current
 * bus. Throwing is static and finds the bus through the shared instance, which Awake sets.
 */
#include "game/mission/event_manager.hpp"

bool EventManager::Event::VerifyTo(const Event* other) const {
    if (!other) return false;
    if (eventType != other->eventType) return false;
    if (Engine::GameObject* own = sender.get(); own && own != other->sender.get()) return false;
    const bool patternHas = !parameters.empty();
    const bool eventHas = !other->parameters.empty();
    if (!patternHas) return !eventHas;
    if (!eventHas) return false;
    if (parameters.size() != other->parameters.size()) return false;
    // Order counts: a pattern of "a", "b" does not match an event with "b", "a".
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i] != other->parameters[i]) return false;
    return true;
}

void EventManager::ThrowEvent(const Event& ev) {
    EventManager* bus = Instance();
    if (!bus || !bus->NotifyEvent.HasListeners()) return;
    bus->NotifyEvent.Invoke(ev);
}

void EventManager::ThrowEvent(EventType type, Engine::GameObject* sender, std::initializer_list<std::string> parameters) {
    Event ev;
    ev.eventType = type;
    ev.sender = sender;
    ev.parameters.assign(parameters.begin(), parameters.end());
    ThrowEvent(ev);
}

void EventManager::Awake() { _instance = this; }

void EventManager::OnDestroy() {
    // Another bus may have woken since and taken the instance over; it must stay registered.
    if (_instance.get() == this) _instance = nullptr;
}
