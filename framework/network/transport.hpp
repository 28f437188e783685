#pragma once
// The process's one HTTP transport: a network thread driving a libcurl multi handle for every client.
// Connections are kept in libcurl's connection cache and reused by later requests to the same host (with
// their TLS sessions and DNS answers, shared by every request), at most kMaxConnectionsPerHost at a time
// per host; requests beyond that wait inside libcurl for a free connection. Any number of requests may be
// in flight. Each request's time-outs run on its own clock (HttpBase::Deadline) and are enforced here,
// whatever else is in flight or waiting; so are aborts, of waiting and running requests alike.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "framework/network/http_base.hpp"

namespace HVFramework::Network::HttpClient::Core {

class Transport {
public:
    // As a phone's HTTP stack allows per server.
    static constexpr long kMaxConnectionsPerHost = 6;

    // The process's transport, started on first use; it lives until the program exits, when the requests
    // still in flight are aborted and the thread joined.
    static Transport& Process();

    Transport();
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    // From any thread. The request runs on the network thread; false (and the request ended, aborted)
    // once the transport is stopping.
    bool Submit(std::shared_ptr<HttpBase> request);
    // From any thread: some request was aborted; the network thread looks at once.
    static void NoticeAbort();

    // The connections libcurl opened so far (for the benchmark and tests of reuse).
    std::size_t ConnectionsOpened() const { return connectionsOpened_.load(); }

private:
    void Loop();
    void Wake();
    // Adds what was submitted; fails what was aborted or ran out of time; gives the next wait, ms.
    void Admit(std::vector<std::shared_ptr<HttpBase>>& incoming);
    void CollectFinished();
    int CheckLimits();
    void Remove(void* easy);

    void* multi_ = nullptr;
    void* share_ = nullptr;

    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpBase>> incoming_;
    bool stopping_ = false;

    std::atomic<bool> abortNoticed_{false};
    std::atomic<std::size_t> connectionsOpened_{0};

    // The network thread's own.
    std::unordered_map<void*, std::shared_ptr<HttpBase>> active_;
    bool phaseChanged_ = false;
    bool rescan_ = true;
    HttpBase::Clock::time_point nextDeadline_{};
    bool anyDeadline_ = false;

    std::thread thread_;
};

}  // namespace HVFramework::Network::HttpClient::Core
