#include "framework/network/http_base.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/reset_hooks.hpp"
#include "framework/network/http_errors.hpp"
#include "framework/network/request_builder.hpp"
#include "framework/network/request_body_writer.hpp"
#include "framework/network/text_encoding.hpp"

namespace HVFramework::Network::HttpClient::Core {
namespace {

using Clock = std::chrono::steady_clock;

void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::mutex& RunningMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}
// Every request from its creation to its destruction, started or still waiting for a worker.
std::set<HttpBase*>& Running() {
    static std::set<HttpBase*>* running = new std::set<HttpBase*>();
    return *running;
}

// A request of one run must not reach its server, or report, in the next: a reset aborts them all (one
// not yet started then never sends), and the dispatch queue drops whatever they still report.
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Http.Requests", [] { HttpBase::AbortAll(); });

// The failure kept for the report: refusals and unsupported reads keep their kind, anything else
// becomes an HttpRequestException with the same text.
std::shared_ptr<const std::exception> Capture(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpRequestException& e) {
        return std::make_shared<HttpRequestException>(e);
    } catch (const NotImplementedError& e) {
        return std::make_shared<NotImplementedError>(e);
    } catch (const std::invalid_argument& e) {
        return std::make_shared<std::invalid_argument>(e);
    } catch (const std::exception& e) {
        return std::make_shared<HttpRequestException>(e.what());
    } catch (...) {
        return std::make_shared<HttpRequestException>("Unknown failure");
    }
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

struct HttpBase::Transfer {
    HttpBase* self = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::shared_ptr<HttpRequestInfo> request = std::make_shared<HttpRequestInfo>();
    std::optional<RequestBodyWriter> body;

    Clock::time_point start = Clock::now();
    Clock::time_point lastActivity = start;
    Clock::time_point uploadDoneAt = start;
    bool uploadStarted = false;
    bool uploadDone = false;

    int statusCode = 0;
    std::string reasonPhrase;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::shared_ptr<const HttpResponseInfo> response;
    std::int64_t contentLength = -1;
    ByteArray received;  // the whole body, or the block being filled when streaming
    std::int64_t totalRead = 0;
    bool stoppedAfterHeaders = false;
    std::exception_ptr callbackFailure;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    void AddHeader(const HeaderLine& line) {
        curl_slist* next = curl_slist_append(headerList, CurlHeaderLine(line).c_str());
        if (!next) throw std::bad_alloc();
        headerList = next;
        if (line.recorded) request->headers.emplace_back(line.name, line.value);
    }

    bool StreamingBytes() const {
        return !self->spec_.asText && self->spec_.completion == HttpCompletionOption::StreamResponseContent;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        std::size_t n = size * count;
        try {
            t.lastActivity = Clock::now();
            std::string_view line(data, n);
            if (line.rfind("HTTP/", 0) == 0) {
                t.responseHeaders.clear();
                t.reasonPhrase.clear();
                t.statusCode = 0;
                auto space = line.find(' ');
                if (space != std::string_view::npos) {
                    auto rest = line.substr(space + 1);
                    std::from_chars(rest.data(), rest.data() + rest.size(), t.statusCode);
                    auto reason = rest.find(' ');
                    if (reason != std::string_view::npos) t.reasonPhrase = Trim(rest.substr(reason + 1));
                }
            } else if (line == "\r\n" || line == "\n") {
                if (t.statusCode >= 200) {
                    auto info = std::make_shared<HttpResponseInfo>();
                    info->statusCode = t.statusCode;
                    info->reasonPhrase = t.reasonPhrase;
                    info->headers = t.responseHeaders;
                    if (const std::string* length = info->FindHeader("Content-Length")) {
                        std::int64_t value = -1;
                        auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), value);
                        t.contentLength = (error == std::errc() && end == length->data() + length->size()) ? value : -1;
                    }
                    t.response = std::move(info);
                    // Without a response callback the answer is awaited but its body is not read.
                    if (!t.self->textCallback_ && !t.self->bytesCallback_) {
                        t.stoppedAfterHeaders = true;
                        return 0;
                    }
                }
            } else {
                auto colon = line.find(':');
                if (colon != std::string_view::npos)
                    t.responseHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
            }
            return n;
        } catch (...) {
            t.callbackFailure = std::current_exception();
            return 0;
        }
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        std::size_t n = size * count;
        try {
            t.lastActivity = Clock::now();
            t.totalRead += static_cast<std::int64_t>(n);
            if (!t.StreamingBytes()) {
                t.received.insert(t.received.end(), data, data + n);
                return n;
            }
            auto blockSize = static_cast<std::size_t>(t.self->spec_.settings.downloadBlockSize);
            const char* p = data;
            std::size_t left = n;
            while (left > 0) {
                std::size_t take = std::min(left, blockSize - t.received.size());
                t.received.insert(t.received.end(), p, p + take);
                p += take;
                left -= take;
                if (t.received.size() == blockSize) {
                    ByteArray block;
                    block.swap(t.received);
                    t.received.reserve(blockSize);
                    // The running total of a block report counts the bytes up to the block's end.
                    std::int64_t pending = static_cast<std::int64_t>(left);
                    t.totalRead -= pending;
                    t.self->ReportBlock(t, std::move(block));
                    t.totalRead += pending;
                }
            }
            return n;
        } catch (...) {
            t.callbackFailure = std::current_exception();
            return 0;
        }
    }

    static size_t OnReadBody(char* out, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        try {
            t.uploadStarted = true;
            t.lastActivity = Clock::now();
            std::size_t n = t.body->Read(out, size * count, [&t](const UploadStatusMessage& m) { t.self->ReportUpload(m); });
            if (t.body->Done() && !t.uploadDone) {
                t.uploadDone = true;
                t.uploadDoneAt = Clock::now();
            }
            return n;
        } catch (...) {
            t.callbackFailure = std::current_exception();
            return CURL_READFUNC_ABORT;
        }
    }

    // When the request gives up waiting; nullopt: no limit now.
    std::optional<Clock::time_point> Deadline(std::string& why) const {
        const RequestSettings& s = self->spec_.settings;
        auto after = [](Clock::time_point from, int ms) -> std::optional<Clock::time_point> {
            if (ms < 0) return std::nullopt;
            return from + std::chrono::milliseconds(ms);
        };
        bool writing = body && uploadStarted && !uploadDone;
        if (response || writing) {
            why = "The operation has timed out: no data moved for " + std::to_string(s.readWriteTimeoutMs) + " ms";
            return after(lastActivity, s.readWriteTimeoutMs);
        }
        why = "The operation has timed out: no response within " + std::to_string(s.timeoutMs) + " ms";
        return after(uploadDone ? uploadDoneAt : start, s.timeoutMs);
    }
};

HttpBase::HttpBase(RequestSpec spec, DispatchQueue& dispatcher)
    : spec_(std::move(spec)), dispatcher_(dispatcher), run_(dispatcher.CurrentRun()) {
    if (spec_.textCallback) textCallback_ = std::make_shared<const StringResponseCallback>(std::move(spec_.textCallback));
    if (spec_.bytesCallback)
        bytesCallback_ = std::make_shared<const ByteArrayResponseCallback>(std::move(spec_.bytesCallback));
    if (spec_.uploadCallback)
        uploadCallback_ = std::make_shared<const UploadStatusCallback>(std::move(spec_.uploadCallback));
    spec_.textCallback = nullptr;
    spec_.bytesCallback = nullptr;
    spec_.uploadCallback = nullptr;
    std::lock_guard lock(RunningMutex());
    Running().insert(this);
}

HttpBase::~HttpBase() {
    std::lock_guard lock(RunningMutex());
    Running().erase(this);
}

void HttpBase::Abort() {
    aborted_.store(true);
    std::lock_guard lock(wakeMutex_);
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpBase::AbortAll() {
    std::lock_guard lock(RunningMutex());
    for (HttpBase* request : Running()) request->Abort();
}

void HttpBase::Run() noexcept {
    try {
        Transfer transfer;
        transfer.self = this;
        bool built = false;
        try {
            EnsureCurl();
            const RequestSettings& s = spec_.settings;
            transfer.request->method = std::string(MethodName(spec_.action));
            transfer.request->uri = spec_.uri;

            ValidateRequest(spec_);
            for (auto& line : BuildRequestHeaders(s, spec_.hasBody)) transfer.AddHeader(line);

            CURL* easy = curl_easy_init();
            if (!easy) throw HttpRequestException("The HTTP stack could not create a request");
            transfer.easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, spec_.uri.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            // Servers are always checked against the system's certificate authorities, names included.
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(easy, CURLOPT_PROXY, s.proxy ? s.proxy->c_str() : "");
            if (s.timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.timeoutMs));
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
            built = true;
        } catch (...) {
            ReportBuildFailure(Capture(std::current_exception()));
        }
        if (built) Perform(transfer);
    } catch (...) {
        // Reporting itself failed (out of memory): nothing more can be handed back.
    }
}

void HttpBase::Perform(Transfer& t) {
    try {
        CURL* easy = t.easy;
        switch (spec_.action) {
            case HttpAction::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
            case HttpAction::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
            default: break;
        }
        if (spec_.hasBody) {
            t.body.emplace(spec_.content, spec_.settings.uploadBlockSize);
            std::string type = spec_.content->GetContentType();
            CheckHeaderText("Content-Type", type);
            t.AddHeader({"Content-Type", type, true, true});
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body->ContentLength()));
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Transfer::OnReadBody);
            curl_easy_setopt(easy, CURLOPT_READDATA, &t);
            if (spec_.action != HttpAction::Post)
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, std::string(MethodName(spec_.action)).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
    } catch (...) {
        ReportFailure(t, Capture(std::current_exception()));
        return;
    }

    CURLM* multi = curl_multi_init();
    if (!multi) {
        ReportFailure(t, std::make_shared<HttpRequestException>("The HTTP stack could not start the request"));
        return;
    }
    {
        std::lock_guard lock(wakeMutex_);
        multi_ = multi;
    }
    curl_multi_add_handle(multi, t.easy);

    std::shared_ptr<const std::exception> failure;
    if (aborted_.load()) failure = std::make_shared<HttpRequestException>("The request was aborted");
    while (!failure) {
        int running = 0;
        CURLMcode code = curl_multi_perform(multi, &running);
        if (code != CURLM_OK) {
            failure = std::make_shared<HttpRequestException>(curl_multi_strerror(code));
            break;
        }
        if (!running) break;
        if (aborted_.load()) {
            failure = std::make_shared<HttpRequestException>("The request was aborted");
            break;
        }
        std::string why;
        auto deadline = t.Deadline(why);
        auto now = Clock::now();
        int waitMs = 1000;
        if (deadline) {
            if (now >= *deadline) {
                failure = std::make_shared<HttpRequestException>(why);
                break;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - now).count() + 1;
            waitMs = static_cast<int>(std::min<long long>(left, waitMs));
        }
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }

    CURLcode result = CURLE_OK;
    if (!failure) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == t.easy) result = message->data.result;
    }
    {
        std::lock_guard lock(wakeMutex_);
        multi_ = nullptr;
    }
    curl_multi_remove_handle(multi, t.easy);
    curl_multi_cleanup(multi);

    if (!failure && t.stoppedAfterHeaders) {
        EnqueueFinal(nullptr);
        return;
    }
    if (!failure && result != CURLE_OK) {
        if (t.callbackFailure) failure = Capture(t.callbackFailure);
        else failure = std::make_shared<HttpRequestException>(t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result));
    }
    if (!failure && !t.response) failure = std::make_shared<HttpRequestException>("The server sent no response");
    if (failure) ReportFailure(t, std::move(failure));
    else ReportResult(t);
}

void HttpBase::ReportUpload(const UploadStatusMessage& message) {
    if (!uploadCallback_) return;
    dispatcher_.Enqueue(run_, [callback = uploadCallback_, message] { (*callback)(message); });
}

void HttpBase::ReportBlock(Transfer& t, ByteArray block) {
    if (!bytesCallback_) return;
    auto message = std::make_shared<HttpResponseMessage<ByteArray>>();
    message->SetOriginalRequest(t.request);
    message->SetOriginalResponse(t.response);
    message->SetContentLength(t.contentLength);
    message->SetContentReadThisRound(static_cast<std::int64_t>(block.size()));
    message->SetTotalContentRead(t.totalRead);
    message->SetStatusCode(t.statusCode);
    message->SetReasonPhrase(t.reasonPhrase);
    message->SetData(std::move(block));
    dispatcher_.Enqueue(run_, [callback = bytesCallback_, message] { (*callback)(*message); });
}

template <typename T>
static void Fill(HttpResponseMessage<T>& message, const std::shared_ptr<HttpRequestInfo>& request,
                 const std::shared_ptr<const HttpResponseInfo>& response) {
    message.SetOriginalRequest(request);
    message.SetOriginalResponse(response);
    if (response) {
        message.SetStatusCode(response->statusCode);
        message.SetReasonPhrase(response->reasonPhrase);
    }
}

void HttpBase::ReportBuildFailure(std::shared_ptr<const std::exception> failure) {
    std::function<void()> report;
    if (textCallback_) {
        HttpResponseMessage<std::string> message;
        message.SetException(std::move(failure));
        report = [callback = textCallback_, message] { (*callback)(message); };
    } else if (bytesCallback_) {
        HttpResponseMessage<ByteArray> message;
        message.SetException(std::move(failure));
        report = [callback = bytesCallback_, message] { (*callback)(message); };
    }
    EnqueueFinal(std::move(report));
}

void HttpBase::ReportFailure(Transfer& t, std::shared_ptr<const std::exception> failure) {
    ErrorStatus status;
    if (t.response) status = {t.response->statusCode, t.response->reasonPhrase};
    else status = ErrorStatusFromMessage(failure->what());
    std::function<void()> report;
    auto fill = [&](auto& message) {
        Fill(message, t.request, t.response);
        message.SetStatusCode(status.statusCode);
        message.SetReasonPhrase(status.reasonPhrase);
        message.SetContentLength(t.response ? t.contentLength : 0);
        message.SetException(failure);
    };
    if (textCallback_) {
        HttpResponseMessage<std::string> message;
        fill(message);
        report = [callback = textCallback_, message] { (*callback)(message); };
    } else if (bytesCallback_) {
        HttpResponseMessage<ByteArray> message;
        fill(message);
        report = [callback = bytesCallback_, message] { (*callback)(message); };
    }
    EnqueueFinal(std::move(report));
}

void HttpBase::ReportResult(Transfer& t) {
    std::function<void()> report;
    if (spec_.asText) {
        if (textCallback_) {
            auto message = std::make_shared<HttpResponseMessage<std::string>>();
            Fill(*message, t.request, t.response);
            message->SetData(DecodeResponseText(t.received.data(), t.received.size()));
            // A text report gives the announced length in all three counts.
            message->SetContentLength(t.contentLength);
            message->SetContentReadThisRound(t.contentLength);
            message->SetTotalContentRead(t.contentLength);
            report = [callback = textCallback_, message] { (*callback)(*message); };
        }
    } else if (bytesCallback_) {
        auto message = std::make_shared<HttpResponseMessage<ByteArray>>();
        Fill(*message, t.request, t.response);
        message->SetContentLength(t.contentLength);
        message->SetContentReadThisRound(static_cast<std::int64_t>(t.received.size()));
        message->SetTotalContentRead(t.totalRead);
        message->SetData(std::move(t.received));
        report = [callback = bytesCallback_, message] { (*callback)(*message); };
    }
    EnqueueFinal(std::move(report));
}

void HttpBase::EnqueueFinal(std::function<void()> report) {
    auto text = std::move(textCallback_);
    auto bytes = std::move(bytesCallback_);
    auto upload = std::move(uploadCallback_);
    if (!report && !text && !bytes && !upload) return;
    dispatcher_.Enqueue(run_, [report = std::move(report), text = std::move(text), bytes = std::move(bytes),
                         upload = std::move(upload)] {
        if (report) report();
    });
}

}  // namespace HVFramework::Network::HttpClient::Core
