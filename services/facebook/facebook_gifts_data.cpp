/*
 * Supplies the gifts' settings: the remote section laid over the asset's record, and that same
 * record as JSON.
 */
#include "services/facebook/facebook_gifts_data.hpp"

#include "framework/services/remote_config/remote_config.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {

// Passes through text, because dumping and parsing again is what turns one JSON type into the
// other.
Utilities::JsonValue FacebookGiftsData::configObject() const {
    nlohmann::json j = Config;
    return Utilities::JsonValue::parse(j.dump());
}

const FacebookGiftsConfig& FacebookGiftsData::Authored() { return ModuleData::AuthoredConfig<FacebookGiftsData>(); }

FacebookGiftsConfig FacebookGiftsConfig::Current() {
    return HVFramework::Services::RemoteConfig::Get<FacebookGiftsConfig>(kRemoteKey, FacebookGiftsData::Authored());
}

}  // namespace HVFramework::Services::SocialNetworking::Facebook
