/*
 * Forms the base of whatever is attached to a GameObject: a back pointer to its object, its
 * registered type and the bookkeeping the world needs. Lookups and messages are declared here and
 * go through the owning object, so a component needs gameObject_ set before they are of use. The
 * private state has no setters; GameObject, World and Behaviour reach it as friends.
 */
#pragma once
// A component lives on one GameObject; the object owns it. Lookups forward to the object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/message.hpp"
#include "engine/core/object.hpp"

namespace Engine {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void set_name(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    // Needs type_ to be set, as it dereferences without a check; a component built directly with
    // its constructor still has none.
    const TypeInfo& type() const { return *type_; }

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

    void SendMessage(std::string_view message, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view message, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view message, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    // Null until the component is attached. It is a plain pointer and does not keep the object
    // alive.
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool awoken_ = false;
    bool destroyed_ = false;  // OnDestroy has run
    // Both are -1 while the component is in no list.
    int typeList_ = -1;       // the world's per-type list of this component's exact type, and its place there
    int typeListSlot_ = -1;
};

}  // namespace Engine
