#pragma once
// TimedSpawner: brings targets into a mission over time once one of its trigger events arrives on the
// in-level event bus.
#include "engine/scene/behaviour.hpp"

class TimedSpawner : public Engine::Behaviour {
public:
    // The number of targets this spawner still expects to see eliminated.
    int TotalCount() const { return _totalCount; }

    static void Reflect(auto&) {}

protected:
    int _totalCount = 0;
};
