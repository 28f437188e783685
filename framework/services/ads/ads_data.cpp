/*
 * Supplies the ad settings in layers: Current asks the remote configuration and passes Authored as
 * the fallback, and Authored takes the asset's record or the built-in defaults and caches the
 * result until an engine reset.
 */
#include "framework/services/ads/ads_data.hpp"

#include <optional>

#include "engine/core/reset_hooks.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/services/remote_config/remote_config.hpp"

namespace HVFramework::Services {

int32_t AdsConfig::InterstitialsMinIntervalSec() const {
    const System::DayOfWeek day = HVFramework::Core::AppDateTime::LocalNow().DayOfWeek();
    const bool weekend = day == System::DayOfWeek::Saturday || day == System::DayOfWeek::Sunday;
    return weekend ? interstitialsMinIntervalSecWeekend : interstitialsMinIntervalSec;
}

Utilities::JsonValue AdsData::configObject() const {
    nlohmann::json j = adsConfig;
    return Utilities::JsonValue::parse(j.dump());
}

// The returned reference points into the cache, so it must not be held across an engine reset. The
// static flag registers the hook once, on the first call.
const AdsConfig& AdsData::Authored() {
    static std::optional<AdsConfig> cache;
    [[maybe_unused]] static const bool reset = Engine::RegisterResetHook("Services.AdsData", [] { cache.reset(); });
    if (!cache) {
        const AdsData* asset = Engine::Resources::Exists("AdsData") ? ModuleData::Load<AdsData>() : nullptr;
        cache = asset ? asset->adsConfig : AdsConfig{};
    }
    return *cache;
}

AdsConfig AdsData::Current() { return RemoteConfig::Get<AdsConfig>(AdsConfig::kRemoteKey, Authored()); }

}  // namespace HVFramework::Services
