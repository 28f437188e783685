#pragma once
// The operator tool that publishes one section of the remote configuration document on the hosted
// database: "<UploaderServerURL><key>.json", PUT with the access token. Development builds only; it
// blocks the calling thread until the database has answered and reports only through the log.
//
// The token is signed with RemoteConfigData's "_uploaderSecret" when the asset sets one, else with the
// database secret of the platform's settings, and asserts the platform's service identity. The log names
// the section address, never the token.
#include <string>

namespace HVFramework::Services {

class RemoteConfigUploader {
public:
    RemoteConfigUploader() = delete;

    // The client's default request time-out, ms.
    static constexpr long kTimeoutMs = 100000;

    // Nothing (no request, no log line) when `key` or `json` is empty. A key that is not a record id
    // (letters, digits, "_", "-"), no address or no credentials: one error line, nothing sent.
    static void Upload(const std::string& key, const std::string& json);
};

}  // namespace HVFramework::Services
