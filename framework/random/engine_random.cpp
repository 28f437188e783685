/*
 * Adapts the engine's static random functions to IRandom, so callers can use the shared global
 * generator wherever a seeded one fits.
 */
#include "engine/core/random.hpp"
#include "framework/random/random_generator.hpp"

namespace Framework {

float RandomGenerator::EngineRandom::Value() { return ::Engine::Random::value(); }

float RandomGenerator::EngineRandom::Range(float min, float max) { return ::Engine::Random::Range(min, max); }

int RandomGenerator::EngineRandom::Range(int min, int max) {
    // Equal bounds return without an engine draw.
    if (min == max) return min;
    return ::Engine::Random::Range(min, max);
}

IRandom& RandomGenerator::Engine() {
    static EngineRandom engine;
    return engine;
}

}  // namespace Framework
