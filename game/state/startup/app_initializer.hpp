#pragma once
// The start-up object: when its scene starts it waits a second, starts the crash-reporting service,
// creates the purchase bridge and then the hub (nothing when the hub exists already). No fields.
//
// The purchase bridge belongs to the store, above the game state: the store installs how it is made.
#include <functional>

#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"

class AppInitializer : public Engine::Behaviour {
public:
    // Scaled seconds before the services start.
    static constexpr float kStartDelay = 1.0f;

    void Start() override;

    // Makes the purchase bridge (nothing when none is installed); the start-up calls it before the hub.
    static void MakePurchaseBridge();
    // Kept for the rest of the process, like a registered type; empty removes it.
    static void SetPurchaseBridgeMaker(std::function<void()> maker);

private:
    Engine::IEnumerator Initialize();
};
