/*
 * Runs authored steps by switching on each step's kind and resolving component, method and type
 * names at that moment. A step first settles its Target, and the private helpers then read that
 * field rather than the performer, which they use for error lines. Text parameters pass through
 * two strict parsers that yield nothing on malformed text; the helpers then log and skip the call
 * instead of passing a default. Method calls and component switches both go through the type
 * registry, so a name works only if the component's type has registered it.
 */
#include "game/mission/action.hpp"

#include <cctype>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/animation/animator.hpp"
#include "engine/core/type_info.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"

namespace Mission {

namespace {

// CallMethod casts one enum straight to the other. Only the two ends are checked here, so Bool,
// Int and Float must also keep the same order in both enums.
static_assert(static_cast<int>(Engine::ParamKind::None) == 0 && static_cast<int>(Engine::ParamKind::String) == 4,
              "the authored parameter kinds None to String share the registry's values");

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Ignores case and outer whitespace but accepts only the two words: " True " is trimmed, lowered
// letter by letter and read as true, while "1", "yes" and empty text give nullopt. The word passed
// to `equals` must be lower case, since only the authored text is lowered.
std::optional<bool> ParseBool(std::string_view text) {
    text = Trimmed(text);
    auto equals = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

// std::from_chars accepts neither leading whitespace nor a plus sign, so both are removed first.
// It also stops quietly at the first character it can't use, hence the check that it reached the
// end: as an int, "+12" gives 12, but "3.5" stops at the dot and is refused. A number too large
// for N is refused through `ec`.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

const char* KindName(ActionElement::ParamType type) {
    switch (type) {
        case ActionElement::ParamType::Bool: return "Bool";
        case ActionElement::ParamType::Int: return "Int";
        case ActionElement::ParamType::Float: return "Float";
        default: return "String";
    }
}

void LogUnreadable(Engine::GameObject* self, const std::string& param, ActionElement::ParamType type) {
    HVFramework::Util::Utils::LogError(self, fmt::format("Cannot read \"{}\" as {}", param, KindName(type)));
}

}  // namespace

// Each step is called in place, not on a copy, because a step may store the performer in its own
// Target and must still have it on the next run.
void Action::PerformAction(Engine::GameObject* self) {
    // By index: a step's listeners finish before the next step, and none of them edits this list.
    for (size_t i = 0; i < actions.size(); ++i) actions[i].PerformAction(self);
}

// Callers must accept null: Reparent then sets no parent, and CallMethod passes the null object on
// as the argument.
Engine::Object* ActionElement::GenericObject() const {
    if (Engine::Object* set = genericObjectParam.get()) return set;
    if (genericObject.empty()) return nullptr;
    ::Bundles* bundles = App::Bundles();
    return bundles ? bundles->LoadAsset<Engine::GameObject>(genericObject) : nullptr;
}

void ActionElement::PerformAction(Engine::GameObject* self) {
    // Must come before the switch, because the helpers read Target themselves. With no performer
    // either, it stays empty; ThrowEvent still works, and the other kinds have to cope with a null
    // target.
    if (!Target) Target = self;
    Engine::GameObject* target = Target.get();
    switch (Type) {
        case ActionType::ThrowEvent:
            EventManager::ThrowEvent(Event);
            break;
        case ActionType::SendMessage:
            SendTo(self, false);
            break;
        case ActionType::BroadcastMessage:
            SendTo(self, true);
            break;
        case ActionType::CallMethod:
            CallMethod(self);
            break;
        case ActionType::Activate:
            if (target) target->SetActive(true);
            break;
        case ActionType::Deactivate:
            if (target) target->SetActive(false);
            break;
        case ActionType::AnimatorParam:
            AnimatorParam(self);
            break;
        case ActionType::Reparent: {
            if (!target) break;
            Engine::Transform* parent = nullptr;
            if (Engine::Object* object = GenericObject()) {
                if (auto* go = dynamic_cast<Engine::GameObject*>(object)) parent = go->transform();
                else if (auto* component = dynamic_cast<Engine::Component*>(object)) parent = component->transform();
            }
            // `parent` is still null when no object was found or it is neither a GameObject nor a
            // Component, so such a step takes the target out of its current parent.
            target->transform()->SetParent(parent, true);
            break;
        }
        case ActionType::ActivateComponent:
            SwitchComponent(true);
            break;
        case ActionType::DeactivateComponent:
            SwitchComponent(false);
            break;
        case ActionType::AddComponent: {
            const Engine::TypeInfo* type = Engine::TypeRegistry::Find(componentName);
            // An unknown name, a type that isn't a component or one without a factory makes the
            // step do nothing, with no error line.
            if (target && type && type->isComponent && type->create) target->AddComponent(*type);
            break;
        }
        default:
            break;
    }
}

void ActionElement::SendTo(Engine::GameObject* self, bool broadcast) {
    Engine::GameObject* target = Target.get();
    if (messageName.empty() || !target) return;
    Engine::MessageArg argument;
    if (!param.empty()) {
        // Only a direct send turns text into a bool. A broadcast passes "true" as text, and Int or
        // Float parameters travel as text in both forms, so a receiver gets "5", not 5. Empty text
        // sends no argument, whatever the kind.
        if (!broadcast && paramType == ParamType::Bool) {
            std::optional<bool> value = ParseBool(param);
            if (!value) {
                LogUnreadable(self, param, paramType);
                return;
            }
            argument = *value;
        } else {
            argument = param;
        }
    }
    // A message nobody handles is acceptable here, unlike CallMethod, which logs a missing method.
    constexpr auto options = Engine::SendMessageOptions::DontRequireReceiver;
    if (broadcast) target->BroadcastMessage(messageName, argument, options);
    else target->SendMessage(messageName, argument, options);
}

void ActionElement::AnimatorParam(Engine::GameObject* self) {
    Engine::GameObject* target = Target.get();
    if (!target) return;
    auto* animator = target->GetComponentInChildren<Engine::Animator>(true);
    if (!animator) return;
    switch (paramType) {
        // A trigger carries no value, so `param` is ignored; `messageName` holds the animator
        // parameter's name in all these cases.
        case ParamType::None:
            animator->SetTrigger(messageName);
            break;
        case ParamType::Bool:
            if (auto value = ParseBool(param)) animator->SetBool(messageName, *value);
            else LogUnreadable(self, param, paramType);
            break;
        case ParamType::Int:
            if (auto value = ParseNumber<int>(param)) animator->SetInteger(messageName, *value);
            else LogUnreadable(self, param, paramType);
            break;
        case ParamType::Float:
            if (auto value = ParseNumber<float>(param)) animator->SetFloat(messageName, *value);
            else LogUnreadable(self, param, paramType);
            break;
        // String and GenericObject have no animator counterpart and are ignored without an error
        // line.
        default:
            break;
    }
}

void ActionElement::SwitchComponent(bool enabled) {
    Engine::GameObject* target = Target.get();
    if (!target) return;
    Engine::Component* component = target->GetComponent(componentName);
    if (!component) return;
    // The lookup asks for the overload taking a Bool, which matches the argument passed to invoke.
    if (const Engine::MethodInfo* method = component->type().FindMethod("enabled", Engine::ParamKind::Bool))
        method->invoke(*component, Engine::MessageArg(enabled));
}

// Works in a fixed order: component, method, then argument text. A step with both a wrong method
// name and unreadable text therefore reports only the missing method.
void ActionElement::CallMethod(Engine::GameObject* self) {
    Engine::GameObject* target = Target.get();
    Engine::Component* component = target ? target->GetComponent(componentName) : nullptr;
    if (!component) {
        HVFramework::Util::Utils::LogError(self, "Component not found: " + componentName + " for method: " + messageName);
        return;
    }
    const Engine::TypeInfo& type = component->type();
    const Engine::MethodInfo* method = nullptr;
    Engine::MessageArg argument;
    switch (paramType) {
        case ParamType::None:
        case ParamType::Bool:
        case ParamType::Int:
        case ParamType::Float:
        case ParamType::String: {
            // The authored kinds None to String line up with the registry's parameter kinds.
            method = type.FindMethod(messageName, static_cast<Engine::ParamKind>(static_cast<int32_t>(paramType)));
            if (paramType == ParamType::String) argument = param;
            break;
        }
        case ParamType::GenericObject:
            // The authored kind doesn't say which object type the method takes, so the name alone
            // must decide. With two overloads of the same name the count is 2, `method` stays null
            // and the step ends in the "Method not found" line.
            if (type.CountMethods(messageName) == 1) method = type.FindMethod(messageName);
            argument = GenericObject();
            break;
        default:
            HVFramework::Util::Utils::LogError(
                self, fmt::format("GetMethod does not implement param type: {}", static_cast<int32_t>(paramType)));
            return;
    }
    if (!method) {
        HVFramework::Util::Utils::LogError(self, "Method not found: " + messageName + " on Component: " + componentName);
        return;
    }
    // None, String and GenericObject need no parsing: their argument was settled in the switch,
    // and for None it stays default-constructed. Unreadable text returns before invoke, so the
    // method never runs with a made-up value.
    if (paramType == ParamType::Bool) {
        auto value = ParseBool(param);
        if (!value) return LogUnreadable(self, param, paramType);
        argument = *value;
    } else if (paramType == ParamType::Int) {
        auto value = ParseNumber<int>(param);
        if (!value) return LogUnreadable(self, param, paramType);
        argument = *value;
    } else if (paramType == ParamType::Float) {
        auto value = ParseNumber<float>(param);
        if (!value) return LogUnreadable(self, param, paramType);
        argument = *value;
    }
    method->invoke(*component, argument);
}

void DeActiveObject::Awake() {
    // The object is found by its name alone, so renaming it in the content turns this into a
    // no-op.
    if (Engine::GameObject* object = Engine::GameObject::Find("143")) object->SetActive(false);
}

}  // namespace Mission
