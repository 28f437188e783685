#pragma once
// What the runner prints of the start-up road as a player would see it: each scene loaded, where the
// configuration came from, the bundle state, the hub's game (new or loaded) with its energy, the
// loading page's steps, the mission or the menus screen reached. Polled once a frame after the step, so
// it needs no hook in the game's code; each line is printed once, when its fact changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

class MainPage;

namespace Runner {

class RoadReport {
public:
    using Print = std::function<void(const std::string&)>;
    // Listens from now on.
    explicit RoadReport(Print print);
    // Once a frame, after the engine stepped.
    void Poll();

private:
    void Line(const std::string& text) { _print(text); }
    std::string EnergyText() const;

    Print _print;
    bool _configChanged = false;
    bool _hubSeen = false;
    bool _bundlesSeen = false;
    Engine::Ref<MainPage> _page;
    Engine::Connection _pageSteps;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Runner
