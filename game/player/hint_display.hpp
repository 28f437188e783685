#pragma once
// HintDisplay: a hint marker placed in layouts. The menus show or hide a hint by activating its object;
// the marker itself carries nothing more.
#include "engine/scene/behaviour.hpp"

class HintDisplay : public Engine::Behaviour {
public:
    void DismissHint() {}
    static void Reflect(auto&) {}
};
