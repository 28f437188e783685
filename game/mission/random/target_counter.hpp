#pragma once
// RandomMission::TargetCounter: the shooting range's count of targets to hit and the time allowed,
// drawn when it starts, shown on the HUD and counted down with every eliminated target.
#include "engine/scene/behaviour.hpp"

namespace RandomMission {

class TargetCounter : public Engine::Behaviour {
public:
    int TotalTargets() const { return _totalTargets; }
    float TotalTime() const { return _totalTime; }

    static void Reflect(auto&) {}

protected:
    int _totalTargets = 0;
    float _totalTime = 0.0f;
};

}  // namespace RandomMission
