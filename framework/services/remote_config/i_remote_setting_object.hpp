#pragma once
// A module whose settings record can be published to the remote configuration by the operator tool
// (RemoteConfigUploader): the section key and the built-in record as the section's JSON text.
#include <string>

namespace HVFramework::Services {

class IRemoteSettingObject {
public:
    virtual ~IRemoteSettingObject() = default;
    virtual std::string RemoteSettingKey() const = 0;
    virtual std::string RemoteSettingContent() const = 0;
};

}  // namespace HVFramework::Services
