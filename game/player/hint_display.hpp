#pragma once
// HintDisplay: a hint marker placed in layouts. The menus show or hide a hint by activating its object;
// the marker itself carries nothing more yet.
#include "engine/scene/behaviour.hpp"

class HintDisplay : public Engine::Behaviour {
public:
    static void Reflect(auto&) {}
};
