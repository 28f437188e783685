#pragma once
// The scene's global render settings, data only: ambient light, reflections, flares, fog, the skybox
// and the sun, as a lighting switch writes them. Every write through Set is logged by field name in
// order, so the order a writer keeps is visible. Textures, cube maps, materials and the sun light are
// names. Engine::Reset() restores the defaults and empties the log ("Render.SceneSettings"). Main
// thread only.
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {

enum class AmbientMode : int { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class DefaultReflectionMode : int { Skybox = 0, Custom = 1 };
enum class FogMode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

template <>
struct FieldIO<AmbientMode> : detail::RangedEnumIO<AmbientMode, 4> {};
template <>
struct FieldIO<DefaultReflectionMode> : detail::RangedEnumIO<DefaultReflectionMode, 1> {};
template <>
struct FieldIO<FogMode> : detail::RangedEnumIO<FogMode, 3> {};

struct RenderSettingsData {
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    std::vector<float> ambientProbe;  // 27 coefficients, three bands per colour channel
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    std::string customReflection;
    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    int defaultReflectionResolution = 128;
    float flareFadeSpeed = 3.0f;
    float flareStrength = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogEndDistance = 300.0f;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.0f;
    int reflectionBounces = 1;
    float reflectionIntensity = 1.0f;
    std::string skybox;
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    std::string sun;
};

namespace RenderSettings {
const RenderSettingsData& current();
// Writes one setting and logs `name`.
template <class T>
void Set(T RenderSettingsData::*field, T value, const char* name);
// Field names in write order since the last reset.
const std::vector<std::string>& writeLog();
namespace detail {
RenderSettingsData& Mutable();
void Log(const char* name);
}  // namespace detail

template <class T>
void Set(T RenderSettingsData::*field, T value, const char* name) {
    detail::Mutable().*field = std::move(value);
    detail::Log(name);
}
}  // namespace RenderSettings

}  // namespace Engine
