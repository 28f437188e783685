#pragma once
// Swaps the hub's wheel manager for the scripted stand-in, for tests that choose when a free spin is due.
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"

namespace TestSupport {

inline Hub::StandInWheelManager* UseStandInWheel() {
    App* hub = App::Instance();
    if (!hub) return nullptr;
    Engine::GameObject* object = hub->gameObject();
    for (Engine::Component* c : object->GetComponents<Engine::Component>())
        if (dynamic_cast<Hub::IWheelManager*>(c) && !dynamic_cast<Hub::StandInWheelManager*>(c)) Engine::DestroyImmediate(c);
    auto* wheel = dynamic_cast<Hub::StandInWheelManager*>(App::WheelManager());
    return wheel ? wheel : object->AddComponent<Hub::StandInWheelManager>();
}

}  // namespace TestSupport
