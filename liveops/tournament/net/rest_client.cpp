/*
 * Turns a path, a method and JSON parameters into an HTTP request, and its reply into an error
 * text, a JSON value and a status for the caller's handler. The public verbs all meet in
 * CreateAndSend; the forms with a short handler pass through Wrap first, which drops the status.
 * CreateRequest places the parameters, runs the decorators and sets the user agent, and only then
 * are the headers copied to the HTTP client. The reply is read by the serializer given with the
 * call, or else by the client's own.
 */
#include "liveops/tournament/net/rest_client.hpp"

#include <algorithm>
#include <cctype>
#include <exception>

#include "framework/core/build_info.hpp"
#include "framework/network/byte_array_content.hpp"
#include "framework/network/form_url_encoded_content.hpp"
#include "framework/network/http_client.hpp"
#include "framework/services/remote_config/remote_config.hpp"

namespace Network {
namespace {

namespace Http = HVFramework::Network::HttpClient;

// HTTP header names ignore case, so "content-type" equals "Content-Type". The size test comes
// first because std::equal reads as many characters from b as a holds. The casts matter because
// std::tolower is undefined for negative char values.
bool NamesEqual(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Replaces the value in place when the name is present in any case, so each name set through here
// has one entry, which keeps its first spelling and position.
void RestRequest::SetHeader(const std::string& name, std::string value) {
    for (auto& [n, v] : headers)
        if (NamesEqual(n, name)) {
            v = std::move(value);
            return;
        }
    headers.emplace_back(name, std::move(value));
}

// The pointer leads into the header list, so it is good only until that list changes; null means
// the name is absent.
const std::string* RestRequest::Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (NamesEqual(n, name)) return &v;
    return nullptr;
}

// Text for one form or query value: strings go without JSON quotes, null becomes empty, and
// numbers, arrays and objects become their JSON text.
std::string ValueText(const JsonValue& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return HVFramework::Utilities::JsonHelper::ToJson(value);
}

namespace Serializer {

// Null, an empty object or a non-object such as an array leaves the request without a body and
// without a content type.
void JsonRequestSerializer::Serialize(RestRequest& request, const JsonValue& parameters) {
    if (!parameters.is_object() || parameters.empty()) return;
    request.body = HVFramework::Utilities::JsonHelper::ToJson(parameters);
    request.contentType = ContentType;
}

// {"a": "x", "b": true} gives "a=x&b=True". Names and values are both escaped, so an '&' or '='
// inside them cannot split a pair. Anything but an object gives an empty string.
std::string UrlFromRequestSerializer::CreateURLFrom(const JsonValue& parameters) {
    std::string form;
    if (!parameters.is_object()) return form;
    for (const auto& [name, value] : parameters.items()) {
        if (!form.empty()) form += '&';
        form += Http::FormUrlEncodedContent::Escape(name) + "=" + Http::FormUrlEncodedContent::Escape(ValueText(value));
    }
    return form;
}

// Unlike the JSON serializer, an empty object still sets a body here, an empty one, along with the
// content type.
void UrlFromRequestSerializer::Serialize(RestRequest& request, const JsonValue& parameters) {
    if (!parameters.is_object()) return;
    request.body = CreateURLFrom(parameters);
    request.contentType = ContentType;
}

// A missing, empty or oversized reply yields JSON null. The size is checked before parsing, so an
// oversized body never reaches the parser.
JsonValue JsonResponseSerializer::Serialize(const RestResponse* response) {
    if (!response || response->body.empty() || response->body.size() > kMaxParsedReplyBytes) return nullptr;
    return HVFramework::Utilities::JsonHelper::ObjectFromJson(response->body);
}

JsonValue TextResponseSerializer::Serialize(const RestResponse* response) {
    return response ? response->body : std::string();
}

}  // namespace Serializer

namespace Restful {

// Every collaborator left null gets a default: no decorators, form-encoded requests, plain text
// replies. The user agent is turned into text here and its pointer is not kept, so it need only
// live through the constructor.
RestClient::RestClient(std::string baseUrl, const UserAgent* userAgent,
                       std::shared_ptr<IRequestParametersSerializer> requestSerializer,
                       std::shared_ptr<IResponseSerializer> responseSerializer,
                       std::shared_ptr<const Decorators> requestDecorators)
    : RequestDecorators(requestDecorators ? std::move(requestDecorators) : NoRequestDecorators()),
      RequestSerializer(requestSerializer ? std::move(requestSerializer)
                                          : std::make_shared<Serializer::UrlFromRequestSerializer>()),
      ResponseSerializer(responseSerializer ? std::move(responseSerializer) : DefaultTextResponseSerializer()),
      _baseUrl(std::move(baseUrl)),
      _userAgents(BuildUserAgent(userAgent)) {}

std::string RestClient::BuildUserAgent(const UserAgent* userAgent) {
    std::string text = "kestrova3d/" + HVFramework::Core::BuildInfo::BuildNumber() + ",RestClient/" + ClientVersion;
    if (userAgent) text += "," + userAgent->ToString();
    return text;
}

// One empty list serves all clients without decorators; it can be shared because it is const.
const std::shared_ptr<const RestClient::Decorators>& RestClient::NoRequestDecorators() {
    static const std::shared_ptr<const Decorators> none = std::make_shared<const Decorators>();
    return none;
}

const std::shared_ptr<IResponseSerializer>& RestClient::DefaultTextResponseSerializer() {
    static const std::shared_ptr<IResponseSerializer> text = std::make_shared<Serializer::TextResponseSerializer>();
    return text;
}

// Without the status, a short handler can tell failures apart only by the error text. The wrapper
// itself is never empty, so the test for an empty handler has to be made inside it.
RestClient::CompletionHandler RestClient::Wrap(ShortCompletionHandler handler) {
    return [handler = std::move(handler)](std::optional<std::string> error, JsonValue result, int) {
        if (handler) handler(std::move(error), std::move(result));
    };
}

void RestClient::Get(const std::string& path, const JsonValue& parameters, CompletionHandler completionHandler) {
    CreateAndSend(path, "GET", parameters, std::move(completionHandler), nullptr);
}
void RestClient::Post(const std::string& path, const JsonValue& parameters, CompletionHandler completionHandler,
                      std::shared_ptr<IResponseSerializer> customResponseSerializer) {
    CreateAndSend(path, "POST", parameters, std::move(completionHandler), std::move(customResponseSerializer));
}
void RestClient::Put(const std::string& path, const JsonValue& parameters, CompletionHandler completionHandler,
                     std::shared_ptr<IResponseSerializer> custonResponseSerializer) {
    CreateAndSend(path, "PUT", parameters, std::move(completionHandler), std::move(custonResponseSerializer));
}
void RestClient::Delete(const std::string& path, const JsonValue& parameters, CompletionHandler completionHandler,
                        std::shared_ptr<IResponseSerializer> customResponseSerializer) {
    CreateAndSend(path, "DELETE", parameters, std::move(completionHandler), std::move(customResponseSerializer));
}
void RestClient::Get(const std::string& path, const JsonValue& parameters, ShortCompletionHandler completionHandler) {
    Get(path, parameters, Wrap(std::move(completionHandler)));
}
void RestClient::Post(const std::string& path, const JsonValue& parameters, ShortCompletionHandler completionHandler,
                      std::shared_ptr<IResponseSerializer> customResponseSerializer) {
    Post(path, parameters, Wrap(std::move(completionHandler)), std::move(customResponseSerializer));
}
void RestClient::Put(const std::string& path, const JsonValue& parameters, ShortCompletionHandler completionHandler,
                     std::shared_ptr<IResponseSerializer> custonResponseSerializer) {
    Put(path, parameters, Wrap(std::move(completionHandler)), std::move(custonResponseSerializer));
}
void RestClient::Delete(const std::string& path, const JsonValue& parameters, ShortCompletionHandler completionHandler,
                        std::shared_ptr<IResponseSerializer> customResponseSerializer) {
    Delete(path, parameters, Wrap(std::move(completionHandler)), std::move(customResponseSerializer));
}

// Base address and path are joined as they stand, with no slash added: base "api/" and path
// "players/7" give "api/players/7".
RestRequest RestClient::CreateRequest(const std::string& path, const std::string& method, JsonValue parameters) const {
    RestRequest request;
    request.method = method;
    request.url = _baseUrl + path;
    const bool hasParameters = parameters.is_object() && !parameters.empty();
    if (method == "GET") {
        // The '?' is added only when there are parameters, so the path must not carry a query of
        // its own alongside them.
        if (hasParameters) request.url += "?" + Serializer::UrlFromRequestSerializer::CreateURLFrom(parameters);
    } else if (!parameters.is_null() && RequestSerializer) {
        RequestSerializer->Serialize(request, parameters);
    }
    // Done after serializing, so null still means no body while the decorators can count on
    // receiving a value that is not null.
    if (parameters.is_null()) parameters = JsonValue::object();
    // Each decorator runs in order; one that throws ends the call with its exception.
    std::shared_ptr<const Decorators> decorators = RequestDecorators;
    // The local shared pointer keeps the list alive through the loop even if the client's own list
    // is replaced meanwhile.
    if (decorators)
        for (const auto& decorator : *decorators)
            if (decorator) decorator->Decorate(request, parameters);
    // Set last, so it replaces any user agent a decorator has set.
    request.SetHeader("User-Agent", _userAgents);
    return request;
}

void RestClient::CreateAndSend(const std::string& path, const std::string& method, const JsonValue& parameters,
                               CompletionHandler completionHandler,
                               std::shared_ptr<IResponseSerializer> customResponseSerializer) {
    // A decorator's exception leaves from here, before anything is sent, and the completion
    // handler is then not called.
    RestRequest request = CreateRequest(path, method, parameters);

    Http::HttpClient client;
    // The HTTP client has one limit for connecting and waiting for the reply, so the whole request's
    // limit stands for both; a stalled body is held to the same.
    client.SetTimeout(DefaultTimeout * 1000);
    client.SetReadWriteTimeout(DefaultTimeout * 1000);
    // Only the headers the request names go out: no Accept of the transport's own.
    client.Headers()[Http::HttpRequestHeader::Accept] = "";
    for (const auto& [name, value] : request.headers) {
        // The user agent has its own slot in the client's headers, while other names go in as
        // custom headers. Content-Type is passed over because it travels with the body content
        // built below.
        if (NamesEqual(name, "User-Agent")) client.Headers()[Http::HttpRequestHeader::UserAgent] = value;
        else if (!NamesEqual(name, "Content-Type")) client.CustomHeaders().Set(name, value);
    }

    std::shared_ptr<IResponseSerializer> serializer =
        customResponseSerializer ? std::move(customResponseSerializer) : ResponseSerializer;
    // The callback holds its own serializer and handler and nothing of this object, so the reply
    // does not depend on the RestClient still existing.
    auto onReply = [serializer, completionHandler = std::move(completionHandler)](
                       const Http::HttpResponseMessage<std::string>& reply) {
        if (!completionHandler) return;
        // No reply at all: the handler gets the exception's text, or "null response" when there is
        // none, with JSON null and status -1.
        if (reply.Exception() || !reply.OriginalResponse()) {
            std::string message = reply.Exception() ? reply.Exception()->what() : "";
            completionHandler(message.empty() ? std::string("null response") : message, JsonValue(), -1);
            return;
        }
        RestResponse response{reply.StatusCode(), reply.Data() ? *reply.Data() : std::string()};
        // The body is read for failed statuses too, so a server's error details reach the handler:
        // a 404 gives error "404", the parsed body and status 404.
        JsonValue result = serializer ? serializer->Serialize(&response) : JsonValue();
        std::optional<std::string> error;
        if (!IsSuccess(response.status)) error = std::to_string(response.status);
        completionHandler(std::move(error), std::move(result), response.status);
    };

    // Called only for PUT and POST, and before this function returns, which is why capturing the
    // request by reference is enough.
    auto content = [&request]() -> std::shared_ptr<Http::IHttpContent> {
        const std::string& body = request.body ? *request.body : std::string();
        // An empty type leaves the request without a Content-Type line.
        return std::make_shared<Http::ByteArrayContent>(Http::ByteArray(body.begin(), body.end()),
                                                        request.body ? request.contentType : std::string());
    };
    // The framework's DELETE carries no body: a DELETE's parameters reach only the decorators.
    if (method == "GET") client.GetString(request.url, std::move(onReply));
    else if (method == "DELETE") client.Delete(request.url, std::move(onReply));
    else if (method == "PUT") client.Put(request.url, content(), std::move(onReply));
    else client.Post(request.url, content(), std::move(onReply));
}

}  // namespace Restful

// Nothing is cached here: each call asks the remote config again, with Default() handed over as
// the fallback.
MultiplayerClientsConfig MultiplayerClientsConfig::GetConfig() {
    return HVFramework::Services::RemoteConfig::Get<MultiplayerClientsConfig>(RemoteKey, Default());
}

}  // namespace Network
