#pragma once
// GameObject: name, tag, layer, active flag, a Transform and components. The engine owns every object;
// code keeps Engine::Ref handles, never raw pointers past the current call.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/component.hpp"
#include "engine/core/message.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/core/type_info.hpp"

namespace Engine {

class Component;
namespace detail {
bool BeforeInWorldOrder(const Component* a, const Component* b);
}

class GameObject final : public Object {
public:
    // Creates an active object at the root of the active scene; `rect` gives it a RectTransform.
    static GameObject* Create(std::string name = "New Game Object", bool rect = false);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer);
    bool isStatic() const { return isStatic_; }
    void set_isStatic(bool value) { isStatic_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // OnEnable / OnDisable of the affected behaviours run inside this call; deactivation stops their tasks.
    void SetActive(bool value);
    Scene scene() const;

    // Creates the component; on an active object its Awake and OnEnable run inside this call.
    template <class T>
    T* AddComponent();
    // The same through the registry's factory of a type name; nullptr (logged) when unknown.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Components of the direct children only.
    template <class T>
    std::vector<T*> GetComponentsInDirectChildren(bool includeInactive = false) const;
    // By registered type name (full or short); includes subclasses.
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<Component*>& components() const { return components_; }

    void SendMessage(std::string_view message, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessageUpwards(std::string_view message, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view message, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // The first active object with this name in the loaded scenes; a path "A/B" walks from a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // True for a template held by the resources (not in any scene, never gets callbacks).
    bool isTemplate() const { return sceneHandle_ == 0; }

private:
    friend class World;
    friend class Transform;
    friend void DontDestroyOnLoad(Object* object);
    GameObject(std::string name, bool rect);
    // Answers the component, or nullptr when its Awake or OnEnable destroyed it.
    Component* AttachComponent(Component* component, const TypeInfo& type);
    // Calls `fn` on every object of the subtree, pre-order, until it answers false; answers false then.
    template <class Fn>
    bool ForEachInTree(bool includeInactive, Fn&& fn) const;

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;  // owned; transform first
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool isStatic_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int sceneHandle_ = 0;
    int rootIndex_ = -1;  // place in the scene's root list
    friend struct SceneData;
    friend bool detail::BeforeInWorldOrder(const Component* a, const Component* b);
};

// Switches an optional authored object: an absent one (a reference left unset) is skipped, and
// switching to the state it already has does nothing, as SetActive itself.
inline void SetActiveIfPresent(GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
// The same for the object an optional authored component stands on.
inline void SetActiveIfPresent(Component* component, bool value) {
    if (component) component->gameObject()->SetActive(value);
}
// The same for an authored reference (an unset or destroyed one is skipped).
template <class T>
void SetActiveIfPresent(const Ref<T>& reference, bool value) {
    SetActiveIfPresent(reference.get(), value);
}

// ---- Object functions --------------------------------------------------------------------------

// Destroys the object (a GameObject with its children, or one component) at the end of the frame,
// or after `delaySeconds` of scaled time.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys it now: OnDisable and OnDestroy run inside this call.
void DestroyImmediate(Object* object);
// Moves a root object (or the root of a child's hierarchy) into the scene kept across loads.
void DontDestroyOnLoad(Object* object);
// A deep copy: components are created through their type's factory with their authored fields copied
// (references into the original remapped to the copy); Awake and OnEnable of each copied component run
// during the copy when the copy is active. The copy's root is named "<name>(Clone)".
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr);

// The first component T on an active GameObject in the loaded scenes (scene order, then hierarchy order).
// Costs O(components of the matching types), whatever the size of the world: the world keeps a live list
// per component type.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
// The first, in the same order, for which `pred(T&)` holds.
template <class T, class Pred>
T* FindObjectOfType(bool includeInactive, Pred&& pred);

// ---- Layers ------------------------------------------------------------------------------------
namespace LayerMask {
int NameToLayer(std::string_view name);  // -1 when unknown
std::string LayerToName(int layer);
int GetMask(const std::vector<std::string>& names);
void SetLayerName(int layer, std::string name);
}  // namespace LayerMask

namespace detail {
// Every loaded scene's roots (scene order) then the kept-across-loads scene.
std::vector<GameObject*> AllRootObjects();

// Which of the world's per-type lists (one per exact component type) hold components that are a T.
struct TypeMatches {
    std::vector<int> lists;
    std::vector<int> untested;  // lists that were empty when first seen: tested once they have a member
    int scanned = 0;
};
int TypeListCount();
const std::vector<Component*>& TypeList(int list);
void UpdateTypeMatches(TypeMatches& matches, bool (*isT)(const Component*));
template <class T>
const TypeMatches& MatchesOf() {
    static TypeMatches matches;
    if (matches.scanned != TypeListCount() || !matches.untested.empty())
        UpdateTypeMatches(matches, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    return matches;
}
// Whether a component is a T, cast once per exact type: a dynamic_cast that fails walks the class's
// whole tree comparing names, and GetComponent asks it of every component before the one it finds.
template <class T>
bool IsA(const Component* c) {
    struct Seen {
        const std::type_info* exact;
        bool is;
    };
    static std::vector<Seen> seen;
    const std::type_info* exact = &typeid(*c);
    for (const Seen& s : seen)
        if (s.exact == exact) return s.is;
    const bool is = dynamic_cast<const T*>(c) != nullptr;
    seen.push_back({exact, is});
    return is;
}
// In a loaded scene (not a template) and, unless inactive ones are asked for, on an active object.
bool Findable(const Component* c, bool includeInactive);
// Scene order (loaded scenes in load order, then the kept scene), then hierarchy pre-order, then order
// on the object.
bool BeforeInWorldOrder(const Component* a, const Component* b);
GameObject* InstantiateImpl(const GameObject* original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation, std::vector<std::pair<const Object*, Object*>>* map);
}  // namespace detail

}  // namespace Engine

#include "engine/core/type_builder.hpp"

namespace Engine {

// ---- template definitions ----------------------------------------------------------------------

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
    T* component = new T();
    return AttachComponent(component, TypeInfoFor<T>()) ? component : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : components_) {
        if (!IsAlive(c) || !detail::IsA<T>(c)) continue;
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
        else return dynamic_cast<T*>(c);  // an interface: a cross cast
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c); t && IsAlive(c)) out.push_back(t);
    return out;
}

template <class Fn>
bool GameObject::ForEachInTree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return true;
    if (!fn(*this)) return false;
    for (Transform* child : transform_->children_) {
        GameObject* go = child->gameObject();
        if (!includeInactive && !go->activeSelf_) continue;
        if (!go->ForEachInTree(includeInactive, fn)) return false;
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInTree(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;  // stop at the first hit
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInTree(includeInactive, [&](const GameObject& go) {
        for (Component* c : go.components_)
            if (auto* t = dynamic_cast<T*>(c); t && IsAlive(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_ && !go->isTemplate()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInDirectChildren(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* child : transform_->children_) {
        GameObject* go = child->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* Instantiate(const T* originalComponent, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate of a component copies its GameObject");
    if (!originalComponent) return nullptr;
    std::vector<std::pair<const Object*, Object*>> map;
    detail::InstantiateImpl(originalComponent->gameObject(), parent, nullptr, nullptr, &map);
    for (auto& [from, to] : map)
        if (from == originalComponent) return static_cast<T*>(to);
    return nullptr;
}

template <class T, class Pred>
T* FindObjectOfType(bool includeInactive, Pred&& pred) {
    Component* best = nullptr;
    T* bestT = nullptr;
    for (int list : detail::MatchesOf<T>().lists)
        for (Component* c : detail::TypeList(list)) {
            if (!detail::Findable(c, includeInactive)) continue;
            if (best && !detail::BeforeInWorldOrder(c, best)) continue;
            T* t = dynamic_cast<T*>(c);
            if (!pred(*t)) continue;
            best = c;
            bestT = t;
        }
    return bestT;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    return FindObjectOfType<T>(includeInactive, [](const T&) { return true; });
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<Component*> found;
    for (int list : detail::MatchesOf<T>().lists)
        for (Component* c : detail::TypeList(list))
            if (detail::Findable(c, includeInactive)) found.push_back(c);
    std::sort(found.begin(), found.end(), detail::BeforeInWorldOrder);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace Engine
