#pragma once
// TimedEventThrower: authored timers on the in-level bus. Each entry starts counting game time when its
// trigger pattern matches a thrown event (plus an extra time per target still in the mission at that
// moment), throws its authored event once the time is up, and is stopped and reset by any of its cancel
// patterns. Entries see events and frames in array order.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "game/mission/event_manager.hpp"

class TimedEventThrower final : public Engine::Behaviour {
public:
    struct TimedEvent {
        // Authored.
        float _time = 0.0f;               // seconds of game time
        float _perTargetExtraTime = 0.0f;  // seconds per target left when the timer starts
        EventManager::Event _triggerEvent;
        EventManager::Event _eventToThrow;
        std::vector<EventManager::Event> _cancelEvent;
        bool _once = false;
        // Run-time.
        float _extraTime = 0.0f;
        float _currentTime = 0.0f;
        bool _running = false;
        bool _hadTriggered = false;

        float TotalTime() const { return _time; }
        // The count is not reset by a trigger: a trigger after the timer fired starts it with the old
        // count, so it throws again on the next frame.
        void CheckEvent(const EventManager::Event& evt);
        // One frame of `deltaTime` game seconds.
        void Step(float deltaTime);
    };

    std::vector<TimedEvent> _timedEvent;

    // The authored time of that entry, 0 past the end of the list.
    float GetTime(int timeEventIndex) const;

    static void Reflect(auto& t) { t.Field("_timedEvent", &TimedEventThrower::_timedEvent); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleNotifEvt(const EventManager::Event& evt);
    Engine::HandlerId _subscription = 0;
    Engine::Ref<EventManager> _bus;
};

namespace Engine {
template <>
struct FieldIO<TimedEventThrower::TimedEvent> {
    using T = TimedEventThrower::TimedEvent;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_time", read._time, ctx, error) ||
            !Member(j, "_perTargetExtraTime", read._perTargetExtraTime, ctx, error) ||
            !Member(j, "_triggerEvent", read._triggerEvent, ctx, error) ||
            !Member(j, "_eventToThrow", read._eventToThrow, ctx, error) ||
            !Member(j, "_cancelEvent", read._cancelEvent, ctx, error) || !Member(j, "_once", read._once, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        target = T{};
        target._time = source._time;
        target._perTargetExtraTime = source._perTargetExtraTime;
        FieldIO<EventManager::Event>::Copy(target._triggerEvent, source._triggerEvent, remap);
        FieldIO<EventManager::Event>::Copy(target._eventToThrow, source._eventToThrow, remap);
        FieldIO<std::vector<EventManager::Event>>::Copy(target._cancelEvent, source._cancelEvent, remap);
        target._once = source._once;
    }
};
}  // namespace Engine
