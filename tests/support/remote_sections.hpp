#pragma once
// Puts a remote configuration section in place, as a fetched configuration would, for the services that
// read their settings under a key.
#include <string>

#include "framework/core/singleton.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"

namespace TestSupport {

inline void UseRemoteSection(const std::string& key, const HVFramework::Utilities::JsonValue& section) {
    using HVFramework::Services::RemoteConfig;
    RemoteConfig::Initialize();
    RemoteConfig* config = HVFramework::Core::Singleton<RemoteConfig>::Instance();
    HVFramework::Utilities::JsonValue configs = config->Configs();
    configs[key] = HVFramework::Utilities::JsonHelper::ToJson(section);
    config->SetConfigs(configs);
}

}  // namespace TestSupport
