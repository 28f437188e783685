#pragma once
// Puts the scriptable tournament stand-in on the hub in place of the shipped tournament manager, for
// tests of the neighbours that need a tournament state (energy, levels, unlock) without playing the
// tournament's own rules.
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"

namespace TestSupport {

inline Hub::StandInTournamentManager* UseStandInTournamentManager() {
    App* hub = App::Instance();
    if (!hub) return nullptr;
    Engine::GameObject* object = hub->gameObject();
    for (Engine::Component* c : object->GetComponents<Engine::Component>())
        if (dynamic_cast<Hub::ITournamentManager*>(c) && !dynamic_cast<Hub::StandInTournamentManager*>(c)) Engine::DestroyImmediate(c);
    auto* tournament = dynamic_cast<Hub::StandInTournamentManager*>(App::TournamentManager());
    return tournament ? tournament : object->AddComponent<Hub::StandInTournamentManager>();
}

}  // namespace TestSupport
