#pragma once
// The type registry: per engine type (components and data assets) its full type name, its factory, its
// authored fields (read from JSON descriptions and copied by Instantiate) and its public methods by name
// with their parameter kind (messages by name, Invoke by name, authored action lists).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/field_value.hpp"
#include "engine/core/message.hpp"

namespace Engine {

class Object;
class Component;

// What a field reader needs to resolve references while reading a description: "#id/Child/Path" names
// an object of the same description (":Type" after it selects a component), "@Name" a resource.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Answers the object (a GameObject, or a component when the reference names a type), or nullptr
    // with `error` set.
    virtual Object* ResolveObject(const std::string& reference, std::string& error) = 0;
    virtual Object* ResolveAsset(const std::string& name, std::string& error) = 0;
};

// Maps an object of the template being copied to its copy; answers the argument itself when it lies
// outside the template.
using RemapFunction = std::function<Object*(Object*)>;

struct FieldInfo {
    std::string name;
    // Reads the authored value into the field; answers false with `error` describing what was expected
    // (the field then keeps what it held).
    std::function<bool(Object&, const FieldValue&, FieldContext&, std::string& error)> read;
    // Copies the field from `source` to `target` of the same type, remapping references.
    std::function<void(Object& target, const Object& source, const RemapFunction&)> copy;
    // Markers for the authoring tools (a picker to edit the field with, an id's length...), in the order
    // they were attached. The engine and the game never read them: reading and copying ignore them.
    std::vector<std::any> tags;

    // The first tag of type A, or nullptr.
    template <class A>
    const A* FindTag() const {
        for (const std::any& tag : tags)
            if (const A* a = std::any_cast<A>(&tag)) return a;
        return nullptr;
    }
};

struct MethodInfo {
    std::string name;
    ParamKind kind = ParamKind::None;
    // Answers false when the argument cannot be read as the parameter.
    std::function<bool(Object&, const MessageArg&)> invoke;
};

// Callbacks a behaviour type overrides; only those are scheduled each frame.
enum CallbackMask : unsigned {
    kCallsUpdate = 1u << 0,
    kCallsLateUpdate = 1u << 1,
    kCallsFixedUpdate = 1u << 2,
};

struct TypeInfo {
    std::string fullName;  // "HVFramework.Services.RemoteConfig", "App"
    std::type_index type = typeid(void);
    std::function<Object*()> create;  // empty when the type cannot be default-constructed
    bool isComponent = false;
    bool isBehaviour = false;
    unsigned callbacks = 0;
    int executionOrder = 0;  // lower runs first; creation order breaks ties
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Answers whether an object of this type is also a `T` (interfaces included).
    std::function<bool(const Object&)> isEngineType;

    const FieldInfo* FindField(std::string_view name) const;
    // The first method of that name (messages by name take it, whatever its parameter kind).
    const MethodInfo* FindMethod(std::string_view name) const;
    // The overload of that name taking a parameter of `kind`.
    const MethodInfo* FindMethod(std::string_view name, ParamKind kind) const;
    // How many methods (overloads included) carry the name.
    int CountMethods(std::string_view name) const;
};

class TypeRegistry {
public:
    // Makes `info` findable by its full name and by each alias. Types registered from engine/ are found
    // after game types of the same short name.
    static void Add(const TypeInfo& info, bool engineType = false);
    static void AddAlias(const std::string& alias, const TypeInfo& info);
    // By full name first, then by the last dotted segment: game types before engine types, and within
    // each the one registered first. A short name that two game types share logs a warning naming both
    // (once per run).
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

template <class T>
const TypeInfo& TypeInfoFor();

// The C++ type's name with "::" written as ".", the default full type name.
std::string DottedTypeName(const std::type_info& type);

}  // namespace Engine
