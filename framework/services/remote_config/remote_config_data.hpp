#pragma once
// The remote configuration's own settings: the cache file, its password and salt, the document's
// addresses and the publishing tool's settings. Authored in content/resources/RemoteConfigData.json;
// the built-in defaults below hold no password, no server and no database secret.
#include <optional>
#include <string>

#include "framework/crypto/save_file.hpp"
#include "framework/services/module_data/module_data.hpp"

namespace HVFramework::Services {

class RemoteConfigData : public ModuleData {
public:
    // Our own default for the cache's fixed salt (8 bytes as 16 hex digits). A cache written under one
    // salt is readable only under the same one, so a build keeps it.
    static constexpr const char* kDefaultConfigSalt = "965fa657fc5cf711";

    const std::string& ConfigFileName() const { return _configFileName; }
    // The cache password; empty means no cache is read or written. Never logged.
    const std::string& ConfigSecret() const { return _configSecret; }
    const std::string& ConfigSalt() const { return _configSalt; }
    const std::string& ServerURL() const { return _serverURL; }
    const std::string& ServerURLTest() const { return _serverURLTest; }
    const std::string& UploaderServerURL() const { return _uploaderURL; }
    // The database secret of the publishing tool; never logged.
    const std::string& UploaderSecret() const { return _uploaderSecret; }

    // The salt setting read as 8 bytes; absent when it is not exactly 16 hex digits.
    std::optional<Core::SaveFile::Salt> CacheSalt() const;

    // The asset, loaded on the first read while none is held (and then kept for the run). Without a
    // loadable asset, the built-in defaults; the load is not tried again in the same run.
    static const RemoteConfigData& Data();

    static void Reflect(auto& t) {
        t.Field("_configFileName", &RemoteConfigData::_configFileName)
            .Field("_configSecret", &RemoteConfigData::_configSecret)
            .Field("_configSalt", &RemoteConfigData::_configSalt)
            .Field("_serverURL", &RemoteConfigData::_serverURL)
            .Field("_serverURLTest", &RemoteConfigData::_serverURLTest)
            .Field("_uploaderURL", &RemoteConfigData::_uploaderURL)
            .Field("_uploaderSecret", &RemoteConfigData::_uploaderSecret);
    }

private:
    std::string _configFileName = "config.bin";
    std::string _configSecret;
    std::string _configSalt = kDefaultConfigSalt;
    std::string _serverURL;
    std::string _serverURLTest;
    std::string _uploaderURL;
    std::string _uploaderSecret;
};

}  // namespace HVFramework::Services
