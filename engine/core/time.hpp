#pragma once
// The engine's clock, advanced only by Engine::Step (the runner's or a test's frames). Seconds.
namespace Engine::Time {

float time();                // scaled seconds since start; the fixed step's time inside FixedUpdate
float deltaTime();           // scaled seconds of this frame (fixedDeltaTime inside FixedUpdate)
float unscaledTime();
float unscaledDeltaTime();
float fixedDeltaTime();      // 0.02 by default
void set_fixedDeltaTime(float seconds);
float fixedTime();
float timeScale();
void set_timeScale(float scale);  // negative values are taken as 0
float maximumDeltaTime();    // a frame's scaled time is capped to this (1/3 s by default)
void set_maximumDeltaTime(float seconds);
int frameCount();
namespace detail {
// Real seconds since start, advanced by Engine::Step and zeroed by Engine::Reset. Read inline: frame-rate
// probes read it every frame.
extern double realtimeSeconds;
}  // namespace detail
inline float realtimeSinceStartup() { return static_cast<float>(detail::realtimeSeconds); }
float timeSinceLevelLoad();  // scaled seconds since the last single scene load
bool inFixedTimeStep();
double timeAsDouble();
double unscaledTimeAsDouble();

}  // namespace Engine::Time
