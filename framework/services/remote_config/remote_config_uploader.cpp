/*
 * Sends one JSON section to the hosted database with a blocking libcurl PUT. Upload checks the
 * key, the address and the credentials before it opens a connection. Put then runs the transfer,
 * gathers the reply through Collect and returns either the body or a reason, which Upload writes
 * to the log.
 */
#include "framework/services/remote_config/remote_config_uploader.hpp"

#include <memory>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "framework/services/http/hosted_database.hpp"
#include "framework/services/remote_config/remote_config_data.hpp"

namespace HVFramework::Services {
namespace {

using Http::HostedDatabase;

// Lets unique_ptr release the handle on each return path of Put.
struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
// libcurl does not copy the header list, so its owner in Put has to live until the transfer is
// over.
struct HeadersFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// libcurl may call this many times for one reply, so the pieces are appended. Returning a count
// other than the one received makes libcurl stop with CURLE_WRITE_ERROR, which Put reports as an
// oversized answer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    auto* body = static_cast<std::string*>(out);
    std::size_t bytes = size * count;
    if (body->size() + bytes > HostedDatabase::kMaxReplyBytes) return 0;  // ends the transfer with an error
    body->append(data, bytes);
    return bytes;
}

// One blocking PUT; the answer's body, or nothing with the reason in `error`.
std::optional<std::string> Put(const std::string& address, const std::string& json, std::string& error) {
    std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) {
        error = "the request could not be created";
        return std::nullopt;
    }
    std::unique_ptr<curl_slist, HeadersFree> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
    std::string body;
    char curlError[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
    // libcurl keeps only the pointer, so `json` must stay unchanged until the transfer ends. This
    // option alone would send a POST; the custom request above changes the verb to PUT.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, json.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, RemoteConfigUploader::kTimeoutMs);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, curlError);
    CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        // The error buffer can stay empty on failure, hence the fallback to libcurl's general text
        // for the code.
        error = result == CURLE_WRITE_ERROR ? fmt::format("the answer is above {} bytes", HostedDatabase::kMaxReplyBytes)
                                            : std::string(curlError[0] ? curlError : curl_easy_strerror(result));
        return std::nullopt;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error status still counts as CURLE_OK here, so it is tested separately. Redirects
    // are not followed either, so a 302 ends as a failure.
    if (status < 200 || status > 299) {
        error = fmt::format("status {}: {}", status, body);
        return std::nullopt;
    }
    return body;
}

}  // namespace

void RemoteConfigUploader::Upload(const std::string& key, const std::string& json) {
    if (key.empty() || json.empty()) return;
    const RemoteConfigData& data = RemoteConfigData::Data();
    std::optional<std::string> section = HostedDatabase::RecordId(key);
    // The key must come back from RecordId unchanged, so a section is never stored under a name
    // other than the one given.
    if (!section || *section != key) {
        Engine::Debug::LogError(fmt::format("Upload {} to firebase error!the key is not a record id", key));
        return;
    }
    if (data.UploaderServerURL().empty()) {
        Engine::Debug::LogError(fmt::format(
            "Upload {} to firebase error!no address is set (RemoteConfigData._uploaderURL)", key));
        return;
    }
    const std::string* secret = data.UploaderSecret().empty() ? nullptr : &data.UploaderSecret();
    std::optional<std::string> token = HostedDatabase::AccessToken(secret);
    if (!token) {
        Engine::Debug::LogError(fmt::format("Upload {} to firebase error!{}", key, HostedDatabase::kNotConfiguredMessage));
        return;
    }
    // Built without the token because this form is logged; the request below uses a second address
    // that includes it.
    std::string address = HostedDatabase::RecordAddress(data.UploaderServerURL(), key);
    Engine::Debug::Log(address);
    std::string error;
    std::optional<std::string> answer = Put(HostedDatabase::RecordAddress(data.UploaderServerURL(), key, token), json, error);
    if (!answer) {
        Engine::Debug::LogError(
            fmt::format("Upload {} to firebase error!{}", key, HostedDatabase::WithoutToken(error, token)));
        return;
    }
    Engine::Debug::Log("更新成功 :\n" + *answer);
}

}  // namespace HVFramework::Services
