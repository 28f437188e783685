#pragma once
// The settings record of cloud save, the remote-configuration section "CloudSave". No host is built in:
// the default ServerURL is empty, and cloud save then refuses its calls until a configuration names the
// database's folder of user records.
#include <string>

#include <nlohmann/json.hpp>

namespace HVFramework::Services::CloudSave {

struct CloudSaveConfig {
    static constexpr const char* RemoteKey = "CloudSave";

    bool Enabled = true;
    // Base address of the per-user records, ending in "/".
    std::string ServerURL;
    // Time-out of both requests, ms.
    int TimeOut = 15000;

    static const CloudSaveConfig& Default() {
        static const CloudSaveConfig value;
        return value;
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CloudSaveConfig, Enabled, ServerURL, TimeOut)

}  // namespace HVFramework::Services::CloudSave
