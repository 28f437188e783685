#pragma once
// EventManager: the in-level event bus of a mission scene. Scene components throw small events on it
// (a type, an optional sender, optional text parameters) and listen by matching each thrown event
// against an authored pattern with `Event::VerifyTo`. Delivery is synchronous and re-entrant: a handler
// that throws a further event delivers it completely before the next handler of the outer one runs.
// Nothing is queued; an event thrown while nobody listens is lost.
//
// The bus sets `Instance` when it wakes and clears it when destroyed. It runs early in the wake order
// (ExecutionOrder), so listeners in the same scene find it when they wake.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/authored_record.hpp"

class EventManager final : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -1000;

    enum class EventType : int32_t {
        None = 0, MissionStart = 1, Fired = 2, ShotNoise = 3, IsShot = 4, Killed = 5, WinMission = 6,
        FailMission = 7, Custom = 8, KillCamEnded = 9, HighlightKiller = 10, KillCamStart = 11, PlayerHited = 12,
    };

    // One event as thrown, or an authored pattern. In a pattern an absent sender means "any sender"; an
    // empty parameter list means "no parameters" (never "any parameters").
    struct Event {
        EventType eventType = EventType::None;
        Engine::Ref<Engine::GameObject> sender;
        std::vector<std::string> parameters;

        // Whether the thrown event `other` matches this pattern: same type, the pattern's sender (while
        // it lives) is the event's, and the parameter lists are equal element by element (ordinal,
        // case-sensitive), an empty list matching only an empty one.
        bool VerifyTo(const Event* other) const;
        bool VerifyTo(const Event& other) const { return VerifyTo(&other); }
    };

    static EventManager* Instance() { return _instance.get(); }

    // Handlers run in the order they subscribed.
    Engine::Event<const Event&> NotifyEvent;

    // Delivers the record to every handler subscribed now; nothing without a bus.
    static void ThrowEvent(const Event& ev);
    static void ThrowEvent(EventType type, Engine::GameObject* sender = nullptr,
                           std::initializer_list<std::string> parameters = {});

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<EventManager> _instance;
};

namespace Engine {
// Authored as {"eventType": 8, "sender": "#id", "parameters": ["Go3"]}; every member optional.
template <>
struct FieldIO<EventManager::Event> {
    using T = EventManager::Event;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "eventType", read.eventType, ctx, error) ||
            !Member(j, "sender", read.sender, ctx, error) || !Member(j, "parameters", read.parameters, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        target.eventType = source.eventType;
        FieldIO<Ref<GameObject>>::Copy(target.sender, source.sender, remap);
        target.parameters = source.parameters;
    }
};
}  // namespace Engine
