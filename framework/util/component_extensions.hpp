#pragma once
// Component helpers: get-or-add, switching every behaviour of a type below an object, sorting by distance
// from the main camera.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/ref.hpp"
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

// Sets `enabled` on every T of the active objects below `component`, its own object included. The list is
// taken first and held as handles: an OnEnable or OnDisable that destroys a later entry makes it skipped.
template <class T>
    requires std::is_base_of_v<Engine::Behaviour, T>
void EnabledAll(const Engine::Component* component, bool enabled) {
    if (!Engine::IsAlive(component)) return;
    std::vector<Engine::Ref<T>> behaviours;
    for (T* behaviour : component->GetComponentsInChildren<T>(false)) behaviours.emplace_back(behaviour);
    for (const Engine::Ref<T>& behaviour : behaviours)
        if (behaviour) behaviour->set_enabled(enabled);
}

// Sorts in place by distance from the main camera, nearest first (not stable).
template <class T>
    requires std::is_base_of_v<Engine::Component, T>
void SortComponentByDistance(std::vector<T*>& myList) {
    SortByDistance<T> order;
    std::sort(myList.begin(), myList.end(), [&order](const T* a, const T* b) { return order.Compare(a, b) < 0; });
}

}  // namespace HVFramework::Util::ComponentExtensions
