#pragma once
// One request on libcurl: built, sent and read on a pool thread; every report handed to the dispatcher.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/network/dispatch_queue.hpp"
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
    StringResponseCallback textCallback;
    ByteArrayResponseCallback bytesCallback;
    UploadStatusCallback uploadCallback;
};

class HttpBase {
public:
    HttpBase(RequestSpec spec, IDispatcher& dispatcher);
    ~HttpBase();
    HttpBase(const HttpBase&) = delete;
    HttpBase& operator=(const HttpBase&) = delete;

    // Builds, sends and reads the request, enqueuing every report; returns after the last one. Never throws.
    void Run() noexcept;
    // From any thread, before or during Run: the request ends with an error report.
    void Abort();
    // Aborts every request running in the process (used when the program exits).
    static void AbortAll();

private:
    struct Transfer;
    friend struct Transfer;

    void Perform(Transfer& transfer);
    void ReportBuildFailure(std::shared_ptr<const std::exception> failure);
    void ReportFailure(Transfer& transfer, std::shared_ptr<const std::exception> failure);
    void ReportResult(Transfer& transfer);
    void ReportBlock(Transfer& transfer, ByteArray block);
    void ReportUpload(const UploadStatusMessage& message);
    // The last action of the request: it carries the callbacks, so they are released on the main thread.
    void EnqueueFinal(std::function<void()> report);

    RequestSpec spec_;
    IDispatcher& dispatcher_;
    std::shared_ptr<const StringResponseCallback> textCallback_;
    std::shared_ptr<const ByteArrayResponseCallback> bytesCallback_;
    std::shared_ptr<const UploadStatusCallback> uploadCallback_;

    std::atomic<bool> aborted_{false};
    std::mutex wakeMutex_;  // guards multi_ against Abort
    void* multi_ = nullptr;
};

}  // namespace HVFramework::Network::HttpClient::Core
