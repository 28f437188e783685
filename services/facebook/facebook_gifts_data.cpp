#include "services/facebook/facebook_gifts_data.hpp"

#include <optional>

#include "engine/core/reset_hooks.hpp"
#include "engine/resources/resources.hpp"
#include "framework/services/remote_config/remote_config.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {

Utilities::JsonValue FacebookGiftsData::configObject() const {
    nlohmann::json j = Config;
    return Utilities::JsonValue::parse(j.dump());
}

const FacebookGiftsConfig& FacebookGiftsData::Authored() {
    static std::optional<FacebookGiftsConfig> cache;
    [[maybe_unused]] static const bool reset = Engine::RegisterResetHook("Facebook.FacebookGiftsData", [] { cache.reset(); });
    if (!cache) {
        const FacebookGiftsData* asset = Engine::Resources::Exists("FacebookGiftsData") ? ModuleData::Load<FacebookGiftsData>() : nullptr;
        cache = asset ? asset->Config : FacebookGiftsConfig{};
    }
    return *cache;
}

FacebookGiftsConfig FacebookGiftsConfig::Current() {
    return HVFramework::Services::RemoteConfig::Get<FacebookGiftsConfig>(kRemoteKey, FacebookGiftsData::Authored());
}

}  // namespace HVFramework::Services::SocialNetworking::Facebook
