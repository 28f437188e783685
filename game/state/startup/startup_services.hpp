#pragma once
// The small services the start-up brings up before the hub: the crash-reporting start and the
// framework's ad manager (the purchase bridge is the store's, made through AppInitializer's maker). Each is a stand-in that records what the start-up asked of it,
// so the runner and tests can see the order; none of them touches the network.
#include <memory>
#include <vector>

#include "framework/core/singleton.hpp"

// The crash-reporting service lies outside the game: the start-up only starts it. Starting twice is the
// same as starting once. Per-run state, started over at every engine reset.
class CrashReporting {
public:
    static void Start();
    static bool Started();
};

namespace HVFramework::Services {

// An ad network the manager brings up.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual void Initialize() = 0;
};

// The framework's ad manager: one auto-created instance (a new object named "HVFramework.Services.Ads").
class Ads final : public Core::AutoCreateManager<Ads> {
public:
    // Initialises every registered provider when automatic initialisation is on (the default); else does
    // nothing to them. Each call is counted, providers or not.
    void Initialize();

    // A provider registered twice is kept once; an absent one is ignored.
    void RegisterProvider(std::shared_ptr<IAdsProvider> provider);
    bool AutoInitialize() const { return _autoInitialize; }
    void SetAutoInitialize(bool value) { _autoInitialize = value; }
    int InitializeCalls() const { return _initializeCalls; }

private:
    bool _autoInitialize = true;
    int _initializeCalls = 0;
    std::vector<std::shared_ptr<IAdsProvider>> _providers;
};

}  // namespace HVFramework::Services
