#pragma once
// A small SNTP client for a trusted network time. Nothing in the game starts it yet.
//
// Sync() (main thread) starts one query on a worker thread of the clock: the next server of the list is
// resolved (IPv4), a 48-byte client request goes out over UDP, and the answer's transmit time becomes
// ServerTime. Ready turns true when that time is plausible (after 2016). The worker writes ServerTime
// before Ready; both may be read from any thread, and a reader that sees Ready true sees its ServerTime.
//
// An answer counts only when it comes from the queried address and port, is at least 48 bytes long and
// is in server mode (4); anything else from another source is ignored (a warning) and the wait goes on
// until the receive time-out, while a short or wrong-mode answer from the server ends the query. An
// answer with a zero or pre-2017 transmit time sets ServerTime and leaves Ready false.
//
// Warnings of the worker reach the log on the main thread, through the framework's dispatcher, in the
// frame after they arose (the log's listeners are main-thread code).
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "framework/system/date_time.hpp"

namespace HVFramework::Core::Ntp {

class NtpClock {
public:
    static constexpr std::uint8_t m_offTime = 40;  // offset of the transmit time stamp in the answer
    static constexpr int kDefaultPort = 123;
    static constexpr int kReceiveTimeoutMs = 3000;
    static constexpr std::size_t kPacketBytes = 48;

    // The nine public servers used in rotation.
    static const std::vector<std::string>& srvs();

    NtpClock();
    // Another list of servers (host names or IPv4 literals) and port: for tools and tests.
    NtpClock(std::vector<std::string> servers, int port);
    // Waits for a query in flight to end.
    ~NtpClock();
    NtpClock(const NtpClock&) = delete;
    NtpClock& operator=(const NtpClock&) = delete;

    // Sets Ready false and starts one query on the worker thread. A query still in flight is waited for
    // first. Main thread.
    void Sync();
    // Advances to the next server, resolves it and calls complete with its first IPv4 address as text,
    // or nothing (with a warning) when it has none or the lookup fails. Runs on the calling thread.
    void AcquireServer(const std::function<void(const std::optional<std::string>& address)>& complete);
    // Queries the server at that IPv4 address and fills ServerTime and Ready; nothing without an address.
    // Runs on the calling thread, waiting up to the receive time-out.
    void AcquireServerAction(const std::optional<std::string>& address);

    static std::uint32_t swapEndian(std::uint32_t x);

    bool Ready() const { return m_ready.load(std::memory_order_acquire); }
    System::DateTime ServerTime() const {
        return System::DateTime(m_serverTicks.load(std::memory_order_acquire), System::DateTimeKind::Utc);
    }
    // Index of the server used last (0 at creation, so the first query uses the second server).
    int LastServer() const { return m_lastSrv.load(); }
    const std::vector<std::string>& Servers() const { return m_servers; }

    // How long a query waits for the answer, ms (3000 unless changed). Main thread, between queries.
    void SetReceiveTimeout(int ms) { m_receiveTimeoutMs = ms; }
    // Waits until no query is in flight; false when the time ran out.
    bool WaitIdle(std::chrono::milliseconds timeout);

    // The reading of one answer datagram.
    struct Reply {
        bool accepted = false;       // long enough and in server mode
        std::string reason;          // why not, when refused
        std::int64_t serverTicks = 0;  // the transmit time (UTC ticks), when accepted
        bool plausible = false;      // after 2016
    };
    static Reply ReadReply(std::span<const std::uint8_t> packet);

private:
    void Warn(std::string message);
    void Run();

    std::vector<std::string> m_servers;
    int m_port = kDefaultPort;
    int m_receiveTimeoutMs = kReceiveTimeoutMs;
    std::atomic<int> m_lastSrv{0};
    std::atomic<bool> m_ready{false};
    std::atomic<std::int64_t> m_serverTicks{0};
    std::uint64_t m_run = 0;  // the dispatcher run the warnings of the current query belong to

    std::mutex m_lock;
    std::condition_variable m_idle;
    bool m_busy = false;
    std::thread m_worker;
};

}  // namespace HVFramework::Core::Ntp
