/*
 * Drives every draw from one shared four-word state, which NextUInt advances and the other draws
 * consume. The number and order of draws are therefore part of a seeded run's result: adding,
 * dropping or swapping one changes everything drawn after it.
 */
#include "engine/core/random.hpp"

#include <cmath>

#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {

constexpr double kTwoPi = 6.283185307179586476925;

// Seed 0 gives the words 0, 1, 1812433254 and so on; the added 1 keeps a zero word from being
// followed by another zero.
Random::State Seeded(std::uint32_t seed) {
    Random::State s;
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    static Random::State state = Seeded(0);
    return state;
}

// A run starts from the state of a fresh process; Engine::Initialize seeds it afterwards.
[[maybe_unused]] const bool kResetRegistered = RegisterResetHook("Engine.Random.State", [] { Current() = Seeded(0); });

}  // namespace

void Random::InitState(int seed) { Current() = Seeded(static_cast<std::uint32_t>(seed)); }

Random::State Random::state() { return Current(); }

void Random::set_state(const State& state) {
    if (state == State{}) {
        Current() = Seeded(0);
        return;
    }
    Current() = state;
}

// The words shift down by one place and the newly mixed word becomes both s3 and the output.
std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::value() {
    // 23 bits over 2^23 - 1 steps, so 0 and 1 both come out exactly.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
    float t = value();
    // Written so that t == 0 gives min and t == 1 gives max exactly.
    return t * max + (1.0f - t) * min;
}

int Random::Range(int min, int max) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // Widened to 64 bits first, as max - min can exceed an int when the ends have opposite signs.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    // Uniform without modulo bias: outputs below the threshold would favour small results.
    std::uint64_t limit = std::uint64_t{1} << 32;
    // Equals 2^32 mod span. For a span of 10 it is 6: outputs 0 to 5 are redrawn, and the
    // 4294967290 left divide evenly among ten results.
    std::uint64_t threshold = (limit - span) % span;
    std::uint64_t r;
    do {
        r = NextUInt();
    } while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

Vector2 Random::insideUnitCircle() {
    double angle = value() * kTwoPi;
    // Area grows with the square of the radius, so the root evens out the density: a draw of 0.25
    // gives radius 0.5.
    double radius = std::sqrt(static_cast<double>(value()));
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Vector3 Random::onUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z with a uniform angle is
    // uniform on the surface.
    double z = Range(-1.0f, 1.0f);
    double angle = value() * kTwoPi;
    double r = std::sqrt(std::fmax(0.0, 1.0 - z * z));
    return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)), static_cast<float>(z)};
}

Vector3 Random::insideUnitSphere() {
    Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: 0.125 gives 0.5.
    float radius = static_cast<float>(std::cbrt(static_cast<double>(value())));
    return direction * radius;
}

Quaternion Random::rotation() {
    // Shoemake's uniform quaternion from three uniform numbers.
    double u1 = value(), u2 = value(), u3 = value();
    double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({static_cast<float>(a * std::sin(kTwoPi * u2)),
                                  static_cast<float>(a * std::cos(kTwoPi * u2)),
                                  static_cast<float>(b * std::sin(kTwoPi * u3)),
                                  static_cast<float>(b * std::cos(kTwoPi * u3))});
}

}  // namespace Engine
