#pragma once
// A scene lit more than one way: LightMappingConfig is a data asset in a content bundle holding a
// scene's light maps, its global render settings and optionally the name of a sky dome template;
// Apply puts them in place. LightMappingSwitcher loads the named record at wake-up and applies it. A
// record whose bundle is not loaded at wake-up is not applied, and the switcher does not try again.
// Textures, cube maps, the skybox material and the sun light are names, as the render data holds them.
#include <string>
#include <vector>

#include "engine/render/effects.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"

namespace VOZaveduru::Rendering {

class LightMappingConfig : public Engine::ScriptableObject {
public:
    // One entry per colour map, with the directional map and shadow mask of the same index when the
    // arrays reach it; built on first use, then kept.
    const std::vector<Engine::LightmapData>& LightmapData();
    void Apply();

    static void Reflect(auto& t) {
        t.Field("lightmapLight", &LightMappingConfig::lightmapLight)
            .Field("lightmapDir", &LightMappingConfig::lightmapDir)
            .Field("lightmapShadowMask", &LightMappingConfig::lightmapShadowMask)
            .Field("defaultReflectionResolution", &LightMappingConfig::defaultReflectionResolution)
            .Field("defaultReflectionMode", &LightMappingConfig::defaultReflectionMode)
            .Field("sun", &LightMappingConfig::sun)
            .Field("skybox", &LightMappingConfig::skybox)
            .Field("flareFadeSpeed", &LightMappingConfig::flareFadeSpeed)
            .Field("flareStrength", &LightMappingConfig::flareStrength)
            .Field("haloStrength", &LightMappingConfig::haloStrength)
            .Field("reflectionBounces", &LightMappingConfig::reflectionBounces)
            .Field("reflectionIntensity", &LightMappingConfig::reflectionIntensity)
            .Field("subtractiveShadowColor", &LightMappingConfig::subtractiveShadowColor)
            .Field("ambientProbe", &LightMappingConfig::ambientProbe)
            .Field("ambientIntensity", &LightMappingConfig::ambientIntensity)
            .Field("ambientLight", &LightMappingConfig::ambientLight)
            .Field("ambientGroundColor", &LightMappingConfig::ambientGroundColor)
            .Field("ambientEquatorColor", &LightMappingConfig::ambientEquatorColor)
            .Field("ambientSkyColor", &LightMappingConfig::ambientSkyColor)
            .Field("ambientMode", &LightMappingConfig::ambientMode)
            .Field("fogEndDistance", &LightMappingConfig::fogEndDistance)
            .Field("fogStartDistance", &LightMappingConfig::fogStartDistance)
            .Field("fogDensity", &LightMappingConfig::fogDensity)
            .Field("fogColor", &LightMappingConfig::fogColor)
            .Field("fogMode", &LightMappingConfig::fogMode)
            .Field("fog", &LightMappingConfig::fog)
            .Field("customReflection", &LightMappingConfig::customReflection)
            .Field("ambientSkyboxAmount", &LightMappingConfig::ambientSkyboxAmount)
            .Field("customSkybox", &LightMappingConfig::customSkybox);
    }

    std::vector<std::string> lightmapLight;
    std::vector<std::string> lightmapDir;
    std::vector<std::string> lightmapShadowMask;
    int defaultReflectionResolution = 128;
    Engine::DefaultReflectionMode defaultReflectionMode = Engine::DefaultReflectionMode::Skybox;
    std::string sun;
    std::string skybox;
    float flareFadeSpeed = 3.0f;
    float flareStrength = 1.0f;
    float haloStrength = 1.0f;
    int reflectionBounces = 1;
    float reflectionIntensity = 1.0f;
    Engine::Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    std::vector<float> ambientProbe;
    float ambientIntensity = 1.0f;
    Engine::Color ambientLight;
    Engine::Color ambientGroundColor;
    Engine::Color ambientEquatorColor;
    Engine::Color ambientSkyColor;
    Engine::AmbientMode ambientMode = Engine::AmbientMode::Skybox;
    float fogEndDistance = 300.0f;
    float fogStartDistance = 0.0f;
    float fogDensity = 0.01f;
    Engine::Color fogColor;
    Engine::FogMode fogMode = Engine::FogMode::ExponentialSquared;
    bool fog = false;
    std::string customReflection;
    float ambientSkyboxAmount = 0.0f;
    std::string customSkybox;

private:
    std::vector<Engine::LightmapData> _lightmapData;
    bool _built = false;
};

class LightMappingSwitcher : public Engine::Behaviour {
public:
    void Awake() override;
    LightMappingConfig* Config() const { return _config; }

    static void Reflect(auto& t) { t.Field("_lightMappingConfig", &LightMappingSwitcher::_lightMappingConfig); }

    std::string _lightMappingConfig;

private:
    LightMappingConfig* _config = nullptr;
};

}  // namespace VOZaveduru::Rendering
