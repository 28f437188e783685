#pragma once
// The report of one request handed to a response callback on the main thread: a result (the body or one
// block of it), or a failure (Exception set, Data absent).
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HVFramework::Network::HttpClient {

// What was sent: the method, the address and the header lines the client set.
struct HttpRequestInfo {
    std::string method;
    std::string uri;
    std::vector<std::pair<std::string, std::string>> headers;
};

// What came back before the body: the status line and the header lines, in order of arrival.
struct HttpResponseInfo {
    int statusCode = 0;
    std::string reasonPhrase;
    std::vector<std::pair<std::string, std::string>> headers;
    // The first header of that name (case-insensitive), or nullptr.
    const std::string* FindHeader(std::string_view name) const;
};

template <typename T>
class HttpResponseMessage {
public:
    const std::shared_ptr<const HttpRequestInfo>& OriginalRequest() const { return originalRequest_; }
    void SetOriginalRequest(std::shared_ptr<const HttpRequestInfo> v) { originalRequest_ = std::move(v); }
    // Absent when no response arrived.
    const std::shared_ptr<const HttpResponseInfo>& OriginalResponse() const { return originalResponse_; }
    void SetOriginalResponse(std::shared_ptr<const HttpResponseInfo> v) { originalResponse_ = std::move(v); }

    // The body or the block read; absent in a failure report.
    const std::optional<T>& Data() const { return data_; }
    void SetData(std::optional<T> v) { data_ = std::move(v); }

    // Bytes; ContentLength is the response's Content-Length, or -1 when it had none.
    std::int64_t ContentLength() const { return contentLength_; }
    void SetContentLength(std::int64_t v) { contentLength_ = v; }
    std::int64_t TotalContentRead() const { return totalContentRead_; }
    void SetTotalContentRead(std::int64_t v) { totalContentRead_ = v; }
    std::int64_t ContentReadThisRound() const { return contentReadThisRound_; }
    void SetContentReadThisRound(std::int64_t v) { contentReadThisRound_ = v; }

    int StatusCode() const { return statusCode_; }
    void SetStatusCode(int v) { statusCode_ = v; }
    const std::string& ReasonPhrase() const { return reasonPhrase_; }
    void SetReasonPhrase(std::string v) { reasonPhrase_ = std::move(v); }

    // The failure; absent in a result report.
    const std::shared_ptr<const std::exception>& Exception() const { return exception_; }
    void SetException(std::shared_ptr<const std::exception> v) { exception_ = std::move(v); }

    bool IsSuccessStatusCode() const { return statusCode_ >= 200 && statusCode_ < 300; }
    // 100 when ContentLength is below 1, else TotalContentRead / ContentLength * 100, truncated.
    int PercentageComplete() const {
        if (contentLength_ < 1) return 100;
        return static_cast<int>(static_cast<double>(totalContentRead_) / static_cast<double>(contentLength_) * 100.0);
    }

private:
    std::shared_ptr<const HttpRequestInfo> originalRequest_;
    std::shared_ptr<const HttpResponseInfo> originalResponse_;
    std::optional<T> data_;
    std::int64_t contentLength_ = 0;
    std::int64_t totalContentRead_ = 0;
    std::int64_t contentReadThisRound_ = 0;
    int statusCode_ = 0;
    std::string reasonPhrase_;
    std::shared_ptr<const std::exception> exception_;
};

}  // namespace HVFramework::Network::HttpClient
