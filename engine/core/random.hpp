#pragma once
// The engine's global random generator. Every random choice of the game that is not made by a seeded
// generator of its own comes from here, so a run seeded with InitState repeats exactly.
//
// Generator: Marsaglia's xorshift-128 (four 32-bit words). InitState(seed) sets the words to seed and then
// three successive values of w * 1812433253 + 1 (32-bit wrap-around), which never gives the all-zero state.
// Until InitState is called the state is that of InitState(0), so unseeded runs repeat too; Engine::Reset()
// goes back to that state.
// Main thread only.
#include <cstdint>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace Engine {

class Random {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    // The whole generator state, to save and restore a sequence (set_state(state()) replays it).
    // An all-zero state, which the generator cannot leave, is replaced by that of InitState(0).
    static State state();
    static void set_state(const State& state);

    // A float in [0, 1], both ends possible (23 bits of resolution).
    static float value();
    // A float in [min, max], both ends possible (either order of the ends).
    static float Range(float min, float max);
    // An int in [min, max), uniformly; min itself when max <= min.
    static int Range(int min, int max);

    // A point uniformly inside the circle (disc) of radius 1.
    static Vector2 insideUnitCircle();
    // A point uniformly inside the ball of radius 1.
    static Vector3 insideUnitSphere();
    // A point uniformly on the sphere of radius 1.
    static Vector3 onUnitSphere();
    // A rotation drawn uniformly over all rotations.
    static Quaternion rotation();

    // The next raw 32-bit output.
    static std::uint32_t NextUInt();
};

}  // namespace Engine
