#pragma once
// AutoGC ("AutoGC"): a scene component that asks for a full garbage collection on every frame whose
// frame count is a multiple of 60, trading a collection pause for a small heap. Nothing in the game
// creates it; it acts only where a scene carries it.
#include "engine/scene/behaviour.hpp"

class AutoGC final : public Engine::Behaviour {
public:
    static constexpr int kFramesPerCollection = 60;
    void Update() override;
};
