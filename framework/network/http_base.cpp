/*
 * Runs one HTTP request on libcurl and turns its progress into queued reports. Begin builds a
 * Transfer and its handle; while data moves, libcurl calls OnHeader, OnBody and OnReadBody, which
 * keep the response state in the Transfer and queue block and upload reports; Complete or Fail
 * then chooses the last report. Final reports pass through EnqueueFinal, which lets one through
 * and gives up the callbacks. Abort only sets an atomic flag and notifies the transport; the
 * remaining request state has no lock and belongs to the network thread.
 */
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
#include "framework/network/address_normalizer.hpp"
#include "framework/network/http_errors.hpp"
#include "framework/network/transport.hpp"
#include "framework/network/request_builder.hpp"
#include "framework/network/request_body_writer.hpp"
#include "framework/network/text_encoding.hpp"

namespace HVFramework::Network::HttpClient::Core {
namespace {

using Clock = HttpBase::Clock;

std::mutex& RunningMutex() {
    // Allocated and never freed, like the set below, so that a request destroyed during static
    // destruction still finds both usable.
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}
// Every request from its creation to its destruction, started or still waiting for a connection.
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
    // Rethrowing is how the type behind an exception_ptr is reached. Handlers are tried in order,
    // so std::exception has to stay below the specific types. Each copy has the type named in its
    // handler: a class derived from std::invalid_argument is kept as a plain
    // std::invalid_argument.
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

// Returns a copy, because the view points into libcurl's buffer, which is gone after the callback.
// " text/html\r\n" becomes "text/html"; a blank text becomes empty.
std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

// The libcurl side of one request. The handle and its callbacks hold plain pointers to this
// object, so it must stay at one address for the whole transfer; the unique_ptr in HttpBase sees
// to that.
struct HttpBase::Transfer {
    HttpBase* self = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // libcurl writes here directly. A zero first byte means it left no message, and Complete then
    // falls back to curl_easy_strerror.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Shared with the messages, which may still be read after the Transfer is gone.
    std::shared_ptr<HttpRequestInfo> request = std::make_shared<HttpRequestInfo>();
    std::optional<RequestBodyWriter> body;
    bool* phaseChanged = nullptr;  // the transport's: a limit may have moved earlier

    Clock::time_point start;
    Clock::time_point lastActivity;
    Clock::time_point uploadDoneAt;
    bool uploadStarted = false;
    bool uploadDone = false;

    int statusCode = 0;
    std::string reasonPhrase;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::shared_ptr<const HttpResponseInfo> response;
    // -1 stands for a length that was not announced or could not be read as a number.
    std::int64_t contentLength = -1;
    ByteArray received;  // the whole body, or the block being filled when streaming
    std::int64_t totalRead = 0;
    // Marks a stop made on purpose, so that Complete doesn't take libcurl's resulting error for a
    // failure.
    bool stoppedAfterHeaders = false;
    // Exceptions must not pass through libcurl's C code. The callbacks park them here, stop the
    // transfer, and Complete reports them.
    std::exception_ptr callbackFailure;

    ~Transfer() {
        // The handle goes first, since it may still refer to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    // Needed wherever the next limit can be the shorter one: with 100 s to wait for a response and
    // 5 s between reads, the arrival of the headers pulls the deadline forward.
    void PhaseChanged() {
        if (phaseChanged) *phaseChanged = true;
    }

    void AddHeader(const HeaderLine& line) {
        curl_slist* next = curl_slist_append(headerList, CurlHeaderLine(line).c_str());
        // On failure curl_slist_append returns null and leaves the old list intact. headerList is
        // therefore replaced only after this test, and the destructor can still free what was
        // there.
        if (!next) throw std::bad_alloc();
        headerList = next;
        // Lines not marked as recorded are sent but don't show up in the request information given
        // to callbacks.
        if (line.recorded) request->headers.emplace_back(line.name, line.value);
    }

    // Text is gathered whole even if the completion option asks for streaming.
    bool StreamingBytes() const {
        return !self->spec_.asText && self->spec_.completion == HttpCompletionOption::StreamResponseContent;
    }

    // libcurl calls this once per complete header line, including the status line and the blank
    // line that ends the block. Any return value other than n ends the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        std::size_t n = size * count;
        try {
            t.lastActivity = Clock::now();
            std::string_view line(data, n);
            if (line.rfind("HTTP/", 0) == 0) {
                // A new status line starts a new header block, so what an interim answer such as
                // 100 Continue left behind is dropped.
                t.responseHeaders.clear();
                t.reasonPhrase.clear();
                t.statusCode = 0;
                auto space = line.find(' ');
                if (space != std::string_view::npos) {
                    // For "HTTP/1.1 404 Not Found\r\n" rest is "404 Not Found\r\n": from_chars
                    // stops at the space with 404, and the text after that space is trimmed to
                    // "Not Found". Without a second space the reason stays empty.
                    auto rest = line.substr(space + 1);
                    std::from_chars(rest.data(), rest.data() + rest.size(), t.statusCode);
                    auto reason = rest.find(' ');
                    if (reason != std::string_view::npos) t.reasonPhrase = Trim(rest.substr(reason + 1));
                }
            } else if (line == "\r\n" || line == "\n") {
                // A 1xx block isn't the answer. Leaving response null keeps the wait for the real
                // one under the response limit.
                if (t.statusCode >= 200) {
                    auto info = std::make_shared<HttpResponseInfo>();
                    info->statusCode = t.statusCode;
                    info->reasonPhrase = t.reasonPhrase;
                    info->headers = t.responseHeaders;
                    if (const std::string* length = info->FindHeader("Content-Length")) {
                        std::int64_t value = -1;
                        auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), value);
                        // The number counts only if it fills the whole value: "512" gives 512,
                        // "512 bytes" gives -1.
                        t.contentLength = (error == std::errc() && end == length->data() + length->size()) ? value : -1;
                    }
                    // Deadline now switches to the read-write limit, and the information is no
                    // longer changed, as queued messages share it.
                    t.response = std::move(info);
                    t.PhaseChanged();
                    // Without a response callback the answer is awaited but its body is not read.
                    if (!t.self->textCallback_ && !t.self->bytesCallback_) {
                        t.stoppedAfterHeaders = true;
                        // Zero is not the length of the line, so libcurl ends the transfer here
                        // with an error.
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

    // Pieces arrive in sizes chosen by libcurl and the network, unrelated to the block size. As in
    // OnHeader, a return value other than n stops the transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        std::size_t n = size * count;
        try {
            t.lastActivity = Clock::now();
            t.totalRead += static_cast<std::int64_t>(n);
            if (!t.StreamingBytes()) {
                // ReportResult hands this over in one go at the end.
                t.received.insert(t.received.end(), data, data + n);
                return n;
            }
            auto blockSize = static_cast<std::size_t>(t.self->spec_.settings.downloadBlockSize);
            const char* p = data;
            std::size_t left = n;
            // With blocks of 4, 3 bytes already held and 6 arriving, totalRead is first 9. One
            // byte completes a block, reported with total 9 - 5 = 4; four more complete the next,
            // with total 9 - 1 = 8; the last byte waits in received.
            while (left > 0) {
                std::size_t take = std::min(left, blockSize - t.received.size());
                t.received.insert(t.received.end(), p, p + take);
                p += take;
                left -= take;
                if (t.received.size() == blockSize) {
                    ByteArray block;
                    // The swap passes the bytes on without a copy and leaves received empty, so
                    // the next round again has room for a full block.
                    block.swap(t.received);
                    t.received.reserve(blockSize);
                    // The running total of a block report counts the bytes up to the block's end.
                    std::int64_t pending = static_cast<std::int64_t>(left);
                    t.totalRead -= pending;
                    t.self->ReportBlock(std::move(block));
                    t.totalRead += pending;
                }
            }
            // The unfilled rest goes out at once, so reports may be shorter than a block. Since
            // received is then empty after each call, the final report carries no bytes.
            if (t.self->spec_.settings.reportEachRead && !t.received.empty()) {
                ByteArray piece;
                piece.swap(t.received);
                t.self->ReportBlock(std::move(piece));
            }
            return n;
        } catch (...) {
            t.callbackFailure = std::current_exception();
            return 0;
        }
    }

    // libcurl pulls the request body through this. The first call opens the writing phase, in
    // which the read-write limit applies; the call that takes the last bytes closes it, and the
    // wait for the response starts from that moment.
    static size_t OnReadBody(char* out, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        try {
            if (!t.uploadStarted) {
                t.uploadStarted = true;
                t.PhaseChanged();
            }
            t.lastActivity = Clock::now();
            std::size_t n = t.body->Read(out, size * count, [&t](const UploadStatusMessage& m) { t.self->ReportUpload(m); });
            // The uploadDone test keeps uploadDoneAt at the first completion; a further call must
            // not restart the wait.
            if (t.body->Done() && !t.uploadDone) {
                t.uploadDone = true;
                t.uploadDoneAt = Clock::now();
                t.PhaseChanged();
            }
            return n;
        } catch (...) {
            t.callbackFailure = std::current_exception();
            // Returning 0 would mean the end of the body to libcurl, so a failure needs this
            // separate value.
            return CURL_READFUNC_ABORT;
        }
    }

    // Timeout covers the wait for the request stream (from the caller's start, however long the request
    // waited for a connection) and the wait for the response once the body is written; ReadWriteTimeout
    // every pause while the body is written or the response read.
    std::optional<Clock::time_point> Deadline(std::string* why) const {
        const RequestSettings& s = self->spec_.settings;
        // A negative setting means no limit; zero expires at once.
        auto after = [](Clock::time_point from, int ms) -> std::optional<Clock::time_point> {
            if (ms < 0) return std::nullopt;
            return from + std::chrono::milliseconds(ms);
        };
        bool writing = body && uploadStarted && !uploadDone;
        // A response that arrives before the body is fully written also counts as moving data, so
        // response is enough by itself.
        if (response || writing) {
            if (why) *why = "The operation has timed out: no data moved for " + std::to_string(s.readWriteTimeoutMs) + " ms";
            return after(lastActivity, s.readWriteTimeoutMs);
        }
        if (why) *why = "The operation has timed out: no response within " + std::to_string(s.timeoutMs) + " ms";
        // With a limit of 5 s and a body finished 8 s after the start, the request expires at 13
        // s. Before any upload the same limit runs from the start, so it would expire at 5 s.
        return after(uploadDone ? uploadDoneAt : start, s.timeoutMs);
    }
};

// The dispatcher's run is taken at construction and stamped on every report. The callbacks move
// into shared pointers, so each queued report can hold the same callable without copying it.
HttpBase::HttpBase(RequestSpec spec, DispatchQueue& dispatcher)
    : spec_(std::move(spec)), dispatcher_(dispatcher), run_(dispatcher.CurrentRun()) {
    if (spec_.textCallback) textCallback_ = std::make_shared<const StringResponseCallback>(std::move(spec_.textCallback));
    if (spec_.bytesCallback)
        bytesCallback_ = std::make_shared<const ByteArrayResponseCallback>(std::move(spec_.bytesCallback));
    if (spec_.uploadCallback)
        uploadCallback_ = std::make_shared<const UploadStatusCallback>(std::move(spec_.uploadCallback));
    // A moved-from std::function has an unspecified state, so the fields are emptied explicitly.
    spec_.textCallback = nullptr;
    spec_.bytesCallback = nullptr;
    spec_.uploadCallback = nullptr;
    // Registration comes last: if something above throws, no destructor would run to take the
    // pointer off the set again.
    std::lock_guard lock(RunningMutex());
    Running().insert(this);
}

HttpBase::~HttpBase() {
    // AbortAll holds this mutex while it uses the pointers, so a request can't disappear halfway
    // through its loop.
    std::lock_guard lock(RunningMutex());
    Running().erase(this);
}

void HttpBase::Abort() {
    // Only the first call notifies the transport; repeated calls do nothing.
    if (aborted_.exchange(true)) return;
    Transport::NoticeAbort();
}

void HttpBase::AbortAll() {
    std::lock_guard lock(RunningMutex());
    // The mutex is held and isn't recursive, so Abort must not create or destroy a request on this
    // thread.
    for (HttpBase* request : Running()) request->Abort();
}

// Failures are reported in two ways. One in the address, the general headers or the basic options
// goes to ReportBuildFailure, whose message has just the exception; one while the method and body
// are set up goes to ReportFailure, which adds the request and a status.
void* HttpBase::Begin(void* share, bool* phaseChanged, void* spare) {
    try {
        transfer_ = std::make_unique<Transfer>();
        Transfer& t = *transfer_;
        t.self = this;
        // Stored right away so that the Transfer frees the handle on the paths that fail below.
        t.easy = static_cast<CURL*>(spare);
        t.phaseChanged = phaseChanged;
        // All three clocks begin when the caller started the request, so time spent waiting for a
        // connection counts.
        t.start = t.lastActivity = t.uploadDoneAt = spec_.started;
        if (aborted_.load()) {
            Fail(false);
            return nullptr;
        }
        try {
            const RequestSettings& s = spec_.settings;
            t.request->method = std::string(MethodName(spec_.action));
            std::string uri = ValidateRequest(spec_);
            t.request->uri = uri;
            // Requests through one proxy share a key whatever server they address, because their
            // connections lead to the proxy.
            connectionKey_ = s.proxy ? "proxy " + *s.proxy : ConnectionKeyOf(uri);
            for (auto& line : BuildRequestHeaders(s, spec_.hasBody)) t.AddHeader(line);

            if (!t.easy) t.easy = curl_easy_init();
            CURL* easy = t.easy;
            if (!easy) throw HttpRequestException("The HTTP stack could not create a request");
            curl_easy_setopt(easy, CURLOPT_URL, uri.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
            // Keeps libcurl from using signals, which affect the whole process and don't suit a
            // program with several threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            // Connections, DNS answers and TLS sessions are the transport's, shared by every request.
            curl_easy_setopt(easy, CURLOPT_SHARE, static_cast<CURLSH*>(share));
            // Without keep-alive the request says "Connection: close" on a connection of its own, so it
            // never closes one that kept-alive requests would have reused.
            if (!s.keepAlive) {
                curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
                curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
            }
            // Servers are always checked against the system's certificate authorities, names included.
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(easy, CURLOPT_PROXY, s.proxy ? s.proxy->c_str() : "");
            // libcurl copies string options such as the URL, but keeps only the pointer for this
            // buffer, the callback data and the header list. Those must live in the Transfer, not
            // in locals.
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        } catch (...) {
            ReportBuildFailure(Capture(std::current_exception()));
            return nullptr;
        }
        try {
            CURL* easy = t.easy;
            switch (spec_.action) {
                case HttpAction::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
                case HttpAction::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
                default: break;
            }
            if (spec_.hasBody) {
                // Emplaced before the options below, which take the length from it and let
                // OnReadBody read from it.
                t.body.emplace(spec_.content, spec_.settings.uploadBlockSize);
                std::string type = spec_.content->GetContentType();
                // The type comes from the caller's content object, so it is checked before it
                // becomes a header line.
                CheckHeaderText("Content-Type", type);
                t.AddHeader({"Content-Type", type, true, true});
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body->ContentLength()));
                curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Transfer::OnReadBody);
                curl_easy_setopt(easy, CURLOPT_READDATA, &t);
                // PUT and PATCH run as a POST transfer with another method name, so one upload
                // path serves all three.
                if (spec_.action != HttpAction::Post)
                    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, std::string(MethodName(spec_.action)).c_str());
            }
            // Set after Content-Type has been appended, when the list is complete.
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
        } catch (...) {
            ReportFailure(Capture(std::current_exception()));
            return nullptr;
        }
        return t.easy;
    } catch (...) {
        // Reporting itself failed (out of memory): nothing more can be handed back.
        finished_ = true;
        // The owner still has to let go of the request, so its end is signalled even without a
        // report.
        if (onFinished_) onFinished_();
        return nullptr;
    }
}

// Clearing the field keeps the Transfer's destructor from freeing the handle. The handle still has
// pointers into the Transfer, so its new owner must reset it before using it again.
void* HttpBase::DetachHandle() {
    if (!transfer_) return nullptr;
    void* easy = transfer_->easy;
    transfer_->easy = nullptr;
    return easy;
}

std::optional<HttpBase::Clock::time_point> HttpBase::Deadline() const {
    if (!transfer_) return std::nullopt;
    // Null skips composing the timeout text, which only Fail needs.
    return transfer_->Deadline(nullptr);
}

void HttpBase::Fail(bool timedOut) {
    try {
        // A request that never reached Begin gets a Transfer here, because ReportFailure needs one
        // for the method and address.
        if (!transfer_) {
            transfer_ = std::make_unique<Transfer>();
            transfer_->self = this;
            transfer_->request->method = std::string(MethodName(spec_.action));
            transfer_->request->uri = spec_.uri;
        }
        std::string why = "The request was aborted";
        // Asking the same function that set the limit makes the text name the limit that was in
        // force.
        if (timedOut && transfer_) transfer_->Deadline(&why);
        ReportFailure(std::make_shared<HttpRequestException>(why));
    } catch (...) {
    }
}

void HttpBase::Complete(int curlResult) {
    try {
        Transfer& t = *transfer_;
        auto result = static_cast<CURLcode>(curlResult);
        // Tested before the result, which is an error here by design. There is no response
        // callback, so nothing is reported and the remaining callbacks are just released.
        if (t.stoppedAfterHeaders) {
            EnqueueFinal(nullptr);
            return;
        }
        std::shared_ptr<const std::exception> failure;
        if (result != CURLE_OK) {
            // The parked exception is the real cause; libcurl itself would only say that a
            // callback refused the data.
            if (t.callbackFailure) failure = Capture(t.callbackFailure);
            else failure = std::make_shared<HttpRequestException>(t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result));
        }
        if (!failure && !t.response) failure = std::make_shared<HttpRequestException>("The server sent no response");
        if (failure) ReportFailure(std::move(failure));
        else ReportResult();
    } catch (...) {
    }
}

void HttpBase::ReportUpload(const UploadStatusMessage& message) {
    if (!uploadCallback_) return;
    // The lambda owns its share of the callback and a copy of the message, so it can run after the
    // request is gone.
    dispatcher_.Enqueue(run_, [callback = uploadCallback_, message] { (*callback)(message); });
}

void HttpBase::ReportBlock(ByteArray block) {
    if (!bytesCallback_) return;
    Transfer& t = *transfer_;
    // Held by pointer because std::function may copy its lambda, and the block's bytes should not
    // be copied with it.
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

// Common to success and failure. Without a response the status fields are left alone, and
// ReportFailure sets them afterwards.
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

void HttpBase::ReportFailure(std::shared_ptr<const std::exception> failure) {
    Transfer& t = *transfer_;
    ErrorStatus status;
    // Once headers have arrived the server's own status is kept, even if the body failed later.
    // Otherwise the status is derived from the failure's text.
    if (t.response) status = {t.response->statusCode, t.response->reasonPhrase};
    else status = ErrorStatusFromMessage(failure->what());
    std::function<void()> report;
    auto fill = [&](auto& message) {
        Fill(message, t.request, t.response);
        message.SetStatusCode(status.statusCode);
        message.SetReasonPhrase(status.reasonPhrase);
        // Without a response the length is 0, not the -1 that stands for an unannounced one.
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

void HttpBase::ReportResult() {
    Transfer& t = *transfer_;
    std::function<void()> report;
    if (spec_.asText) {
        if (textCallback_) {
            auto message = std::make_shared<HttpResponseMessage<std::string>>();
            Fill(*message, t.request, t.response);
            // Decoded from the complete body, so a character whose bytes came in two network reads
            // stays whole.
            message->SetData(DecodeResponseText(t.received.data(), t.received.size()));
            // A text report gives the announced length in all three counts.
            message->SetContentLength(t.contentLength);
            // If no length was announced, all three are -1 although text was received.
            message->SetContentReadThisRound(t.contentLength);
            message->SetTotalContentRead(t.contentLength);
            report = [callback = textCallback_, message] { (*callback)(*message); };
        }
    } else if (bytesCallback_) {
        auto message = std::make_shared<HttpResponseMessage<ByteArray>>();
        Fill(*message, t.request, t.response);
        message->SetContentLength(t.contentLength);
        // Taken before the data is moved out below. When streaming, this is the remainder: a body
        // of 10 with blocks of 4 gives reports of 4 and 4, then this one with 2 and a total of 10.
        message->SetContentReadThisRound(static_cast<std::int64_t>(t.received.size()));
        message->SetTotalContentRead(t.totalRead);
        message->SetData(std::move(t.received));
        report = [callback = bytesCallback_, message] { (*callback)(*message); };
    }
    EnqueueFinal(std::move(report));
}

void HttpBase::EnqueueFinal(std::function<void()> report) {
    // The first ending wins; a later one is ignored, so a request can't give two final reports.
    if (finished_) return;
    finished_ = true;
    auto text = std::move(textCallback_);
    auto bytes = std::move(bytesCallback_);
    auto upload = std::move(uploadCallback_);
    // Queued even without a report if a callback is left, so that the queue, not this thread, lets
    // go of it.
    if (report || text || bytes || upload) {
        dispatcher_.Enqueue(run_, [report = std::move(report), text = std::move(text), bytes = std::move(bytes),
                                   upload = std::move(upload)] {
            if (report) report();
        });
    }
    if (onFinished_) {
        // Moved to a local so the callable outlives its own call even if it drops a reference to
        // the request. No member is touched afterwards.
        auto onFinished = std::move(onFinished_);
        onFinished();
    }
}

}  // namespace HVFramework::Network::HttpClient::Core
