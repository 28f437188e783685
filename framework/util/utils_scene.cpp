/*
 * Changes scene objects only after checking that they are alive, and builds error lines that say
 * where a problem sits. The field name is the one piece of shared state: a reader sets it
 * beforehand, LogError adds it to its line, and an engine reset clears it.
 */
#include "framework/util/utils_scene.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/type_info.hpp"

namespace HVFramework::Util::Utils {

namespace {

// A function-local static is built on first use, so the slot is ready whichever static initializer
// or caller reaches it first.
std::optional<std::string>& FieldNameSlot() {
    static std::optional<std::string> fieldName;
    return fieldName;
}

// The field being read belongs to the run reading it.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Utils.FieldName", [] { FieldNameSlot().reset(); });

// The part after the last dot, or the whole name when it has none: "Game.Ui.Panel" gives "Panel".
std::string_view ShortTypeName(const Engine::Component& component) {
    std::string_view name = component.type().fullName;
    auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace

const std::optional<std::string>& FieldName() { return FieldNameSlot(); }

void SetFieldName(std::optional<std::string> fieldName) { FieldNameSlot() = std::move(fieldName); }

void SetActiveFast(Engine::GameObject* go, bool active) {
    // Skips the engine call when the object's own flag already matches; an inactive ancestor does
    // not count here.
    if (!Engine::IsAlive(go) || go->activeSelf() == active) return;
    go->SetActive(active);
}

void SetActiveSafe(Engine::Component* go, bool active) {
    if (!Engine::IsAlive(go)) return;
    go->gameObject()->SetActive(active);
}

void ResetLocal(Engine::Transform* t) {
    if (!Engine::IsAlive(t)) return;
    t->set_localPosition(Engine::Vector3::zero());
    t->set_localRotation(Engine::Quaternion::identity());
    t->set_localScale(Engine::Vector3::one());
}

Engine::GameObject* Instantiate(const Engine::Component* /*unused*/, const Engine::GameObject* objectToClone,
                                Engine::Transform* parent) {
    Engine::GameObject* clone = Engine::Instantiate(objectToClone);
    if (clone == nullptr) return nullptr;
    clone->transform()->SetParent(parent, false);
    // Reset after parenting, because local values are relative to the parent: the clone ends up at
    // the parent's origin with its rotation.
    ResetLocal(clone->transform());
    return clone;
}

std::string GetObjectPath(const Engine::Transform* transform) {
    std::vector<const Engine::Transform*> chain;
    // Collected from the object up to the root, then written in reverse. A null or destroyed start
    // leaves the chain empty and the path "".
    for (const Engine::Transform* t = transform; Engine::IsAlive(t); t = t->parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // Joined by position, not by what was written so far: an unnamed root still gives "/Child".
        if (it != chain.rbegin()) path += '/';
        path += (*it)->name();
    }
    return path;
}

void LogError(const Engine::GameObject* go, std::string_view message, const Engine::Component* component) {
    std::string line(message);
    line += "\nGame object: ";
    if (Engine::IsAlive(go)) line += GetObjectPath(go->transform());
    line += "\nField name: ";
    if (FieldName()) line += *FieldName();
    if (Engine::IsAlive(component)) {
        line += ", component ";
        line += ShortTypeName(*component);
    }
    // A destroyed object is passed as null, so the log never gets a dead context; its path in the
    // line stays empty too.
    Engine::Debug::LogError(line, Engine::IsAlive(go) ? go : nullptr);
}

}  // namespace HVFramework::Util::Utils
