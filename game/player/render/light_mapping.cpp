/*
 * Replaces the global lighting state with the values of one config. The switcher's Awake loads the
 * config by name from the bundles and calls Apply, which sets the light maps first, then the
 * render settings, and last swaps the sky dome. The light map entries are put together from three
 * parallel name arrays on the first call and reused afterwards.
 */
#include "game/player/render/light_mapping.hpp"

#include "engine/scene/game_object.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"

namespace VOZaveduru::Rendering {

const std::vector<Engine::LightmapData>& LightMappingConfig::LightmapData() {
    if (_built) return _lightmapData;
    // Set before the loop, so even an empty result counts as built. Changes to the name arrays
    // after the first call do not reach the kept entries.
    _built = true;
    // The colour array sets the number of entries. With 3 colour, 2 direction and 1 shadow mask
    // names, entry 0 has all three, entry 1 lacks the mask and entry 2 has colour only.
    for (std::size_t i = 0; i < lightmapLight.size(); ++i) {
        Engine::LightmapData entry;
        entry.color = lightmapLight[i];
        if (i < lightmapDir.size()) entry.direction = lightmapDir[i];
        if (i < lightmapShadowMask.size()) entry.shadowMask = lightmapShadowMask[i];
        _lightmapData.push_back(std::move(entry));
    }
    return _lightmapData;
}

void LightMappingConfig::Apply() {
    using Engine::RenderSettingsData;
    namespace RS = Engine::RenderSettings;
    Engine::LightmapSettings::lightmaps() = LightmapData();
    // These settings are global, so a config also passes on values left at their defaults: one
    // that never mentions fog passes fog as false.
    RS::Set(&RenderSettingsData::ambientMode, ambientMode, "ambientMode");
    RS::Set(&RenderSettingsData::ambientEquatorColor, ambientEquatorColor, "ambientEquatorColor");
    RS::Set(&RenderSettingsData::ambientGroundColor, ambientGroundColor, "ambientGroundColor");
    RS::Set(&RenderSettingsData::ambientIntensity, ambientIntensity, "ambientIntensity");
    RS::Set(&RenderSettingsData::ambientLight, ambientLight, "ambientLight");
    RS::Set(&RenderSettingsData::ambientProbe, ambientProbe, "ambientProbe");
    RS::Set(&RenderSettingsData::ambientSkyColor, ambientSkyColor, "ambientSkyColor");
    RS::Set(&RenderSettingsData::customReflection, customReflection, "customReflection");
    RS::Set(&RenderSettingsData::defaultReflectionMode, defaultReflectionMode, "defaultReflectionMode");
    RS::Set(&RenderSettingsData::defaultReflectionResolution, defaultReflectionResolution, "defaultReflectionResolution");
    RS::Set(&RenderSettingsData::flareFadeSpeed, flareFadeSpeed, "flareFadeSpeed");
    RS::Set(&RenderSettingsData::flareStrength, flareStrength, "flareStrength");
    RS::Set(&RenderSettingsData::fog, fog, "fog");
    RS::Set(&RenderSettingsData::fogColor, fogColor, "fogColor");
    RS::Set(&RenderSettingsData::fogDensity, fogDensity, "fogDensity");
    RS::Set(&RenderSettingsData::fogEndDistance, fogEndDistance, "fogEndDistance");
    RS::Set(&RenderSettingsData::fogMode, fogMode, "fogMode");
    RS::Set(&RenderSettingsData::fogStartDistance, fogStartDistance, "fogStartDistance");
    RS::Set(&RenderSettingsData::reflectionBounces, reflectionBounces, "reflectionBounces");
    RS::Set(&RenderSettingsData::reflectionIntensity, reflectionIntensity, "reflectionIntensity");
    RS::Set(&RenderSettingsData::skybox, skybox, "skybox");
    RS::Set(&RenderSettingsData::subtractiveShadowColor, subtractiveShadowColor, "subtractiveShadowColor");
    RS::Set(&RenderSettingsData::sun, sun, "sun");
    // An empty name means the config brings no dome, and the domes already in the scene stay.
    if (customSkybox.empty()) return;
    // Existing domes are found by tag and destroyed, so the new one does not join them.
    for (Engine::GameObject* dome : Engine::GameObject::FindGameObjectsWithTag("Skydom")) Engine::Destroy(dome);
    ::Bundles* bundles = App::Bundles();
    Engine::GameObject* domeTemplate = bundles ? bundles->LoadAsset<Engine::GameObject>(customSkybox) : nullptr;
    if (!domeTemplate) return;
    // The instance's local transform is reset, so a placement stored in the template does not
    // carry over.
    if (Engine::GameObject* dome = Engine::Instantiate(domeTemplate)) HVFramework::Util::Utils::ResetLocal(dome->transform());
}

void LightMappingSwitcher::Awake() {
    if (_lightMappingConfig.empty()) return;
    ::Bundles* bundles = App::Bundles();
    // Config() returns null when the name is empty, there are no bundles or the load gives
    // nothing; callers must check.
    _config = bundles ? bundles->LoadAsset<LightMappingConfig>(_lightMappingConfig) : nullptr;
    if (_config) _config->Apply();
}

}  // namespace VOZaveduru::Rendering
