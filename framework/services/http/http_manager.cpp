#include "framework/services/http/http_manager.hpp"

#include <memory>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "framework/network/http_client.hpp"
#include "framework/network/string_content.hpp"
#include "framework/services/http/hosted_database.hpp"
#include "framework/services/http/http_analystic.hpp"

namespace HVFramework::Services::Http {
namespace {

namespace HttpClient = Network::HttpClient;
using Utilities::JsonValue;

std::shared_ptr<HttpClient::StringContent> JsonContent(const JsonValue& value) {
    return std::make_shared<HttpClient::StringContent>(Utilities::JsonHelper::ToJson(value),
                                                       HttpClient::TextEncoding::Utf8, "application/json");
}

// The callback with the answer's success, then the analytics report of a failure.
HttpClient::HttpClient::StringCallback Report(std::string method, HttpManager::Callback callback) {
    return [method = std::move(method), callback = std::move(callback)](
               const HttpClient::HttpResponseMessage<std::string>& response) {
        bool success = response.IsSuccessStatusCode();
        if (callback) callback(success);
        if (success) return;
        JsonValue body = response.Data() ? HostedDatabase::ReadObjectReply(*response.Data(), method) : JsonValue();
        HttpAnalystic::LogError(method, body);
    };
}

// The text of "Id": a text as it stands, any other value as its JSON text.
std::string IdText(const JsonValue& id) {
    return id.is_string() ? id.get<std::string>() : Utilities::JsonHelper::ToJson(id);
}

}  // namespace

void HttpManager::SetUser(const JsonValue& user, Callback callback) {
    if (!user.is_object() || !user.contains("Id")) {
        Engine::Debug::LogError("SetUser必须包含UserId");
        if (callback) callback(false);
        return;
    }
    std::optional<std::string> id = HostedDatabase::RecordId(IdText(user["Id"]));
    if (!id) {
        Engine::Debug::LogError(fmt::format(
            "SetUser: the user id is not a record id (1 to {} letters, digits, \"_\" or \"-\"); nothing is sent",
            HostedDatabase::kMaxIdLength));
        if (callback) callback(false);
        return;
    }
    std::optional<std::string> token = HostedDatabase::AccessToken();
    if (!token) {
        if (callback) callback(false);
        return;
    }
    HttpClient::HttpClient client;
    client.SetTimeout(_timeOut);
    client.Put(HostedDatabase::RecordAddress(_databaseServerURL + "users/", *id, token), JsonContent(user),
               Report("SetUser", std::move(callback)));
}

void HttpManager::SendGiftNotification(const std::string& toId, const std::string& fromName,
                                       const std::string& giftType, Callback callback) {
    JsonValue body = JsonValue::object();
    body["userId"] = toId;
    body["from"] = fromName;
    body["giftType"] = giftType;
    HttpClient::HttpClient client;
    client.Post(_functionsServerURL + "SendGiftNotification", JsonContent(body),
                Report("SendGiftNotification", std::move(callback)));
}

}  // namespace HVFramework::Services::Http
