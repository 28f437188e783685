#include "framework/services/http/hosted_database.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "framework/util/trim.hpp"
#include "platform/online_service_settings.hpp"
#include "platform/token_generator.hpp"

namespace HVFramework::Services::Http {
namespace {

bool IsIdByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsUnreserved(char c) { return IsIdByte(c) || c == '.' || c == '~'; }

}  // namespace

std::optional<std::string> HostedDatabase::RecordId(std::string_view id) {
    std::string_view trimmed = Util::TrimWhiteSpace(id);
    if (trimmed.empty() || trimmed.size() > kMaxIdLength) return std::nullopt;
    for (char c : trimmed)
        if (!IsIdByte(c)) return std::nullopt;
    return std::string(trimmed);
}

std::string HostedDatabase::EscapeSegment(std::string_view segment) {
    std::string out;
    out.reserve(segment.size());
    for (char c : segment) {
        if (IsUnreserved(c)) {
            out += c;
        } else {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return out;
}

std::optional<std::string> HostedDatabase::AccessToken(const std::string* secret) {
    const Platform::OnlineServiceSettings& settings = Platform::CurrentOnlineServiceSettings();
    const std::string& key = secret ? *secret : settings.databaseSecret;
    if (key.empty() || settings.serviceIdentity.empty()) {
        Engine::Debug::LogWarning(fmt::format(
            "HostedDatabase: no {} is set (KESTROVA_DATABASE_SECRET, KESTROVA_SERVICE_IDENTITY or the operator "
            "settings file); the request is not sent",
            key.empty() ? "database secret" : "service identity"));
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> token =
        Platform::TokenGenerator::CreateToken({{"uid", settings.serviceIdentity}}, key, &error);
    if (!token) Engine::Debug::LogWarning(fmt::format("HostedDatabase: no access token: {}", error));
    return token;
}

std::string HostedDatabase::RecordAddress(const std::string& base, std::string_view id,
                                          const std::optional<std::string>& token) {
    std::string address = base + EscapeSegment(id) + ".json";
    if (token) address += "?auth=" + *token;
    return address;
}

std::string HostedDatabase::WithoutToken(std::string text, const std::optional<std::string>& token) {
    if (!token || token->empty()) return text;
    for (std::size_t at = text.find(*token); at != std::string::npos; at = text.find(*token, at + 3))
        text.replace(at, token->size(), "***");
    return text;
}

std::string HostedDatabase::FailureMessage(const Network::HttpClient::HttpResponseMessage<std::string>& response,
                                           const std::optional<std::string>& token) {
    const auto& exception = response.Exception();
    return exception ? WithoutToken(exception->what(), token) : std::string();
}

Utilities::JsonValue HostedDatabase::ReadObjectReply(std::string_view body, std::string_view what) {
    if (body.size() > kMaxReplyBytes) {
        Engine::Debug::LogWarning(
            fmt::format("{}: the reply of {} bytes is above the limit of {} bytes and is not read", what, body.size(),
                        kMaxReplyBytes));
        return nullptr;
    }
    Utilities::JsonValue value = Utilities::JsonHelper::ObjectFromJson(body);
    if (!value.is_object()) return nullptr;
    return value;
}

}  // namespace HVFramework::Services::Http
