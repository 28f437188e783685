/*
 * Turns events seen on the bus into delayed events. The handler added in Awake passes each notice
 * to the entries, which only start, stop or reset their counts; Update alone advances the counts
 * and throws. The handler captures this, so OnDestroy has to remove it before the component is
 * gone.
 */
#include "game/mission/timed_event_thrower.hpp"

#include "engine/core/time.hpp"
#include "game/mission/level_controller.hpp"

void TimedEventThrower::TimedEvent::CheckEvent(const EventManager::Event& evt) {
    // _hadTriggered survives a cancel, so an entry with _once set cannot be started a second time.
    if (_triggerEvent.VerifyTo(evt) && (!_hadTriggered || !_once)) {
        _running = true;
        _hadTriggered = true;
        LevelController* controller = LevelController::Instance();
        const int targets = controller ? controller->TargetCount() : 0;
        _extraTime = static_cast<float>(targets) * _perTargetExtraTime;
    }
    // Cancels are tested after the trigger, so an event that matches both leaves the entry stopped
    // with its count at 0.
    for (const EventManager::Event& cancel : _cancelEvent) {
        if (cancel.VerifyTo(evt)) {
            _running = false;
            _currentTime = 0.0f;
        }
    }
}

void TimedEventThrower::TimedEvent::Step(float deltaTime) {
    if (!_running) return;
    _currentTime += deltaTime;
    // With _time 10, _perTargetExtraTime 2 and three targets at the trigger, the limit is 16
    // seconds.
    if (_currentTime >= _time + _extraTime) {
        _running = false;
        EventManager::ThrowEvent(_eventToThrow);
    }
}

// Gives the authored seconds without the extra time for targets; a negative index also gives 0.
float TimedEventThrower::GetTime(int timeEventIndex) const {
    if (timeEventIndex < 0 || static_cast<size_t>(timeEventIndex) >= _timedEvent.size()) return 0.0f;
    return _timedEvent[static_cast<size_t>(timeEventIndex)]._time;
}

void TimedEventThrower::Awake() {
    _bus = EventManager::Instance();
    if (EventManager* bus = _bus.get())
        _subscription = bus->NotifyEvent.Add([this](const EventManager::Event& evt) { HandleNotifEvt(evt); });
}

void TimedEventThrower::Update() {
    const float delta = Engine::Time::deltaTime();
    // By index: a thrown event may reach a listener that changes nothing here, but never the list.
    for (size_t i = 0; i < _timedEvent.size(); ++i) _timedEvent[i].Step(delta);
}

void TimedEventThrower::OnDestroy() {
    if (EventManager* bus = _bus.get(); bus && _subscription) bus->NotifyEvent.Remove(_subscription);
    _subscription = 0;
}

void TimedEventThrower::HandleNotifEvt(const EventManager::Event& evt) {
    for (size_t i = 0; i < _timedEvent.size(); ++i) _timedEvent[i].CheckEvent(evt);
}
