#pragma once
// Resources by name, from the content folder's "resources/" (names may hold folders: "Bundles/Manifest"):
//  - templates: "<name>.json" holding {"object": {...}} (an object tree, see engine/README.md), or a
//    C++ builder registered under the name; loaded once, kept outside every scene, copied with
//    Instantiate;
//  - data assets: "<name>.json" holding {"type": "Full.Type.Name", "fields": {...}}, created through
//    the type registry, OnEnable on load and OnDisable on reset;
//  - text assets: any file "<name>.<ext>" (".txt", ".json", ".bytes", ...), read as bytes.
// A missing or malformed resource answers nullptr and logs an error naming the file and the field.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tasks/async_operation.hpp"
#include "engine/core/object.hpp"

namespace Engine {

class GameObject;

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The base of authored data assets (settings records, levels, items). Run-time state kept on an asset
// is rebuilt in OnEnable and dropped in OnDisable.
class ScriptableObject : public Object {
public:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
};

namespace Resources {

using TemplateBuilder = std::function<void(GameObject& root)>;

// The builder fills an inactive-scene root object (components, children) once, on first load.
void RegisterTemplate(std::string name, TemplateBuilder builder);
// A data asset made in code, owned by the resources from now on.
void RegisterAsset(std::string name, std::unique_ptr<Object> asset);

GameObject* LoadTemplate(std::string_view name);
TextAsset* LoadText(std::string_view name);
Object* LoadAsset(std::string_view name);  // a data asset, or a template's root object
// Answers false when neither a file nor a registration of that name exists (logs nothing).
bool Exists(std::string_view name);

template <class T>
T* Load(std::string_view name);

// Completes at the next frame. Loaded resources stay (handles may hold them).
AsyncOperationPtr UnloadUnusedAssets();

}  // namespace Resources
}  // namespace Engine

#include "engine/scene/game_object.hpp"

namespace Engine::Resources {

template <class T>
T* Load(std::string_view name) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return LoadTemplate(name);
    } else if constexpr (std::is_same_v<T, TextAsset>) {
        return LoadText(name);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        GameObject* t = LoadTemplate(name);
        return t ? t->GetComponent<T>() : nullptr;
    } else {
        return dynamic_cast<T*>(LoadAsset(name));
    }
}

}  // namespace Engine::Resources
