#pragma once
// Puts the scriptable offers stand-in on the hub in place of the shipped offer holder, for tests of the
// menus that need an offer, a promotion or a gift without playing the offers' own rules.
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"

namespace TestSupport {

inline Hub::StandInOffers* UseStandInOffers() {
    App* hub = App::Instance();
    if (!hub) return nullptr;
    Engine::GameObject* object = hub->gameObject();
    for (Engine::Component* c : object->GetComponents<Engine::Component>())
        if (dynamic_cast<Hub::IOffers*>(c) && !dynamic_cast<Hub::StandInOffers*>(c)) Engine::DestroyImmediate(c);
    auto* offers = dynamic_cast<Hub::StandInOffers*>(App::Offers());
    return offers ? offers : object->AddComponent<Hub::StandInOffers>();
}

}  // namespace TestSupport
