#include "framework/network/transport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace HVFramework::Network::HttpClient::Core {
namespace {

using Clock = HttpBase::Clock;

std::atomic<Transport*>& Live() {
    static std::atomic<Transport*> live{nullptr};
    return live;
}

void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The longest wait of the loop without any limit due: it wakes for submissions and aborts anyway.
constexpr int kIdleWaitMs = 1000;

}  // namespace

Transport& Transport::Process() {
    static Transport transport;
    return transport;
}

Transport::Transport() {
    EnsureCurl();
    CURLM* multi = curl_multi_init();
    CURLSH* share = curl_share_init();
    if (!multi || !share) std::terminate();  // the HTTP stack cannot start: nothing would ever report
    // Only the network thread touches the handles, so the share needs no locks.
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    // Idle connections kept for reuse; libcurl's default follows the number of requests in flight, so
    // a burst's connections would be closed as it drains and opened again by the next one.
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kMaxIdleConnections);
    // HTTP/1.1 only: one request per connection at a time, never pipelined.
    curl_multi_setopt(multi, CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
    multi_ = multi;
    share_ = share;
    Live().store(this);
    thread_ = std::thread([this] { Loop(); });
}

Transport::~Transport() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    HttpBase::AbortAll();
    Wake();
    if (thread_.joinable()) thread_.join();
    Live().store(nullptr);
    for (void* easy : spareHandles_) curl_easy_cleanup(static_cast<CURL*>(easy));
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_share_cleanup(static_cast<CURLSH*>(share_));
}

bool Transport::Submit(std::shared_ptr<HttpBase> request) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            incoming_.push_back(std::move(request));
            submitted_.store(true, std::memory_order_release);
            request = nullptr;
        }
    }
    if (request) {
        request->Fail(false);
        return false;
    }
    Wake();
    return true;
}

void Transport::NoticeAbort() {
    if (Transport* live = Live().load()) {
        live->abortNoticed_.store(true);
        live->Wake();
    }
}

void Transport::Wake() { curl_multi_wakeup(static_cast<CURLM*>(multi_)); }

void Transport::Loop() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::shared_ptr<HttpBase>> incoming;
    for (;;) {
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            incoming.swap(incoming_);
            submitted_.store(false, std::memory_order_relaxed);
            stopping = stopping_;
        }
        Admit(incoming);
        int running = 0;
        curl_multi_perform(multi, &running);
        bool finished = CollectFinished();
        int waitMs = CheckLimits();
        if (stopping && active_.empty() && waiting_ == 0) {
            std::lock_guard lock(mutex_);
            if (incoming_.empty()) break;
            continue;
        }
        // A caller often starts its next request as soon as the last one reported: when that left the
        // transport idle, a short watch for it spares the next request the thread's wake-up from sleep.
        if (finished && active_.empty() && waiting_ == 0 && SubmittedSoon()) continue;
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }
}

void Transport::NoteDeadline(const HttpBase& request) {
    auto deadline = request.Deadline();
    if (deadline && (!anyDeadline_ || *deadline < nextDeadline_)) {
        nextDeadline_ = *deadline;
        anyDeadline_ = true;
    }
}

void Transport::Admit(std::vector<std::shared_ptr<HttpBase>>& incoming) {
    for (auto& request : incoming) {
        void* spare = nullptr;
        if (!spareHandles_.empty()) {
            spare = spareHandles_.back();
            spareHandles_.pop_back();
        }
        void* easy = request->Begin(share_, &phaseChanged_, spare);
        if (!easy) continue;
        NoteDeadline(*request);
        Host& host = hosts_[request->ConnectionKey()];
        if (host.running < static_cast<std::size_t>(kMaxConnectionsPerHost)) {
            if (Run(easy, std::move(request))) ++host.running;
        } else {
            host.waiting.emplace_back(easy, std::move(request));
            ++waiting_;
        }
    }
    incoming.clear();
}

bool Transport::Run(void* handle, std::shared_ptr<HttpBase> request) {
    auto* easy = static_cast<CURL*>(handle);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        request->Fail(false);
        return false;
    }
    active_.emplace(easy, std::move(request));
    return true;
}

void Transport::Release(const std::string& key) {
    auto found = hosts_.find(key);
    if (found == hosts_.end()) return;
    Host& host = found->second;
    if (host.running > 0) --host.running;
    auto now = Clock::now();
    while (host.running < static_cast<std::size_t>(kMaxConnectionsPerHost) && !host.waiting.empty()) {
        auto [easy, request] = std::move(host.waiting.front());
        host.waiting.pop_front();
        --waiting_;
        auto deadline = request->Deadline();
        if (request->Aborted() || (deadline && now >= *deadline)) {
            request->Fail(!request->Aborted());
            continue;
        }
        if (Run(easy, std::move(request))) ++host.running;
    }
    if (host.running == 0 && host.waiting.empty()) hosts_.erase(found);
}

void Transport::Recycle(HttpBase& request) {
    constexpr std::size_t kSpareHandles = 16;
    auto* easy = static_cast<CURL*>(request.DetachHandle());
    if (!easy) return;
    if (spareHandles_.size() >= kSpareHandles) {
        curl_easy_cleanup(easy);
        return;
    }
    curl_easy_reset(easy);
    spareHandles_.push_back(easy);
}

void Transport::Remove(void* easy) { curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy)); }

bool Transport::SubmittedSoon() {
    auto until = Clock::now() + std::chrono::microseconds(kWatchAfterEndMicros);
    do {
        if (submitted_.load(std::memory_order_acquire)) return true;
        std::this_thread::yield();
    } while (Clock::now() < until);
    return false;
}

bool Transport::CollectFinished() {
    bool any = false;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = active_.find(message->easy_handle);
        if (it == active_.end()) continue;
        CURLcode result = message->data.result;
        auto request = std::move(it->second);
        active_.erase(it);
        Remove(message->easy_handle);
        request->Complete(static_cast<int>(result));
        Recycle(*request);
        Release(request->ConnectionKey());
        any = true;
    }
    return any;
}

int Transport::CheckLimits() {
    auto now = Clock::now();
    bool aborts = abortNoticed_.exchange(false);
    bool due = anyDeadline_ && now >= nextDeadline_;
    // A limit only moves later while its request stays in one phase (and a waiting request stays in its
    // first), so the nearest one found by the last scan holds until it is due, a request changes phase,
    // or one is aborted; a new request only brings its own.
    if (aborts || due || phaseChanged_) {
        bool all = aborts || due;
        phaseChanged_ = false;
        if (all) anyDeadline_ = false;
        std::vector<std::pair<void*, bool>> ended;  // handle, timed out
        for (auto& [easy, request] : active_) {
            if (request->Aborted()) {
                ended.emplace_back(easy, false);
                continue;
            }
            auto deadline = request->Deadline();
            if (deadline && now >= *deadline) ended.emplace_back(easy, true);
            else NoteDeadline(*request);
        }
        if (all) {
            for (auto& [key, host] : hosts_) {
                for (auto it = host.waiting.begin(); it != host.waiting.end();) {
                    auto& request = it->second;
                    auto deadline = request->Deadline();
                    if (request->Aborted() || (deadline && now >= *deadline)) {
                        request->Fail(!request->Aborted());
                        it = host.waiting.erase(it);
                        --waiting_;
                    } else {
                        NoteDeadline(*request);
                        ++it;
                    }
                }
            }
        }
        for (auto& [easy, timedOut] : ended) {
            auto it = active_.find(easy);
            auto request = std::move(it->second);
            active_.erase(it);
            Remove(easy);
            request->Fail(timedOut);
            Recycle(*request);
            Release(request->ConnectionKey());
        }
        for (auto it = hosts_.begin(); it != hosts_.end();) {
            if (it->second.running == 0 && it->second.waiting.empty()) it = hosts_.erase(it);
            else ++it;
        }
    }
    if (!anyDeadline_) return kIdleWaitMs;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextDeadline_ - now).count() + 1;
    return static_cast<int>(std::clamp<long long>(left, 0, kIdleWaitMs));
}

}  // namespace HVFramework::Network::HttpClient::Core
