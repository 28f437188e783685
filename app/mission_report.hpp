#pragma once
// What the runner prints of each mission as it is played, after the start-up road (road_report): the
// level and the weapon with the energy before, every shot (hit or miss, distance), every kill and
// headshot, the outcome with its key, the kill camera, the reward paid, the screens passed; and at the
// end a summary of the profile. Polled once a frame after the step; listens to the mission's own events,
// which a new mission's controller brings each time.
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

class LevelController;
class EventManager;

namespace Runner {

class MissionReport {
public:
    using Print = std::function<void(const std::string&)>;
    // With `verbose`, every bus event and every screen change is printed as well.
    MissionReport(Print print, bool verbose);
    void Poll();

    int Won() const { return _won; }
    int Lost() const { return _lost; }
    int Ended() const { return _won + _lost; }
    // The closing summary line of the profile.
    std::string Summary() const;

private:
    void Line(const std::string& text) const { _print(text); }
    void Attach(LevelController* level);
    void Close(const std::string& outcome);

    Print _print;
    bool _verbose;
    int _won = 0, _lost = 0;
    Engine::Ref<LevelController> _level;
    Engine::Ref<EventManager> _bus;
    std::vector<Engine::Connection> _levelConnections;
    Engine::Connection _busConnection;
    std::vector<Engine::Connection> _connections;
    std::string _levelName;
    int _shots = 0, _kills = 0, _headshots = 0;
    int64_t _softBefore = 0, _missionReward = 0, _levelUpReward = 0;
    std::string _failKey;
    int32_t _energyBefore = -1;
    bool _closed = true;
    std::string _screen;
};

}  // namespace Runner
