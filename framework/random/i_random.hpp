#pragma once
// A source of random numbers: either a seeded RandomGenerator, whose sequence repeats for a seed,
// or the engine's global generator (RandomGenerator::Engine()).

namespace Framework {

class IRandom {
public:
    virtual ~IRandom() = default;
    // A float in [0, 1], both ends possible.
    virtual float Value() = 0;
    // A float between min and max, both ends possible.
    virtual float Range(float min, float max) = 0;
    // An integer in [min, max) (min itself when the two are equal).
    virtual int Range(int min, int max) = 0;
};

}  // namespace Framework
