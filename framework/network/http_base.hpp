#pragma once
// One request on libcurl: built, sent and read on a pool thread; every report handed to the dispatcher.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "framework/network/dispatch_queue.hpp"
#include "framework/network/request_spec.hpp"

namespace HVFramework::Network::HttpClient::Core {

class HttpBase {
public:
    // Reports go to `dispatcher` for its current run: after a reset they are dropped, not run.
    HttpBase(RequestSpec spec, DispatchQueue& dispatcher);
    ~HttpBase();
    HttpBase(const HttpBase&) = delete;
    HttpBase& operator=(const HttpBase&) = delete;

    // Builds, sends and reads the request, enqueuing every report; returns after the last one. Never throws.
    void Run() noexcept;
    // From any thread, before or during Run: the request ends with an error report.
    void Abort();
    // Aborts every request of the process, running or waiting for a worker (at engine resets, and when
    // the program exits).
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
    DispatchQueue& dispatcher_;
    DispatchQueue::RunId run_;
    std::shared_ptr<const StringResponseCallback> textCallback_;
    std::shared_ptr<const ByteArrayResponseCallback> bytesCallback_;
    std::shared_ptr<const UploadStatusCallback> uploadCallback_;

    std::atomic<bool> aborted_{false};
    std::mutex wakeMutex_;  // guards multi_ against Abort
    void* multi_ = nullptr;
};

}  // namespace HVFramework::Network::HttpClient::Core
