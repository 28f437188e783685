#pragma once
// Particle systems and lights, data only. A particle system counts its plays (each Play that starts it,
// Play on a playing system included, as a restart); lights hold what the game sets. LightmapSettings
// is a per-run fact (reset with the engine); the quality levels live in quality_settings.hpp.
//
// Authored fields: ParticleSystem "playOnAwake", "loop", "duration"; Light "type" (0 Spot, 1
// Directional, 2 Point), "color", "intensity", "range", "spotAngle", "shadows".
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {

class ParticleSystem : public Behaviour {
public:
    bool playOnAwake = true;
    bool loop = false;
    float duration = 1.0f;

    void Play();
    void Stop() { playing_ = false; }
    void Pause() { playing_ = false; }
    void Clear() {}
    bool isPlaying() const { return playing_; }
    int playCount() const { return plays_; }
    // Seconds since the last Play (scaled time), while playing.
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("playOnAwake", &ParticleSystem::playOnAwake).Field("loop", &ParticleSystem::loop).Field("duration", &ParticleSystem::duration);
        t.Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop);
    }

private:
    bool playing_ = false;
    bool awoken_ = false;
    int plays_ = 0;
    float time_ = 0.0f;
};

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

template <>
struct FieldIO<LightType> : detail::RangedEnumIO<LightType, 2> {};

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    bool shadows = false;

    static void Reflect(auto& t) {
        t.Field("type", &Light::type)
            .Field("color", &Light::color)
            .Field("intensity", &Light::intensity)
            .Field("range", &Light::range)
            .Field("spotAngle", &Light::spotAngle)
            .Field("shadows", &Light::shadows);
    }
};

// A lens flare, data only: the glow drawn where its object stands, while it is enabled.
class LensFlare : public Behaviour {
public:
    Color color = Color::white();
    float brightness = 1.0f;
    float fadeSpeed = 3.0f;

    static void Reflect(auto& t) {
        t.Field("color", &LensFlare::color).Field("brightness", &LensFlare::brightness).Field("fadeSpeed", &LensFlare::fadeSpeed);
    }
};

struct LightmapData {
    std::string color;      // texture names
    std::string direction;
    std::string shadowMask;
};

class LightmapSettings {
public:
    static std::vector<LightmapData>& lightmaps();
};

}  // namespace Engine
