#pragma once
// The callback HTTP client of the online services. Every operation returns at once: the request is
// built, sent and read on the process's network thread (Core::Transport), which every client shares with
// its kept-alive connections, and each report (result, failure, upload progress) reaches its
// callback on the main thread, when the process's dispatcher is drained, in the order it arose.
// Failures never throw to the caller: they arrive as a report with Exception() set. Requests are started
// on the main thread; the first one creates the "HttpClientDispatcher" object that drains the reports
// once per frame (Core::Dispatcher).
//
// A client may be dropped while its requests are in flight: they go on and still report.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/dispatch_queue.hpp"
#include "framework/network/header_map.hpp"
#include "framework/network/http_action.hpp"
#include "framework/network/http_base.hpp"
#include "framework/network/http_content.hpp"
#include "framework/network/http_request_header.hpp"
#include "framework/network/http_response_message.hpp"
#include "framework/network/transport.hpp"
#include "framework/network/upload_status_message.hpp"

namespace HVFramework::Network::HttpClient {

class HttpClient {
public:
    using StringCallback = Core::StringResponseCallback;
    using ByteArrayCallback = Core::ByteArrayResponseCallback;
    using UploadCallback = Core::UploadStatusCallback;

    static constexpr int DEFAULT_BLOCK_SIZE = 10000;               // bytes
    static constexpr int DEFAULT_TIMEOUT = 100000;                 // ms
    static constexpr int DEFAULT_READ_WRITE_TIMEOUT = 300000;      // ms
    static constexpr bool DEFAULT_KEEP_ALIVE = true;

    HttpClient();
    // A client owns its list of requests in flight (for Abort); it is not shared by copies.
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Settings are taken when a request starts; changing them affects later requests only.
    int DownloadBlockSize() const { return settings_.downloadBlockSize; }
    void SetDownloadBlockSize(int bytes) { settings_.downloadBlockSize = bytes; }
    // With StreamResponseContent, true hands over what each read from the connection brought at once
    // (in pieces of at most DownloadBlockSize bytes, never empty), so a caller can follow a slow body as
    // it arrives; the end of the body is then always the one empty report. False (the default): each
    // filled block, then what remains at the end.
    bool ReportEachRead() const { return settings_.reportEachRead; }
    void SetReportEachRead(bool each) { settings_.reportEachRead = each; }
    int UploadBlockSize() const { return settings_.uploadBlockSize; }
    void SetUploadBlockSize(int bytes) { settings_.uploadBlockSize = bytes; }
    // Limit, from the moment the request is started (waiting for a free connection included), for the
    // request stream to be obtained and then for the response to begin once the body is written; -1 for
    // none.
    int Timeout() const { return settings_.timeoutMs; }
    void SetTimeout(int ms) { settings_.timeoutMs = ms; }
    // Limit for each pause while the body is written or the response read; -1 for none.
    int ReadWriteTimeout() const { return settings_.readWriteTimeoutMs; }
    void SetReadWriteTimeout(int ms) { settings_.readWriteTimeoutMs = ms; }
    // True: the connection stays open for later requests to the same server. False: "Connection: close",
    // and the connection is closed after the response.
    bool KeepAlive() const { return settings_.keepAlive; }
    void SetKeepAlive(bool keepAlive) { settings_.keepAlive = keepAlive; }
    // A proxy address ("http://host:port"); absent: a direct connection.
    const std::optional<std::string>& Proxy() const { return settings_.proxy; }
    void SetProxy(std::optional<std::string> proxy) { settings_.proxy = std::move(proxy); }
    // Standard headers by kind. Date, TransferEncoding, ContentLength, ContentType and Host are refused:
    // a request with one fails with a report whose StatusCode is 0.
    std::map<HttpRequestHeader, std::string>& Headers() { return settings_.headers; }
    // Headers added by name, after the standard ones.
    HeaderMap& CustomHeaders() { return settings_.customHeaders; }

    void GetString(const std::string& uri, StringCallback responseCallback);
    void GetByteArray(const std::string& uri, HttpCompletionOption completionOption, ByteArrayCallback responseCallback);
    void Delete(const std::string& uri, StringCallback responseCallback);
    void Delete(const std::string& uri, HttpCompletionOption completionOption, ByteArrayCallback responseCallback);
    void Post(const std::string& uri, std::shared_ptr<IHttpContent> content, StringCallback responseCallback,
              UploadCallback uploadStatusCallback = nullptr);
    void Post(const std::string& uri, std::shared_ptr<IHttpContent> content, HttpCompletionOption completionOption,
              ByteArrayCallback responseCallback, UploadCallback uploadStatusCallback = nullptr);
    void Put(const std::string& uri, std::shared_ptr<IHttpContent> content, StringCallback responseCallback,
             UploadCallback uploadStatusCallback = nullptr);
    void Put(const std::string& uri, std::shared_ptr<IHttpContent> content, HttpCompletionOption completionOption,
             ByteArrayCallback responseCallback, UploadCallback uploadStatusCallback = nullptr);
    void Patch(const std::string& uri, std::shared_ptr<IHttpContent> content, StringCallback responseCallback,
               UploadCallback uploadStatusCallback = nullptr);
    void Patch(const std::string& uri, std::shared_ptr<IHttpContent> content, HttpCompletionOption completionOption,
               ByteArrayCallback responseCallback, UploadCallback uploadStatusCallback = nullptr);

    // Aborts every request of this client not yet finished, queued ones included; each ends with an
    // error report.
    void Abort();

    // The queue every client reports to; Core::Dispatcher drains it once per frame on the main thread.
    static Core::DispatchQueue& Dispatcher();
    // Connections open at once to one server; further requests to it wait for one to be free (on their
    // own Timeout clock).
    static constexpr std::size_t kMaxConnectionsPerHost = Core::Transport::kMaxConnectionsPerHost;

private:
    struct Requests {
        std::mutex lock;
        std::vector<std::shared_ptr<Core::HttpBase>> list;
    };

    void Start(Core::RequestSpec spec);
    void StartWithBody(HttpAction action, const std::string& uri, std::shared_ptr<IHttpContent> content, bool asText,
                       HttpCompletionOption completion, StringCallback text, ByteArrayCallback bytes,
                       UploadCallback upload);

    Core::RequestSettings settings_;
    std::shared_ptr<Requests> requests_;
};

}  // namespace HVFramework::Network::HttpClient
