/*
 * Runs a particle system's clock and holds the lightmap list, which the "Render.Settings" reset
 * empties.
 */
#include "engine/render/effects.hpp"

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"

namespace Engine {

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0.0f;
    ++plays_;
}

// Only the first enable can start it; enabling again never restarts it.
void ParticleSystem::OnEnable() {
    if (playOnAwake && !awoken_) Play();
    awoken_ = true;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    // With duration 1 and steps of 0.4, it stops at 1.2.
    if (!loop && time_ >= duration) playing_ = false;
}

namespace {
std::vector<LightmapData>& Lightmaps() {
    static std::vector<LightmapData> lightmaps;
    return lightmaps;
}
[[maybe_unused]] const bool kLightmapsReset = RegisterResetHook("Render.Settings", [] { Lightmaps().clear(); });
}  // namespace

std::vector<LightmapData>& LightmapSettings::lightmaps() { return Lightmaps(); }

}  // namespace Engine
