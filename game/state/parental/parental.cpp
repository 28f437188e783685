/*
 * Resolves the current gore level afresh on each call and maps it to an authored entry. SetBloodOn
 * writes the source that GetLevel consults first, so a choice made there outranks the platform
 * preference and the configuration.
 */
#include "game/state/parental/parental.hpp"

#include <algorithm>

#include "engine/app/player_prefs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_records.hpp"

void Parental::Reflect(Engine::TypeBuilder<Parental>& t) { t.Field("_levels", &Parental::_levels); }

Parental::Config Parental::GetConfig() {
    return HVFramework::Services::RemoteConfig::Get<Config>(Config::RemoteKey, Config{});
}

int32_t Parental::GetLevel() const {
    auto& prefs = HVFramework::Core::CustomPrefs::Instance();
    // HasKey decides, not a default value, because a stored 0 (blood off) is a real choice and
    // must not fall through to the next source.
    if (prefs.HasKey(kLevelKey)) return prefs.GetInt(kLevelKey, 0);
    if (Engine::PlayerPrefs::HasKey(kLevelKey)) return Engine::PlayerPrefs::GetInt(kLevelKey, 0);
    const Config config = GetConfig();
    return config.DefaultEnabled ? config.EnabledLevel : config.DisabledLevel;
}

void Parental::SetBloodOn(bool value) {
    const Config config = GetConfig();
    HVFramework::Core::CustomPrefs::Instance().SetInt(kLevelKey, value ? config.EnabledLevel : config.DisabledLevel);
    App::SaveGame();
}

const Parental::Level* Parental::GetParentalLevel() const {
    if (_levels.empty()) {
        Engine::Debug::LogError("Parental: no gore level is authored (_levels is empty)", this);
        return nullptr;
    }
    // With three entries `last` is 2, so level 7 picks entry 2 and level -1 picks entry 0. The
    // empty check above keeps `last` from being -1.
    const int32_t last = static_cast<int32_t>(_levels.size()) - 1;
    return &_levels[static_cast<size_t>(std::clamp(GetLevel(), 0, last))];
}

void RegisterParentalType() { Engine::RegisterType<Parental>("Parental"); }
