#pragma once
// The process's one HTTP transport: a network thread driving a libcurl multi handle for every client.
// Connections are kept in libcurl's connection cache and reused by later requests to the same host (with
// their TLS sessions and DNS answers, shared by every request), at most kMaxConnectionsPerHost at a time
// per host; requests beyond that wait here, in the order they were started, for one of that host's
// requests to end (libcurl handles only what runs, so a long queue costs it nothing). Any number of
// requests may be in flight. Each request's time-outs run on its own clock (HttpBase::Deadline) and are
// enforced here, whatever else is in flight or waiting; so are aborts, of waiting and running requests
// alike.
#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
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
    // Idle connections kept open for reuse, over all hosts (the oldest is closed beyond that).
    static constexpr long kMaxIdleConnections = 32;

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

private:
    struct Host {
        std::size_t running = 0;
        std::deque<std::pair<void*, std::shared_ptr<HttpBase>>> waiting;  // handle, request
    };

    void Loop();
    void Wake();
    // Builds what was submitted and starts it, or queues it behind its host's running requests.
    void Admit(std::vector<std::shared_ptr<HttpBase>>& incoming);
    // Hands the request to libcurl; false when libcurl refused it (the request then failed).
    bool Run(void* easy, std::shared_ptr<HttpBase> request);
    // Hands ended transfers to their requests; true when any ended.
    bool CollectFinished();
    // Watches a few microseconds for a new submission; true when one came.
    bool SubmittedSoon();
    // A running request ended: its host may start the next waiting one that is still wanted.
    void Release(const std::string& key);
    // Fails what was aborted or ran out of time; gives the next wait, ms.
    int CheckLimits();
    void NoteDeadline(const HttpBase& request);
    void Remove(void* easy);
    // Keeps the ended request's handle for the next request (libcurl's handles are costly to make).
    void Recycle(HttpBase& request);

    void* multi_ = nullptr;
    void* share_ = nullptr;

    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpBase>> incoming_;
    bool stopping_ = false;

    std::atomic<bool> abortNoticed_{false};
    std::atomic<bool> submitted_{false};  // incoming_ holds requests (read without the lock)
    static constexpr int kWatchAfterEndMicros = 50;

    // The network thread's own.
    std::unordered_map<void*, std::shared_ptr<HttpBase>> active_;
    std::unordered_map<std::string, Host> hosts_;
    std::size_t waiting_ = 0;
    std::vector<void*> spareHandles_;
    bool phaseChanged_ = false;
    HttpBase::Clock::time_point nextDeadline_{};
    bool anyDeadline_ = false;

    std::thread thread_;
};

}  // namespace HVFramework::Network::HttpClient::Core
