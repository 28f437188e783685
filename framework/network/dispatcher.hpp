#pragma once
// The scene object that hands HTTP reports to game code: "HttpClientDispatcher", created by the first
// request, kept across scene loads, draining the process's report queue once per frame in its Update.
// Main thread only.
#include "engine/scene/behaviour.hpp"
#include "framework/network/dispatch_queue.hpp"

namespace HVFramework::Network::HttpClient::Core {

class Dispatcher : public Engine::Behaviour {
public:
    static constexpr const char* kObjectName = "HttpClientDispatcher";

    // The live dispatcher, created (object "HttpClientDispatcher" with this component) when there is
    // none: at the first request, and again after the engine was reset or the object destroyed, so
    // reports always have a way to the main thread.
    static Dispatcher* Ensure();
    // The live dispatcher, or nullptr.
    static Dispatcher* Instance();

    void Awake() override;
    // Runs the queued reports in arrival order. A callback that fails is logged by the engine as a
    // failure of this Update; the reports still queued run in the next frame.
    void Update() override;

};

}  // namespace HVFramework::Network::HttpClient::Core
