#pragma once
// What every call to the hosted JSON database shares: record ids checked and escaped the same way in
// both directions, the access token from the platform's settings, and the reading of its replies with a
// size limit. The token is a credential: it is put into the address sent, never into a log line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_helper.hpp"
#include "framework/network/http_client.hpp"

namespace HVFramework::Services::Http {

class HostedDatabase {
public:
    HostedDatabase() = delete;

    // Replies longer than this are refused (bytes): a save backup is far below it.
    static constexpr std::size_t kMaxReplyBytes = 4 * 1024 * 1024;
    // Record ids in addresses: 1 to kMaxIdLength of letters, digits, "_" and "-".
    static constexpr std::size_t kMaxIdLength = 128;
    // The answer of every refused write when the secret or the identity is not set.
    static constexpr const char* kNotConfiguredMessage = "Database access is not configured.";

    // The id without surrounding white space, when what is left is a record id; nothing otherwise.
    static std::optional<std::string> RecordId(std::string_view id);
    // Percent-encodes every byte outside RFC 3986's unreserved set (upper-case hex).
    static std::string EscapeSegment(std::string_view segment);

    // The token for {"uid": service identity} signed with `secret` (the database secret of the
    // platform's settings when absent). Nothing, with one warning naming what is missing (never its
    // value), when the secret or the identity is empty or signing fails.
    static std::optional<std::string> AccessToken(const std::string* secret = nullptr);

    // base + escaped id + ".json", with "?auth=" and the token when one is given.
    static std::string RecordAddress(const std::string& base, std::string_view id,
                                     const std::optional<std::string>& token = std::nullopt);

    // The failure message a reply carries: its exception's text, else the empty text. The client quotes a
    // refused address in its message, so the token, when given, is replaced by "***".
    static std::string FailureMessage(const Network::HttpClient::HttpResponseMessage<std::string>& response,
                                      const std::optional<std::string>& token = std::nullopt);
    // The text with every occurrence of the token replaced by "***".
    static std::string WithoutToken(std::string text, const std::optional<std::string>& token);

    // A reply body read as a JSON object, for failure reports: absent (null) when it is empty, not a JSON
    // object or longer than kMaxReplyBytes (that one with a warning naming `what`).
    static Utilities::JsonValue ReadObjectReply(std::string_view body, std::string_view what);
};

}  // namespace HVFramework::Services::Http
