#pragma once
// Quality: the graphics quality of the run. It chooses the engine's quality level for the device (a
// stored override, the remote rules by device model or graphics processor, or the built-in tables),
// copies the chosen level's authored settings into its own properties, sets the engine's target frame
// rate and shader detail limits, and switches render effects off on listed processors and devices.
// The mission runtime and NPC code read its properties; the hub reads UnloadAssetsFirstOnLoading.
//
// Authored on the hub's object: {"type": "Quality", "fields": {"_levels": [{"_targetFrameRate": 30,
// "_shaderLods": [{"_shader": "Standard", "_lod": 200}], ...}, ...]}}, one entry per engine level in
// level order; an empty list uses the built-in five levels. A shader is authored by its name (or null).
//
// Events: raises LevelChanged after a change of the engine's level made elsewhere has been applied
// (checked each frame); answers RemoteConfig::Changed by choosing the level again (no LevelChanged).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/authored_record.hpp"

class Quality : public Engine::Behaviour {
public:
    // Platform preference key: an integer that, when present, is the quality level to use.
    static constexpr const char* KeyQualityOptionsPlayerPrefs = "QualityOptions";
    // Remote patterns longer than this are refused (the regular-expression engine's cost grows with them).
    static constexpr size_t kMaxPatternLength = 256;

    class Level {
    public:
        class ShaderLod {
        public:
            const std::optional<Engine::Shader>& Shader() const { return _shader; }
            int32_t Lod() const { return _lod; }

            std::optional<Engine::Shader> _shader;
            int32_t _lod = 0;
        };

        bool AudioDsp() const { return _audioDsp; }
        bool AudioAmbient() const { return _audioAmbient; }
        bool LevelFog() const { return _levelFog; }
        bool CityFillers() const { return _cityFillers; }
        bool LoadCityDetails() const { return _loadCityDetails; }
        bool UnloadAssetsFirsetOnLoading() const { return _unloadAssetsFirstOnLoading; }
        int32_t TargetFrameRate() const { return _targetFrameRate; }
        int32_t CarShowPercent() const { return _carShowPercent; }
        int32_t ExtraCharactersPercent() const { return _extraCharactersPercent; }
        const std::vector<ShaderLod>& ShaderLods() const { return _shaderLods; }
        bool DisableRenderEffects() const { return _disableRenderEffects; }
        bool DisableKillCamEffects() const { return _disableKillCamEffects; }
        bool SingleBlobShadowUpdate() const { return _singleBlobShadowUpdate; }
        int32_t MaxWallFx() const { return _maxWallFX; }
        int32_t MaxKillHits() const { return _maxKillHits; }
        // The first shader limit, or none when the list is empty.
        std::optional<ShaderLod> MinimumShaderLoad() const;

        bool _audioDsp = false;
        bool _audioAmbient = false;
        bool _levelFog = false;
        bool _cityFillers = false;
        bool _loadCityDetails = false;
        bool _unloadAssetsFirstOnLoading = false;
        int32_t _targetFrameRate = 30;       // frames per second
        int32_t _carShowPercent = 0;         // percent
        int32_t _extraCharactersPercent = 0; // percent
        std::vector<ShaderLod> _shaderLods;
        bool _disableRenderEffects = false;
        bool _disableKillCamEffects = false;
        bool _singleBlobShadowUpdate = false;
        int32_t _maxWallFX = 0;
        int32_t _maxKillHits = 0;
    };

    // One remote rule: a regular expression over the device model or over the graphics processor's
    // name (empty: not that kind of rule), and the level it gives.
    struct DeviceConfig {
        std::string Device;
        std::string GraphicsCard;
        int32_t LevelNumber = 0;
    };

    // The remote configuration section "Quality".
    struct Config {
        static constexpr const char* RemoteKey = "Quality";
        std::vector<DeviceConfig> DeviceConfigs;
    };

    // The remote record under "Quality", else the built-in default (no rules).
    static Config GetConfig();
    // The graphics processors on which render effects are banned.
    static const std::vector<std::string>& RenderEffectsBlackListedDevices();
    // Five levels, 0 (lowest) to 4, used when no level is authored.
    static const std::vector<Level>& BuiltInLevels();

    // The levels in use: the authored ones, or the built-in ones when none is authored.
    const std::vector<Level>& Levels() const;
    // The entry of the level last applied (clamped to the table).
    const Level& CurrentLevel() const;
    int32_t LevelNumber() const { return _level; }
    // The first level, the first shader limit of that level, and that limit's level of detail (100
    // when there is none).
    std::optional<Level> MinimumLevel() const;
    std::optional<Level::ShaderLod> MiniumShaderLod() const;
    int32_t MiniMumLod() const;
    // Whether the device's graphics processor is in the banned list; computed on first read and kept.
    bool IsRenderEffectsBanned();

    bool AudioDsp() const { return _audioDsp; }
    bool AudioAmbient() const { return _audioAmbient; }
    bool LevelFog() const { return _levelFog; }
    bool CityFillers() const { return _cityFillers; }
    bool LoadCityDetails() const { return _loadCityDetails; }
    bool UnloadAssetsFirstOnLoading() const { return _unloadAssetsFirstOnLoading; }
    int32_t TargetFrameRate() const { return _targetFrameRate; }
    int32_t CarShowPercent() const { return _carShowPercent; }
    int32_t ExtraCharactersPercent() const { return _extraCharactersPercent; }
    bool DisableRenderEffects() const { return _disableRenderEffects; }
    bool DisableKillCamEffects() const { return _disableKillCamEffects; }
    bool SingleBlobShadownUpdate() const { return _singleBlobShadownUpdate; }
    int32_t MaxWallFx() const { return _maxWallFx; }
    int32_t MaxKillHits() const { return _maxKillHits; }

    // Chooses the level, records the engine's level as the one applied, and applies it.
    void SetupLevel();
    // Sets the engine's quality level for this device.
    void AutoSetLevel();
    // The built-in choice for Android devices, by device model; logs the processor, model and level.
    void SetAndroidQuality();
    // Copies CurrentLevel into the properties and sets the engine's frame rate and shader limits.
    void ApplyLevel();

    Engine::Event<> LevelChanged;

    void Awake() override;
    void Update() override;

    static void Reflect(auto& t) { t.Field("_levels", &Quality::_levels); }

    std::vector<Level> _levels;

private:
    void SetTargetFrameRate(int32_t framesPerSecond);
    // Always stores true: blob shadows update one at a time on every level.
    void SetSingleBlobShadownUpdate(bool /*authored*/) { _singleBlobShadownUpdate = true; }
    // Sets the engine's level to `level` clamped to the table, warning when it had to clamp.
    void SetEngineLevel(int level, const std::string& origin);
    // The first remote rule of that kind whose pattern matches `subject`; bad patterns are skipped.
    static const DeviceConfig* FindRule(const Config& config, bool byDevice, const std::string& subject);

    int32_t _level = 0;
    bool _audioDsp = false;
    bool _audioAmbient = false;
    bool _levelFog = false;
    bool _cityFillers = false;
    bool _loadCityDetails = false;
    bool _unloadAssetsFirstOnLoading = false;
    int32_t _targetFrameRate = 30;
    int32_t _carShowPercent = 0;
    int32_t _extraCharactersPercent = 0;
    bool _disableRenderEffects = false;
    bool _disableKillCamEffects = false;
    bool _singleBlobShadownUpdate = false;
    int32_t _maxWallFx = 0;
    int32_t _maxKillHits = 0;
    std::optional<bool> _isRenderEffectsBanned;
    Engine::Connection _remoteChanged;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Quality::DeviceConfig, Device, GraphicsCard, LevelNumber)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Quality::Config, DeviceConfigs)

// Registers the component under "Quality".
void RegisterQualityTypes();

namespace Engine {
// A shader by name text, or null for none; an unknown name fails the record.
template <>
struct FieldIO<Quality::Level::ShaderLod> {
    using T = Quality::Level::ShaderLod;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<Quality::Level> {
    using T = Quality::Level;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
