#pragma once
// The start-up object: when its scene starts it waits a second, starts the crash-reporting service,
// creates the purchase bridge and then the hub (nothing when the hub exists already). No fields.
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"

class AppInitializer : public Engine::Behaviour {
public:
    // Scaled seconds before the services start.
    static constexpr float kStartDelay = 1.0f;

    void Start() override;

private:
    Engine::IEnumerator Initialize();
};
