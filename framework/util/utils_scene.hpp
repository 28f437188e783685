#pragma once
// Helpers for scene objects: activation, local transform reset, cloning under a parent, object
// paths, error lines that name the object and field, and a wait in real time.
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/core/time.hpp"

namespace HVFramework::Util::Utils {

// The field being read, named by the error lines of LogError; absent until set.
const std::optional<std::string>& FieldName();
void SetFieldName(std::optional<std::string> fieldName);

// The elements that are still alive (neither null nor destroyed), lazily: raw pointers to engine
// objects or Engine::Ref handles.
template <std::ranges::viewable_range R>
auto CompactEngineObjects(R&& sequence) {
    return std::views::filter(std::forward<R>(sequence), [](const auto& element) {
        using E = std::remove_cvref_t<decltype(element)>;
        if constexpr (std::is_pointer_v<E>)
            return Engine::IsAlive(element);
        else
            return static_cast<bool>(element);
    });
}

// Sets the object's own active flag when it is alive and the flag differs.
void SetActiveFast(Engine::GameObject* go, bool active);
// Sets the active flag of the component's object, unconditionally, when the component is alive.
void SetActiveSafe(Engine::Component* go, bool active);

// Local position zero, local rotation identity, local scale one.
void ResetLocal(Engine::Transform* t);

// Clones `objectToClone` (an object or a component), parents the clone under `parent` and resets its
// local transform. The first argument is not used.
Engine::GameObject* Instantiate(const Engine::Component* unused, const Engine::GameObject* objectToClone,
                                Engine::Transform* parent);
template <class T>
    requires std::is_base_of_v<Engine::Component, T>
T* Instantiate(const Engine::Component* /*unused*/, const T* objectToClone, Engine::Transform* parent) {
    T* clone = Engine::Instantiate(objectToClone);
    if (clone == nullptr) return nullptr;
    clone->transform()->SetParent(parent, false);
    ResetLocal(clone->transform());
    return clone;
}

// The names of the object and its ancestors from the root down, joined by "/"; "" for none.
std::string GetObjectPath(const Engine::Transform* transform);

// Logs an error with the object as its context: the message, then "Game object: <path>" and
// "Field name: <FieldName>" on lines of their own, then ", component <type name>" when given.
void LogError(const Engine::GameObject* go, std::string_view message, const Engine::Component* component = nullptr);

// Yields once per frame until at least `seconds` of real time (not scaled, not stopped by a zero
// time scale) have passed since its first step; 0 ends at the first step without yielding.
// Defined here rather than in the library: clang 14 cannot compile a coroutine with
// -fsanitize=function and coverage instrumentation together (the fuzz build).
inline Engine::IEnumerator WaitForSecondsNoTimeScale(float seconds) {
    const float start = Engine::Time::realtimeSinceStartup();
    while (Engine::Time::realtimeSinceStartup() - start < seconds) co_yield nullptr;
}

}  // namespace HVFramework::Util::Utils
