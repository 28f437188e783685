#pragma once
// The six single-instance bases. Static state exists once per concrete T. The instance slot is a
// handle, so a destroyed instance reads as absent.
//
//  Singleton<T>            Instance: the stored instance, else the first active T in the loaded scenes
//  Manager<T>              placed in a scene; survives scene loads; refuses a second valid instance
//  AutoCreateSingleton<T>  created on first use of its protected Instance as a new object named after T
//  AutoCreateManager<T>    the same, surviving scene loads and refusing a duplicate
//  AutoLoadSingleton<T>    created once per run from the resource template named after T's full name
//  AutoLoadManager<T>      the same, surviving scene loads and refusing a duplicate ("Duplicated manager !")
//
// A subclass that overrides Awake, OnDestroy or OnApplicationQuit calls the base's first.
//
// Instance() keeps what it found as a handle and searches the loaded scenes again only while that handle
// is absent (never set, or its object destroyed). The per-run flags (quitting, creation tried) start over
// at every Engine::Reset() through a reset hook per flag.
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/reset_hooks.hpp"
#include "engine/core/type_info.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"

namespace HVFramework::Core {

namespace detail {
// A flag per Tag that starts over when the engine is reset (each test, each run).
// Names a tag in the reset hook's name without completing it (tags are declared only).
template <class Tag>
struct FlagName {};

template <class Tag>
bool& Flag() {
    static bool value = false;
    [[maybe_unused]] static const bool hooked =
        Engine::RegisterResetHook(Engine::DottedTypeName(typeid(FlagName<Tag>)), [] { value = false; });
    return value;
}
struct QuittingTag;
struct CreateLockedTag;
}  // namespace detail

template <class T>
class Singleton : public Engine::Behaviour {
public:
    // Never creates anything. Searches only while the stored handle is absent.
    static T* Instance() {
        Engine::Ref<T>& slot = Slot();
        if (!slot) slot.Reset(Engine::FindObjectOfType<T>());
        return slot.get();
    }
    static void SetInstance(T* instance) { Slot().Reset(instance); }
    // True when an instance is stored and alive; does not search.
    static bool IsVaild() { return static_cast<bool>(Slot()); }
    static T* Get() { return Instance(); }

    // Destroys the stored instance's object at once.
    void Reset() {
        if (T* instance = Slot().get()) Engine::DestroyImmediate(instance->gameObject());
    }

    void OnDestroy() override {
        if (Slot().get() == static_cast<T*>(this)) Clear();
    }

protected:
    static Engine::Ref<T>& Slot() {
        static Engine::Ref<T> slot;
        return slot;
    }

private:
    static void Clear() { Slot().Reset(); }
};

namespace detail {
// The duplicate check and survival across scene loads shared by the three manager kinds.
template <class T>
void ManagerCreated(Engine::Behaviour& self, const char* duplicateMessage) {
    if (Singleton<T>::IsVaild()) throw std::runtime_error(duplicateMessage);
    Engine::DontDestroyOnLoad(self.gameObject());
}

template <class T>
std::string FullTypeName() {
    return Engine::TypeInfoFor<T>().fullName;
}
}  // namespace detail

template <class T>
class Manager : public Singleton<T> {
public:
    void Awake() override { detail::ManagerCreated<T>(*this, "Duplicated manager"); }
};

template <class T>
class AutoCreateSingleton : public Singleton<T> {
public:
    static void Create() {
        if (Quitting() || Singleton<T>::Instance()) return;
        Engine::GameObject* go = Engine::GameObject::Create(detail::FullTypeName<T>());
        T* instance = go->AddComponent<T>();
        Singleton<T>::SetInstance(instance);
    }

    void OnApplicationQuit() override { Quitting() = true; }

protected:
    // The creating accessor: absent only while quitting.
    static T* Instance() {
        if (T* instance = Singleton<T>::Instance()) return instance;
        Create();
        return Singleton<T>::Instance();
    }
    static bool& Quitting() { return detail::Flag<std::pair<T, detail::QuittingTag>>(); }
};

template <class T>
class AutoCreateManager : public AutoCreateSingleton<T> {
protected:
    void Awake() override { detail::ManagerCreated<T>(*this, "Duplicated manager"); }
};

template <class T>
class AutoLoadSingleton : public Singleton<T> {
public:
    // At most once per run: a failed attempt (no template, or none carrying a T) is not repeated.
    static void Create() {
        if (CreateLocked() || QuittingFlag() || Singleton<T>::Instance()) return;
        CreateLocked() = true;
        std::string name = detail::FullTypeName<T>();
        if (!Engine::Resources::Exists(name)) return;
        Engine::GameObject* source = Engine::Resources::LoadTemplate(name);
        if (!source || !source->GetComponent<T>()) return;
        Engine::GameObject* copy = Engine::Instantiate(source);
        if (!copy) return;
        copy->set_name(name);
        Singleton<T>::SetInstance(copy->GetComponent<T>());
    }

    static bool Quitting() { return QuittingFlag(); }
    void OnApplicationQuit() override { QuittingFlag() = true; }

protected:
    static T* Instance() {
        if (T* instance = Singleton<T>::Instance()) return instance;
        Create();
        return Singleton<T>::Instance();
    }

private:
    static bool& QuittingFlag() { return detail::Flag<std::pair<T, detail::QuittingTag>>(); }
    static bool& CreateLocked() { return detail::Flag<std::pair<T, detail::CreateLockedTag>>(); }
};

template <class T>
class AutoLoadManager : public AutoLoadSingleton<T> {
protected:
    void Awake() override { detail::ManagerCreated<T>(*this, "Duplicated manager !"); }
};

}  // namespace HVFramework::Core
