#pragma once
// The crash-reporting start, one of the services the start-up brings up before the hub (the ad manager is
// the framework's HVFramework::Services::Ads; the purchase bridge is the store's, made through
// AppInitializer's maker). A stand-in that records that the start-up asked for it; it touches no network.

// The crash-reporting service lies outside the game: the start-up only starts it. Starting twice is the
// same as starting once. Per-run state, started over at every engine reset.
class CrashReporting {
public:
    static void Start();
    static bool Started();
};
