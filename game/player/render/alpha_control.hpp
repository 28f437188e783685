#pragma once
// AlphaControl: fades its material's "_p" from 0 to 1 over about two seconds of game time from the
// moment the object starts, one step at the end of each frame.
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"

class AlphaControl : public Engine::Behaviour {
public:
    void Start() override;
    // The renderer's material, valid while the renderer lives; none without one.
    Engine::Material* mat = nullptr;

private:
    Engine::IEnumerator AlphaAnim();
};
