#pragma once
// What one request is made of: the client's settings as they stood when it started, the method, the
// address, the body and the callbacks.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/network/header_map.hpp"
#include "framework/network/http_action.hpp"
#include "framework/network/http_content.hpp"
#include "framework/network/http_request_header.hpp"
#include "framework/network/http_response_message.hpp"
#include "framework/network/upload_status_message.hpp"

namespace HVFramework::Network::HttpClient::Core {

using StringResponseCallback = std::function<void(const HttpResponseMessage<std::string>&)>;
using ByteArrayResponseCallback = std::function<void(const HttpResponseMessage<ByteArray>&)>;
using UploadStatusCallback = std::function<void(const UploadStatusMessage&)>;

// A client's settings as they stood when the request was started.
struct RequestSettings {
    int downloadBlockSize = 10000;
    int uploadBlockSize = 10000;
    int timeoutMs = 100000;           // connecting, and waiting for the response; -1: no limit
    int readWriteTimeoutMs = 300000;  // the longest pause while the body is written or read; -1: no limit
    // A streamed byte response: each read from the connection is reported at once (never empty, at most
    // downloadBlockSize bytes each), and the body's end is the one empty report. False: filled blocks,
    // then the rest at the end.
    bool reportEachRead = false;
    bool keepAlive = true;
    std::optional<std::string> proxy;  // absent: a direct connection
    std::map<HttpRequestHeader, std::string> headers;
    HeaderMap customHeaders;
};

struct RequestSpec {
    HttpAction action = HttpAction::Get;
    std::string uri;
    std::shared_ptr<IHttpContent> content;  // null: no body
    bool hasBody = false;
    bool asText = true;  // text response, else bytes
    HttpCompletionOption completion = HttpCompletionOption::AllResponseContent;
    RequestSettings settings;
    // When the caller started the request: Timeout counts from here, however long it waits for a connection.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    StringResponseCallback textCallback;
    ByteArrayResponseCallback bytesCallback;
    UploadStatusCallback uploadCallback;
};

}  // namespace HVFramework::Network::HttpClient::Core
