#pragma once
// Component helpers: get-or-add, and switching every behaviour of a type below an object.
#include <type_traits>

#include "engine/behaviour.hpp"
#include "engine/game_object.hpp"

namespace HVFramework::Util::ComponentExtensions {

// The T on `child`'s object, added when there is none.
template <class T>
    requires std::is_base_of_v<Engine::Component, T>
T* GetOrAddComponent(const Engine::Component* child) {
    if (!Engine::IsAlive(child)) return nullptr;
    if (T* found = child->GetComponent<T>()) return found;
    return child->gameObject()->AddComponent<T>();
}

// Sets `enabled` on every T of the active objects below `component`, its own object included.
template <class T>
    requires std::is_base_of_v<Engine::Behaviour, T>
void EnabledAll(const Engine::Component* component, bool enabled) {
    if (!Engine::IsAlive(component)) return;
    for (T* behaviour : component->GetComponentsInChildren<T>(false)) behaviour->set_enabled(enabled);
}

}  // namespace HVFramework::Util::ComponentExtensions
