#pragma once
// One request on libcurl: built, sent and read by the process's network thread (Core::Transport), every
// report handed to the dispatcher.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/network/dispatch_queue.hpp"
#include "framework/network/request_spec.hpp"

namespace HVFramework::Network::HttpClient::Core {

class HttpBase {
public:
    using Clock = std::chrono::steady_clock;

    // Reports go to `dispatcher` for its current run: after a reset they are dropped, not run.
    HttpBase(RequestSpec spec, DispatchQueue& dispatcher);
    ~HttpBase();
    HttpBase(const HttpBase&) = delete;
    HttpBase& operator=(const HttpBase&) = delete;

    // From any thread, before or while it runs: the request ends with one error report (unless it has
    // already ended).
    void Abort();
    bool Aborted() const { return aborted_.load(); }
    // Aborts every request of the process, running or still waiting for a connection (at engine resets,
    // and when the program exits).
    static void AbortAll();
    // Runs on the network thread once the request's last report is enqueued.
    void SetOnFinished(std::function<void()> onFinished) { onFinished_ = std::move(onFinished); }

    // --- The network thread only (Core::Transport). ---
    // Builds the request: its libcurl handle ready to be added to a multi handle, or nullptr when it has
    // already ended (not built, or aborted before it started) with its report enqueued.
    // `spare`: a reset libcurl handle to build on (or nullptr); the request owns it from here.
    void* Begin(void* share, bool* phaseChanged, void* spare);
    // After the request ended: its libcurl handle, no longer the request's (nullptr when it had none).
    void* DetachHandle();
    // When the request gives up waiting, on its own clock (from the moment the caller started it);
    // nullopt: no limit now. A limit only moves later while the request stays in one phase; a change of
    // phase sets the flag given to Begin.
    std::optional<Clock::time_point> Deadline() const;
    // The server its connection goes to, set by Begin ("scheme://host:port", or the proxy's address):
    // the transport's per-host limit counts by it.
    const std::string& ConnectionKey() const { return connectionKey_; }
    // After the handle left the multi handle: the transfer ended with this libcurl result.
    void Complete(int curlResult);
    // After the handle left the multi handle (or was never added): the request failed, aborted or timed
    // out (`timedOut`: with the message of the limit reached).
    void Fail(bool timedOut);

private:
    struct Transfer;
    friend struct Transfer;

    void ReportBuildFailure(std::shared_ptr<const std::exception> failure);
    void ReportFailure(std::shared_ptr<const std::exception> failure);
    void ReportResult();
    void ReportBlock(ByteArray block);
    void ReportUpload(const UploadStatusMessage& message);
    // The last action of the request: it carries the callbacks, so they are released on the main thread.
    void EnqueueFinal(std::function<void()> report);

    RequestSpec spec_;
    DispatchQueue& dispatcher_;
    DispatchQueue::RunId run_;
    std::shared_ptr<const StringResponseCallback> textCallback_;
    std::shared_ptr<const ByteArrayResponseCallback> bytesCallback_;
    std::shared_ptr<const UploadStatusCallback> uploadCallback_;
    std::function<void()> onFinished_;
    std::unique_ptr<Transfer> transfer_;
    std::string connectionKey_;
    bool finished_ = false;

    std::atomic<bool> aborted_{false};
};

}  // namespace HVFramework::Network::HttpClient::Core
