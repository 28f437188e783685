#pragma once
// A small REST client over the framework's HTTP client: one call (method, path relative to a base URL,
// named parameters, completion) becomes one request, and its outcome becomes (error text, decoded reply,
// status). It knows nothing of any particular server.
//
// Parameters are a JSON object kept in member order; a null value means "no parameters". Replies are
// decoded by a response serializer into a JSON value (null: nothing). The error text is absent for a
// reply of status 200 to 299 or 304; with any other reply it is the status in decimal, and without a
// reply (not built, refused, unreachable, timed out, aborted) it is the failure's message and the
// status is -1. Completions run once, on the main thread, when the HTTP client's reports are drained.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/json/json_helper.hpp"

namespace Network {

using HVFramework::Utilities::JsonValue;

// What is about to go out: decorators and request serializers shape it before it is sent.
struct RestRequest {
    std::string method;  // "GET", "POST", "PUT", "DELETE"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // by name, in order; see SetHeader
    std::optional<std::string> body;                           // absent: no body
    std::string contentType;                                   // the body's media type, with its charset

    // Replaces the header of that name (case-insensitive) or adds it.
    void SetHeader(const std::string& name, std::string value);
    const std::string* Header(const std::string& name) const;
};

// What came back: the status and the body text; absent when no reply arrived.
struct RestResponse {
    int status = 0;
    std::string body;
};

class IRequestDecorator {
public:
    virtual ~IRequestDecorator() = default;
    // May add headers to the request or members to the parameters.
    virtual void Decorate(RestRequest& request, JsonValue& dictionary) = 0;
};

class IRequestParametersSerializer {
public:
    virtual ~IRequestParametersSerializer() = default;
    // Writes the parameters into a request that carries a body; null parameters write nothing.
    virtual void Serialize(RestRequest& request, const JsonValue& parameters) = 0;
};

class IResponseSerializer {
public:
    virtual ~IResponseSerializer() = default;
    // The reply as a value; `response` is absent when none arrived.
    virtual JsonValue Serialize(const RestResponse* response) = 0;
};

// A replies' body larger than this is not parsed: it decodes as nothing.
inline constexpr std::size_t kMaxParsedReplyBytes = 4u * 1024u * 1024u;

namespace Serializer {

// A present, non-empty object goes out as JSON with "Content-Type: application/json;charset=UTF-8";
// anything else leaves the request without body and type.
class JsonRequestSerializer : public IRequestParametersSerializer {
public:
    static constexpr const char* ContentType = "application/json;charset=UTF-8";
    void Serialize(RestRequest& request, const JsonValue& parameters) override;
};

// An application/x-www-form-urlencoded form, one field per member in order, each value as its text.
class UrlFromRequestSerializer : public IRequestParametersSerializer {
public:
    static constexpr const char* ContentType = "application/x-www-form-urlencoded";
    void Serialize(RestRequest& request, const JsonValue& parameters) override;
    // "name=value&..." of the object's members (null gives the empty text).
    static std::string CreateURLFrom(const JsonValue& parameters);
};

// The body parsed as JSON; nothing without a reply, for an empty body, or above kMaxParsedReplyBytes.
class JsonResponseSerializer : public IResponseSerializer {
public:
    JsonValue Serialize(const RestResponse* response) override;
};

// The body as text; the empty text without a reply.
class TextResponseSerializer : public IResponseSerializer {
public:
    JsonValue Serialize(const RestResponse* response) override;
};

}  // namespace Serializer

// One part of the User-Agent header: "Name/Value".
struct UserAgent {
    std::string Name;
    std::string Value;
    std::string ToString() const { return Name + "/" + Value; }
};

// The text form of a value as the protocol writes it in forms and reads integers: a text as it stands,
// an integer in decimal, a flag as "True"/"False", null as "", anything else as its JSON text.
std::string ValueText(const JsonValue& value);

namespace Restful {

class RestClient {
public:
    using CompletionHandler = std::function<void(std::optional<std::string> error, JsonValue result, int status)>;
    using ShortCompletionHandler = std::function<void(std::optional<std::string> error, JsonValue result)>;
    using Decorators = std::vector<std::shared_ptr<IRequestDecorator>>;

    static constexpr const char* ClientVersion = "1.0";
    static constexpr int DefaultTimeout = 10;            // seconds
    static constexpr int DefaultConnectionTimeout = 2;   // seconds

    // Absent serializers: a URL-encoded form out, the body as text back; absent decorators: none.
    RestClient(std::string baseUrl, const UserAgent* userAgent = nullptr,
               std::shared_ptr<IRequestParametersSerializer> requestSerializer = nullptr,
               std::shared_ptr<IResponseSerializer> responseSerializer = nullptr,
               std::shared_ptr<const Decorators> requestDecorators = nullptr);

    // "kestrova3d/<build>,RestClient/1.0" and, when given, the user agent's text, joined by ",".
    static std::string BuildUserAgent(const UserAgent* userAgent);

    const std::string& BaseUrl() const { return _baseUrl; }
    const std::string& UserAgents() const { return _userAgents; }

    std::shared_ptr<const Decorators> RequestDecorators;
    std::shared_ptr<IRequestParametersSerializer> RequestSerializer;
    std::shared_ptr<IResponseSerializer> ResponseSerializer;

    static const std::shared_ptr<const Decorators>& NoRequestDecorators();
    static const std::shared_ptr<IResponseSerializer>& DefaultTextResponseSerializer();

    void Get(const std::string& path, const JsonValue& parameters, CompletionHandler completionHandler);
    void Post(const std::string& path, const JsonValue& parameters, CompletionHandler completionHandler,
              std::shared_ptr<IResponseSerializer> customResponseSerializer = nullptr);
    void Put(const std::string& path, const JsonValue& parameters, CompletionHandler completionHandler,
             std::shared_ptr<IResponseSerializer> custonResponseSerializer = nullptr);
    void Delete(const std::string& path, const JsonValue& parameters, CompletionHandler completionHandler,
                std::shared_ptr<IResponseSerializer> customResponseSerializer = nullptr);
    // The same calls with a completion that drops the status.
    void Get(const std::string& path, const JsonValue& parameters, ShortCompletionHandler completionHandler);
    void Post(const std::string& path, const JsonValue& parameters, ShortCompletionHandler completionHandler,
              std::shared_ptr<IResponseSerializer> customResponseSerializer = nullptr);
    void Put(const std::string& path, const JsonValue& parameters, ShortCompletionHandler completionHandler,
             std::shared_ptr<IResponseSerializer> custonResponseSerializer = nullptr);
    void Delete(const std::string& path, const JsonValue& parameters, ShortCompletionHandler completionHandler,
                std::shared_ptr<IResponseSerializer> customResponseSerializer = nullptr);

    // Whether a status counts as success: 200 to 299, or 304.
    static bool IsSuccess(int status) { return (status >= 200 && status <= 299) || status == 304; }

    // Builds the request as it will go out (URL, body, headers). Throws what a decorator throws.
    RestRequest CreateRequest(const std::string& path, const std::string& method, JsonValue parameters) const;

private:
    void CreateAndSend(const std::string& path, const std::string& method, const JsonValue& parameters,
                       CompletionHandler completionHandler, std::shared_ptr<IResponseSerializer> customResponseSerializer);
    static CompletionHandler Wrap(ShortCompletionHandler handler);

    std::string _baseUrl;
    std::string _userAgents;
};

}  // namespace Restful

// The remote section "MultiplayerClients": whether the staging server is used.
struct MultiplayerClientsConfig {
    static constexpr const char* RemoteKey = "MultiplayerClients";
    bool IsStaging = false;

    static const MultiplayerClientsConfig& Default() {
        static const MultiplayerClientsConfig value;
        return value;
    }
    static MultiplayerClientsConfig GetConfig();
    static bool GetIsStaging() { return GetConfig().IsStaging; }
};

}  // namespace Network

namespace Network {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MultiplayerClientsConfig, IsStaging)
}  // namespace Network
