#pragma once
// Component helpers: get-or-add, switching every behaviour of a type below an object, sorting by distance
// from the main camera.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/util/sort_by_distance.hpp"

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

// Sorts in place by distance from the main camera, nearest first (not stable).
template <class T>
    requires std::is_base_of_v<Engine::Component, T>
void SortComponentByDistance(std::vector<T*>& myList) {
    SortByDistance<T> order;
    std::sort(myList.begin(), myList.end(), [&order](const T* a, const T* b) { return order.Compare(a, b) < 0; });
}

}  // namespace HVFramework::Util::ComponentExtensions
