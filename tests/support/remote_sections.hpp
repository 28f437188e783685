#pragma once
// Puts a remote configuration section in place, as a fetched configuration would, for the services that
// read their settings under a key.
#include <string>

#include "framework/core/singleton.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"

namespace TestSupport {

// Sections are kept as JSON texts, as a fetch leaves them; this one is handed over as it stands (a text that
// is not JSON included, for the readers' error paths).
inline void UseRemoteSectionText(const std::string& key, const std::string& text) {
    using HVFramework::Services::RemoteConfig;
    RemoteConfig::Initialize();
    RemoteConfig* config = HVFramework::Core::Singleton<RemoteConfig>::Instance();
    HVFramework::Utilities::JsonValue configs = config->Configs();
    configs[key] = text;
    config->SetConfigs(configs);
}

inline void UseRemoteSection(const std::string& key, const HVFramework::Utilities::JsonValue& section) {
    UseRemoteSectionText(key, HVFramework::Utilities::JsonHelper::ToJson(section));
}

}  // namespace TestSupport
