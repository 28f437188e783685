/*
 * Keeps one scene component that drains the process's queue in each Update; Ensure returns the
 * live one from Slot, or creates it and stores it there.
 */
#include "framework/network/dispatcher.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/core/ref.hpp"

namespace HVFramework::Network::HttpClient::Core {
namespace {

// Held as a Ref so that a destroyed dispatcher reads as null and Ensure makes a new one.
Engine::Ref<Dispatcher>& Slot() {
    static Engine::Ref<Dispatcher> slot;
    return slot;
}

}  // namespace

Dispatcher* Dispatcher::Instance() { return Slot().get(); }

Dispatcher* Dispatcher::Ensure() {
    if (Dispatcher* live = Instance()) return live;
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    Dispatcher* dispatcher = object->AddComponent<Dispatcher>();
    Slot() = dispatcher;
    return dispatcher;
}

void Dispatcher::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

void Dispatcher::Update() { DispatchQueue::Process().Drain(); }

}  // namespace HVFramework::Network::HttpClient::Core
