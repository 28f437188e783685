/*
 * Picks a quality level for the device, hands it to the engine and copies that level's settings
 * into the component. Awake and each remote configuration change run SetupLevel, which chooses
 * through AutoSetLevel, reads the engine's level back into _level and calls ApplyLevel. Update
 * watches for a level set elsewhere and applies that too. The choice falls through from the stored
 * preference to remote rules and then to platform defaults, and the first source that answers
 * wins. Table access is clamped, so a number from outside cannot index past the levels.
 */
#include "game/state/quality/quality.hpp"

#include <algorithm>
#include <map>
#include <regex>
#include <string_view>

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/app/system_info.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/quality_settings.hpp"
#include "framework/services/remote_config/remote_config.hpp"

using Engine::QualitySettings;

namespace {

// The detail limit MiniMumLod answers when the lowest level has no shader limit, as is the case
// for the built-in levels.
constexpr int32_t kNoShaderLimitLod = 100;

// Fills in only the numbers. The switches keep their default of false and the shader limits stay
// empty, so each built-in level below names just what it turns on.
Quality::Level MakeLevel(int32_t fps, int32_t carPercent, int32_t extraPercent, int32_t wallFx, int32_t killHits) {
    Quality::Level l;
    l._targetFrameRate = fps;
    l._carShowPercent = carPercent;
    l._extraCharactersPercent = extraPercent;
    l._maxWallFX = wallFx;
    l._maxKillHits = killHits;
    return l;
}

// The order of the push_back calls is the level number: fastest is 0 and fantastic is 4. The model
// tables and the platform default refer to these positions, so inserting a level shifts what they
// select.
std::vector<Quality::Level> MakeBuiltInLevels() {
    std::vector<Quality::Level> levels;
    Quality::Level fastest = MakeLevel(30, 0, 0, 2, 1);
    fastest._unloadAssetsFirstOnLoading = true;
    fastest._disableRenderEffects = true;
    fastest._disableKillCamEffects = true;
    fastest._singleBlobShadowUpdate = true;
    levels.push_back(fastest);

    Quality::Level fast = MakeLevel(30, 25, 25, 4, 2);
    fast._audioAmbient = true;
    fast._unloadAssetsFirstOnLoading = true;
    fast._disableRenderEffects = true;
    fast._singleBlobShadowUpdate = true;
    levels.push_back(fast);

    Quality::Level simple = MakeLevel(30, 50, 50, 8, 3);
    simple._audioAmbient = true;
    simple._levelFog = true;
    simple._cityFillers = true;
    levels.push_back(simple);

    Quality::Level good = MakeLevel(60, 75, 75, 12, 4);
    good._audioDsp = true;
    good._audioAmbient = true;
    good._levelFog = true;
    good._cityFillers = true;
    good._loadCityDetails = true;
    levels.push_back(good);

    Quality::Level fantastic = MakeLevel(60, 100, 100, 16, 6);
    fantastic._audioDsp = true;
    fantastic._audioAmbient = true;
    fantastic._levelFog = true;
    fantastic._cityFillers = true;
    fantastic._loadCityDetails = true;
    levels.push_back(fantastic);
    return levels;
}

// The built-in Android levels by exact device model; a model not listed gives 1.
const std::map<std::string, int, std::less<>>& AndroidModelLevels() {
    // The keys are compared whole and with case, so a model that differs by one character is not
    // found here and can only be caught by the substring rules.
    static const std::map<std::string, int, std::less<>> kLevels = {
        {"HTC HTC One", 2},
        {"HTC HTC 10 evo", 2},
        {"asus Nexus 7", 1},
        {"samsung SAMSUNG-SGH-I337", 1},
        {"motorola DROID RAZR HD", 1},
        {"samsung SM-J700F", 1},
        {"motorola DROID RAZR", 0},
        {"motorola XT1069", 0},
        {"samsung SAMSUNG-SGH-I727", 0},
        {"samsung GT-P3113", 0},
        {"samsung GT-P5113", 0},
        {"samsung GT-P7500", 0},
        {"samsung GT-P5210", 0},
        {"samsung SM-T210R", 0},
        {"samsung SM-T310", 0},
        {"HTC HTC One_M8", 0},
    };
    return kLevels;
}

// The view does not own its text; the rules below use literals, which outlive the table.
struct SubstringRule {
    std::string_view part;
    int level;
};
// Tested in order after the exact match; each match sets the level again.
const std::vector<SubstringRule>& AndroidSubstringRules() {
    // For "samsung SM-G930F" the exact table has no entry and gives 1, then the first rule raises
    // it to 2. If several parts occur in one model, the last matching rule decides.
    static const std::vector<SubstringRule> kRules = {
        {"SM-G930F", 2}, {"SM-G900", 1}, {"samsung GT-I95", 1}, {"samsung GT-I93", 1}};
    return kRules;
}

// Remote patterns are outside input: compiled and matched so that a malformed or hostile one costs a
// warning, never a crash or a hang. libstdc++'s default matcher backtracks (exponential on patterns
// such as "(a+)+b"); its polynomial mode runs a state-set simulation instead and refuses
// back-references with error_complexity, which skips the rule like any other bad pattern.
std::regex::flag_type PatternFlags() {
#if defined(__GLIBCXX__)
    return std::regex_constants::ECMAScript | std::regex_constants::__polynomial;
#else
    return std::regex_constants::ECMAScript;
#endif
}

// Gives true or false for a pattern that could be tested, and nothing for one that was refused,
// after logging why. The search accepts a match anywhere in the subject and respects case, so a
// rule meant for the whole name needs ^ and $. The entry text serves only to identify the rule in
// the warning.
std::optional<bool> MatchPattern(const std::string& pattern, const std::string& subject, const std::string& entry) {
    if (pattern.size() > Quality::kMaxPatternLength) {
        Engine::Debug::LogWarning(fmt::format("Quality: remote rule {} has a pattern of {} characters (at most {}); "
                                              "the rule is skipped",
                                              entry, pattern.size(), Quality::kMaxPatternLength));
        return std::nullopt;
    }
    // Both the construction and the search can throw regex_error, so both stay inside the try
    // block.
    try {
        const std::regex re(pattern, PatternFlags());
        return std::regex_search(subject, re);
    } catch (const std::regex_error& e) {
        Engine::Debug::LogWarning(fmt::format("Quality: remote rule {} pattern \"{}\" is not a usable regular "
                                              "expression ({}); the rule is skipped",
                                              entry, pattern, e.what()));
        return std::nullopt;
    }
}

}  // namespace

std::optional<Quality::Level::ShaderLod> Quality::Level::MinimumShaderLoad() const {
    if (_shaderLods.empty()) return std::nullopt;
    return _shaderLods.front();
}

Quality::Config Quality::GetConfig() {
    return HVFramework::Services::RemoteConfig::Get<Config>(Config::RemoteKey, Config{});
}

// Names are compared whole with what the engine reports, so an entry must repeat that text
// exactly, including the "(TM)".
const std::vector<std::string>& Quality::RenderEffectsBlackListedDevices() {
    static const std::vector<std::string> kDevices = {"Adreno (TM) 220"};
    return kDevices;
}

const std::vector<Quality::Level>& Quality::BuiltInLevels() {
    static const std::vector<Level> kLevels = MakeBuiltInLevels();
    return kLevels;
}

// Never returns an empty list, because the built-in table has five entries. The clamps against
// size minus one and the front() call in MinimumLevel rely on this.
const std::vector<Quality::Level>& Quality::Levels() const { return _levels.empty() ? BuiltInLevels() : _levels; }

const Quality::Level& Quality::CurrentLevel() const {
    const auto& levels = Levels();
    // _level keeps the engine's raw number, which may lie beyond a short authored table. With
    // three levels and _level at 4, entry 2 is returned.
    return levels[static_cast<size_t>(std::clamp(_level, 0, static_cast<int32_t>(levels.size()) - 1))];
}

std::optional<Quality::Level> Quality::MinimumLevel() const { return Levels().front(); }

std::optional<Quality::Level::ShaderLod> Quality::MiniumShaderLod() const {
    auto level = MinimumLevel();
    return level ? level->MinimumShaderLoad() : std::nullopt;
}

int32_t Quality::MiniMumLod() const {
    auto lod = MiniumShaderLod();
    return lod ? lod->Lod() : kNoShaderLimitLod;
}

// The name is looked up once and the answer kept in the optional, since ApplyLevel asks again on
// each change of level.
bool Quality::IsRenderEffectsBanned() {
    if (!_isRenderEffectsBanned) {
        const auto& banned = RenderEffectsBlackListedDevices();
        _isRenderEffectsBanned =
            std::find(banned.begin(), banned.end(), Engine::SystemInfo::graphicsDeviceName()) != banned.end();
    }
    return *_isRenderEffectsBanned;
}

// Subscribes before the first choice, so later remote changes repeat the whole selection. The
// callback captures this, and its connection is kept in a member.
void Quality::Awake() {
    _remoteChanged = HVFramework::Services::RemoteConfig::Changed().Subscribe([this] { SetupLevel(); });
    SetupLevel();
}

// Compares the engine's level with the one last applied. SetupLevel records its own choice in
// _level, so that choice is not seen here as a change and raises no event.
void Quality::Update() {
    const int engineLevel = QualitySettings::GetQualityLevel();
    if (engineLevel == _level) return;
    // Stored before ApplyLevel, which finds its entry through _level, and stored unclamped. A
    // clamped value would differ from the engine's on every frame and apply the level again each
    // time.
    _level = engineLevel;
    ApplyLevel();
    LevelChanged.Invoke();
}

void Quality::SetupLevel() {
    AutoSetLevel();
    // Read back instead of taken from the choice, because AutoSetLevel may leave the engine's
    // level as it was, as it does on iPhone without a stored value or matching rule.
    _level = QualitySettings::GetQualityLevel();
    ApplyLevel();
}

// Every automatic choice passes through here, so stored and remote numbers are held to the table
// in use. With five levels, 7 becomes 4 and -1 becomes 0. The origin only words the warning.
void Quality::SetEngineLevel(int level, const std::string& origin) {
    const int last = static_cast<int>(Levels().size()) - 1;
    if (level < 0 || level > last) {
        const int clamped = std::clamp(level, 0, last);
        Engine::Debug::LogWarning(fmt::format("Quality: {} gives level {}, outside the levels 0 to {}; level {} is used",
                                              origin, level, last, clamped),
                                  this);
        level = clamped;
    }
    QualitySettings::SetQualityLevel(level, true);
}

// Rules are tried in list order and the first match wins. The result points into config, so the
// caller must keep that object alive while using it.
const Quality::DeviceConfig* Quality::FindRule(const Config& config, bool byDevice, const std::string& subject) {
    for (size_t i = 0; i < config.DeviceConfigs.size(); ++i) {
        const DeviceConfig& rule = config.DeviceConfigs[i];
        const std::string& pattern = byDevice ? rule.Device : rule.GraphicsCard;
        // An empty pattern would match any subject, so it marks a rule that does not apply to this
        // kind.
        if (pattern.empty()) continue;
        const std::string entry = fmt::format("DeviceConfigs[{}] {}", i, byDevice ? "Device" : "GraphicsCard");
        // A refused pattern counts as no match, and the search goes on with the next rule.
        if (MatchPattern(pattern, subject, entry).value_or(false)) return &rule;
    }
    return nullptr;
}

// Stops at the first source that gives a level. A stored preference therefore also outranks remote
// rules that arrive later.
void Quality::AutoSetLevel() {
    if (Engine::PlayerPrefs::HasKey(KeyQualityOptionsPlayerPrefs)) {
        const int stored = Engine::PlayerPrefs::GetInt(KeyQualityOptionsPlayerPrefs, QualitySettings::GetQualityLevel());
        SetEngineLevel(stored, fmt::format("the stored \"{}\"", KeyQualityOptionsPlayerPrefs));
        return;
    }
    // Held in a local because the rule pointer below refers to its elements.
    const Config config = GetConfig();
    const DeviceConfig* rule = FindRule(config, true, Engine::SystemInfo::deviceModel());
    // Device patterns go through the whole list before any graphics pattern is tried. If entry 0
    // matches by graphics card and entry 3 by device, entry 3 is used.
    if (!rule) rule = FindRule(config, false, Engine::SystemInfo::graphicsDeviceName());
    if (rule) {
        SetEngineLevel(rule->LevelNumber, "a remote rule's LevelNumber");
        return;
    }
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::IPhonePlayer:
            break;
        case Engine::RuntimePlatform::Android:
            SetAndroidQuality();
            break;
        default:
            // Level 4 is the top of the built-in table; with a shorter authored table
            // SetEngineLevel lowers it to the last entry and warns.
            SetEngineLevel(4, "the platform default");
            break;
    }
}

// A processor-name table would run before the model step, but the model step always sets a level
// afterwards (1 for a model not listed), so it is left out: it could never decide anything.
void Quality::SetAndroidQuality() {
    const std::string& model = Engine::SystemInfo::deviceModel();
    const auto& models = AndroidModelLevels();
    const auto found = models.find(model);
    // This sets a level for every model, listed or not, so the rules that follow only need to
    // override it.
    SetEngineLevel(found == models.end() ? 1 : found->second, "the Android model table");
    for (const SubstringRule& rule : AndroidSubstringRules())
        if (model.find(rule.part) != std::string::npos) SetEngineLevel(rule.level, "the Android model table");
    Engine::Debug::Log("grapic :" + Engine::SystemInfo::graphicsDeviceName() + " \ndevice mode :" + model +
                       "\n quality level :" + std::to_string(QualitySettings::GetQualityLevel()));
}

// Keeps the property and the engine's own setting in step.
void Quality::SetTargetFrameRate(int32_t framesPerSecond) {
    _targetFrameRate = framesPerSecond;
    Engine::Application::set_targetFrameRate(framesPerSecond);
}

// The level's values are copied first and the device restrictions come last, because they override
// switches that the copy has just written. Running it again for the same level gives the same
// properties.
void Quality::ApplyLevel() {
    const int last = static_cast<int>(Levels().size()) - 1;
    if (_level < 0 || _level > last)
        Engine::Debug::LogWarning(fmt::format("Quality: the engine's level {} has no entry (levels 0 to {}); "
                                              "level {} is applied",
                                              _level, last, std::clamp(_level, 0, last)),
                                  this);
    const Level& l = CurrentLevel();
    _audioDsp = l.AudioDsp();
    _audioAmbient = l.AudioAmbient();
    _levelFog = l.LevelFog();
    _cityFillers = l.CityFillers();
    _loadCityDetails = l.LoadCityDetails();
    _unloadAssetsFirstOnLoading = l.UnloadAssetsFirsetOnLoading();
    SetTargetFrameRate(l.TargetFrameRate());
    _carShowPercent = l.CarShowPercent();
    _extraCharactersPercent = l.ExtraCharactersPercent();
    _disableRenderEffects = l.DisableRenderEffects();
    _disableKillCamEffects = l.DisableKillCamEffects();
    SetSingleBlobShadownUpdate(l.SingleBlobShadowUpdate());
    _maxWallFx = l.MaxWallFx();
    _maxKillHits = l.MaxKillHits();

    // An entry with a shader limits that shader alone; one without sets the limit for all shaders.
    for (const Level::ShaderLod& limit : l.ShaderLods()) {
        if (limit.Shader()) limit.Shader()->set_maximumLOD(limit.Lod());
        else Engine::Shader::set_globalMaximumLOD(limit.Lod());
    }
    if (IsRenderEffectsBanned()) {
        // The limit comes from the lowest level, whichever level is being applied, and is skipped
        // if the shader is not found.
        if (auto mirror = Engine::Shader::Find("FX/Mirror Reflection")) mirror->set_maximumLOD(MiniMumLod());
        _disableRenderEffects = true;
        _disableKillCamEffects = true;
    }
    // An exact model comparison that turns off render effects only; the kill camera setting stays
    // as the level or the ban left it.
    if (Engine::SystemInfo::deviceModel() == "samsung GT-I9500") _disableRenderEffects = true;
}

void RegisterQualityTypes() { Engine::RegisterType<Quality>("Quality"); }

namespace Engine {

// Builds the record in a local and moves it out at the end, so a failed read leaves the caller's
// object untouched. A missing or null _shader is accepted and makes the entry a global limit.
bool FieldIO<Quality::Level::ShaderLod>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    T r;
    if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_lod", r._lod, ctx, error)) return false;
    if (auto shader = j.member("_shader"); shader && !shader->isNull()) {
        auto name = shader->asString();
        if (!name) {
            error = "_shader: expected a shader name or null";
            return false;
        }
        // The name is resolved while reading, so the shader has to be findable at that moment.
        r._shader = Shader::Find(std::string(*name));
        if (!r._shader) {
            error = "_shader: no shader is named \"" + std::string(*name) + "\"";
            return false;
        }
    }
    out = std::move(r);
    return true;
}

bool FieldIO<Quality::Level>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    T r;
    // The chain stops at the first member that fails, so the error text is the one that member
    // set. The quoted keys are the authored format and must keep their spelling, such as the
    // capitals in "_maxWallFX".
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_audioDsp", r._audioDsp, ctx, error) ||
        !Member(j, "_audioAmbient", r._audioAmbient, ctx, error) || !Member(j, "_levelFog", r._levelFog, ctx, error) ||
        !Member(j, "_cityFillers", r._cityFillers, ctx, error) ||
        !Member(j, "_loadCityDetails", r._loadCityDetails, ctx, error) ||
        !Member(j, "_unloadAssetsFirstOnLoading", r._unloadAssetsFirstOnLoading, ctx, error) ||
        !Member(j, "_targetFrameRate", r._targetFrameRate, ctx, error) ||
        !Member(j, "_carShowPercent", r._carShowPercent, ctx, error) ||
        !Member(j, "_extraCharactersPercent", r._extraCharactersPercent, ctx, error) ||
        !Member(j, "_shaderLods", r._shaderLods, ctx, error) ||
        !Member(j, "_disableRenderEffects", r._disableRenderEffects, ctx, error) ||
        !Member(j, "_disableKillCamEffects", r._disableKillCamEffects, ctx, error) ||
        !Member(j, "_singleBlobShadowUpdate", r._singleBlobShadowUpdate, ctx, error) ||
        !Member(j, "_maxWallFX", r._maxWallFX, ctx, error) || !Member(j, "_maxKillHits", r._maxKillHits, ctx, error))
        return false;
    out = std::move(r);
    return true;
}

}  // namespace Engine
