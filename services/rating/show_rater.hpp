#pragma once
// ShowRater: a scene component that asks for a rating, as a level number of 6, when it starts.
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"

class ShowRater : public Engine::Behaviour {
public:
    static constexpr int kLevelNumber = 6;
    static void Reflect(auto&) {}
    void Start() override;
};
