#pragma once
// Mission::Action: an authored list of steps that level content runs at its moments (an event on the
// bus, a death, a path node, a hit). Each step (`ActionElement`) does one thing to one object: throw a
// bus event, send or broadcast a message by name, call a registered method by name with one typed
// argument, switch an object or a component on or off, set an animator parameter, re-parent, or add a
// component by type name. Names are resolved when the step runs, through the engine's type registry.
//
// Choices where the authored data gives no answer (each an error line through Utils::LogError, and the
// list goes on with its next step): a CallMethod whose component is missing on the target; a text
// argument that does not read as its kind (Bool, Int, Float). A component switch on a type that has no
// `enabled` switch does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/event_manager.hpp"

namespace Mission {

class ActionElement {
public:
    enum class ActionType : int32_t {
        ThrowEvent = 0, SendMessage = 1, CallMethod = 2, Activate = 3, Deactivate = 4, AnimatorParam = 5,
        Reparent = 6, ActivateComponent = 7, DeactivateComponent = 8, BroadcastMessage = 9, AddComponent = 10,
    };
    enum class ParamType : int32_t { None = 0, Bool = 1, Int = 2, Float = 3, String = 4, GenericObject = 5 };

    ActionType Type = ActionType::ThrowEvent;
    // When empty (or destroyed), the first performer is written here for good.
    Engine::Ref<Engine::GameObject> Target;
    EventManager::Event Event;
    std::string messageName;
    std::string param;
    Engine::Ref<Engine::Object> genericObjectParam;
    std::string genericObject;  // a template in the content bundles, used when genericObjectParam is empty
    std::string componentName;
    ParamType paramType = ParamType::None;

    void PerformAction(Engine::GameObject* self);
    // genericObjectParam, else the template named genericObject from the hub's bundles (read each time;
    // none while its bundle is not loaded).
    Engine::Object* GenericObject() const;

private:
    void CallMethod(Engine::GameObject* self);
    void SendTo(Engine::GameObject* self, bool broadcast);
    void AnimatorParam(Engine::GameObject* self);
    void SwitchComponent(bool enabled);
};

class Action {
public:
    std::vector<ActionElement> actions;
    // Runs every step in order with `self` as the performer (may be none).
    void PerformAction(Engine::GameObject* self);
};

// Mission::DeActiveObject: when it wakes, switches off the active object named "143".
class DeActiveObject final : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Mission

namespace Engine {
template <>
struct FieldIO<Mission::ActionElement> {
    using T = Mission::ActionElement;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "Type", read.Type, ctx, error) ||
            !Member(j, "Target", read.Target, ctx, error) || !Member(j, "Event", read.Event, ctx, error) ||
            !Member(j, "messageName", read.messageName, ctx, error) || !Member(j, "param", read.param, ctx, error) ||
            !Member(j, "genericObjectParam", read.genericObjectParam, ctx, error) ||
            !Member(j, "genericObject", read.genericObject, ctx, error) ||
            !Member(j, "componentName", read.componentName, ctx, error) ||
            !Member(j, "paramType", read.paramType, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        target = source;
        FieldIO<Ref<GameObject>>::Copy(target.Target, source.Target, remap);
        FieldIO<EventManager::Event>::Copy(target.Event, source.Event, remap);
        FieldIO<Ref<Object>>::Copy(target.genericObjectParam, source.genericObjectParam, remap);
    }
};
// Authored as {"actions": [...]}.
template <>
struct FieldIO<Mission::Action> {
    using T = Mission::Action;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "actions", read.actions, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<std::vector<Mission::ActionElement>>::Copy(target.actions, source.actions, remap);
    }
};
}  // namespace Engine
