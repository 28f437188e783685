#include "engine/render/effects.hpp"

#include <algorithm>

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"

namespace Engine {

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0.0f;
    ++plays_;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake && !awoken_) Play();
    awoken_ = true;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (!loop && time_ >= duration) playing_ = false;
}

namespace {
struct RenderState {
    std::vector<LightmapData> lightmaps;
    int quality = 2;
};
RenderState& S() {
    static RenderState s;
    return s;
}
}  // namespace

std::vector<LightmapData>& LightmapSettings::lightmaps() { return S().lightmaps; }

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> kNames = {"Low", "Medium", "High"};
    return kNames;
}

int QualitySettings::GetQualityLevel() { return S().quality; }
void QualitySettings::SetQualityLevel(int level) { S().quality = std::clamp(level, 0, static_cast<int>(names().size()) - 1); }

void QualitySettings::Install() {
    static const bool once = RegisterResetHook("Render.Settings", [] { S() = RenderState{}; });
    (void)once;
}

}  // namespace Engine
