/*
 * Stores and fetches one compressed save document per user as a JSON record in a hosted database.
 * Both calls check their input and settings first and answer a refusal through the callback before
 * returning, without sending a request. Once a request is made, its completion handler holds the
 * callback and gives the outcome. Downloads pass a successful reply through ReadRecord, which
 * separates a missing backup (success with no document) from a damaged one (failure).
 */
#include "framework/services/cloud_save/cloud_save_manager.hpp"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/network/http_client.hpp"
#include "framework/network/string_content.hpp"
#include "framework/services/http/hosted_database.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/util/trim.hpp"

namespace HVFramework::Services::CloudSave {
namespace {

namespace HttpClient = Network::HttpClient;
using Http::HostedDatabase;
using Utilities::JsonValue;

}  // namespace

CloudSaveConfig CloudSaveManager::Config() {
    return RemoteConfig::Get<CloudSaveConfig>(CloudSaveConfig::RemoteKey, CloudSaveConfig::Default());
}

bool CloudSaveManager::Enable() { return Config().Enabled; }

// The checks run from the arguments to the settings to the token, so the message names the first
// obstacle; the document is compressed only after they pass.
void CloudSaveManager::UploadToClound(const std::string& id, const Core::SaveDocumentPtr& document,
                                      UploadCallback callback) {
    // Holds the callback by reference, so it serves only until the callback is moved into the
    // completion handler below.
    auto answer = [&callback](bool success, const std::string& message) {
        if (callback) callback(success, message);
    };
    std::optional<std::string> recordId = HostedDatabase::RecordId(id);
    if (!document || !recordId) return answer(false, kInvalidParameters);
    const CloudSaveConfig config = Config();
    if (config.ServerURL.empty()) return answer(false, kNoServer);
    std::optional<std::string> token = HostedDatabase::AccessToken();
    if (!token) return answer(false, HostedDatabase::kNotConfiguredMessage);
    std::string compressed = document->ToCompressedBase64String();
    // Stopping here keeps an empty text from replacing a backup already stored under this id.
    if (compressed.empty()) {
        Engine::Debug::LogError("CloudSave: the save document gives no compressed form; nothing is uploaded");
        return answer(false, kEmptyBackup);
    }
    JsonValue body = JsonValue::object();
    body["data"] = std::move(compressed);
    HttpClient::HttpClient client;
    client.SetTimeout(config.TimeOut);
    client.Put(HostedDatabase::RecordAddress(config.ServerURL, *recordId, token),
               std::make_shared<HttpClient::StringContent>(Utilities::JsonHelper::ToJson(body),
                                                           HttpClient::TextEncoding::Utf8, "application/json"),
               [callback = std::move(callback), token](const HttpClient::HttpResponseMessage<std::string>& response) {
                   if (callback)
                       callback(response.IsSuccessStatusCode(), HostedDatabase::FailureMessage(response, token));
               });
}

void CloudSaveManager::SyncFromCloud(const std::string& id, DownloadCallback callback) {
    auto answer = [&callback](bool success, const std::string& message) {
        if (callback) callback(success, message, nullptr);
    };
    std::optional<std::string> recordId = HostedDatabase::RecordId(id);
    if (!recordId) return answer(false, kInvalidUser);
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable)
        return answer(false, kNetworkError);
    const CloudSaveConfig config = Config();
    if (config.ServerURL.empty()) return answer(false, kNoServer);
    std::optional<std::string> token = HostedDatabase::AccessToken();
    if (!token) return answer(false, HostedDatabase::kNotConfiguredMessage);
    HttpClient::HttpClient client;
    client.SetTimeout(config.TimeOut);
    client.GetString(
        HostedDatabase::RecordAddress(config.ServerURL, *recordId, token),
        [callback = std::move(callback), token](const HttpClient::HttpResponseMessage<std::string>& response) {
            if (!callback) return;
            if (!response.IsSuccessStatusCode()) {
                callback(false, HostedDatabase::FailureMessage(response, token), nullptr);
                return;
            }
            // A response without data is read as an empty body, which ReadRecord reports as
            // success with no document.
            Record record = ReadRecord(response.Data() ? std::string_view(*response.Data()) : std::string_view());
            callback(record.success, record.message, record.document);
        });
}

// Callers must look at both success and document: success with a null document means there is no
// backup to restore, as for an empty body, a literal null or a JSON value without "data"; failure
// means the reply could not be used.
CloudSaveManager::Record CloudSaveManager::ReadRecord(std::string_view body) {
    // The limit applies to the raw body, before trimming and parsing; a body of exactly
    // kMaxReplyBytes still passes.
    if (body.size() > HostedDatabase::kMaxReplyBytes) {
        Engine::Debug::LogWarning(fmt::format("CloudSave: the backup reply of {} bytes is above the limit of {} bytes",
                                              body.size(), HostedDatabase::kMaxReplyBytes));
        return {false, kReplyTooLarge, nullptr};
    }
    std::string_view text = Util::TrimWhiteSpace(body);
    if (text.empty()) return {true, "", nullptr};
    JsonValue value = Utilities::JsonHelper::ObjectFromJson(text);
    // A null value stands both for failed parsing and for the valid text null, so the text tells
    // them apart; the latter goes on to the no-backup answer below.
    if (value.is_null() && text != "null") {
        Engine::Debug::LogWarning(fmt::format("CloudSave: the backup reply is not JSON ({} bytes)", text.size()));
        return {false, kUnreadableReply, nullptr};
    }
    // The key is tested first because the non-const operator[] would add a missing "data" as null,
    // which would then count as corrupt.
    if (!value.is_object() || !value.contains("data")) return {true, "", nullptr};
    const JsonValue& data = value["data"];
    if (!data.is_string()) {
        Engine::Debug::LogWarning("CloudSave: the stored backup's \"data\" is not a text");
        return {false, kCorruptBackup, nullptr};
    }
    Core::SaveDocumentPtr document = Core::SaveDocument::FromCompressedBase64String(data.get_ref<const std::string&>());
    if (!document) return {false, kCorruptBackup, nullptr};
    return {true, "", document};
}

}  // namespace HVFramework::Services::CloudSave
