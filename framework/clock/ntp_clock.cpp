/*
 * Queries one time server per Sync on a worker thread and publishes the answer through two
 * atomics. Sync joins the previous worker, clears the ready flag and starts Run, which has
 * AcquireServer pick and resolve a server and hand its address to AcquireServerAction; that sends
 * the request, waits, and passes the datagram to ReadReply for decoding. A failure ends the query
 * with a warning, the flag still false from Sync. The busy flag, guarded by the mutex, serves
 * WaitIdle, while warnings travel through the dispatcher under the run number in m_run.
 */
#include "framework/clock/ntp_clock.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "framework/network/dispatcher.hpp"
#include "framework/network/http_client.hpp"

namespace HVFramework::Core::Ntp {
namespace {

namespace HttpClient = Network::HttpClient;

// 1900-01-01T00:00:00Z, the origin of NTP time stamps, in ticks.
constexpr std::int64_t kNtpEpochTicks = System::DateTime::UnixEpochTicks - 2'208'988'800LL * 10'000'000LL;
constexpr std::uint8_t kServerMode = 4;

// Copies four bytes with memcpy, so the offset need not be aligned. There is no bounds check: the
// caller must have made sure that offset + 4 lies within the span, as ReadReply does with its
// length test.
std::uint32_t BigEndianAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, bytes.data() + offset, sizeof raw);
    return ntohl(raw);
}

// Closes the descriptor on every return path of the query.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

const std::vector<std::string>& NtpClock::srvs() {
    static const std::vector<std::string> servers = {
        "pool.ntp.org",          "europe.pool.ntp.org",   "asia.pool.ntp.org",
        "north-america.pool.ntp.org", "south-america.pool.ntp.org", "oceania.pool.ntp.org",
        "africa.pool.ntp.org",   "time-a-g.nist.gov",     "time-b-g.nist.gov",
    };
    return servers;
}

NtpClock::NtpClock() : NtpClock(srvs(), kDefaultPort) {}

// The run number is taken here too, so that AcquireServer called directly, before a Sync, has one
// for its warnings.
NtpClock::NtpClock(std::vector<std::string> servers, int port)
    : m_servers(std::move(servers)), m_port(port), m_run(HttpClient::HttpClient::Dispatcher().CurrentRun()) {}

NtpClock::~NtpClock() {
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // would terminate the program.
    if (m_worker.joinable()) m_worker.join();
}

std::uint32_t NtpClock::swapEndian(std::uint32_t x) {
    return ((x & 0x000000ffu) << 24) | ((x & 0x0000ff00u) << 8) | ((x & 0x00ff0000u) >> 8) | ((x & 0xff000000u) >> 24);
}

void NtpClock::Sync() {
    // A finished worker stays joinable until joined, and assigning over a joinable thread
    // terminates. After the join no worker reads m_run, so it can be a plain integer.
    if (m_worker.joinable()) m_worker.join();
    m_ready.store(false, std::memory_order_release);
    // The worker's warnings go to the main thread through the dispatcher, which must exist to drain them.
    HttpClient::Core::Dispatcher::Ensure();
    m_run = HttpClient::HttpClient::Dispatcher().CurrentRun();
    {
        // Set before the thread starts; otherwise a WaitIdle right after Sync could find the clock
        // idle before the worker had begun.
        std::lock_guard lock(m_lock);
        m_busy = true;
    }
    m_worker = std::thread([this] { Run(); });
}

void NtpClock::Run() {
    AcquireServer([this](const std::optional<std::string>& address) { AcquireServerAction(address); });
    {
        // Cleared under the lock so that a waiter between testing m_busy and going to sleep cannot
        // miss the notification.
        std::lock_guard lock(m_lock);
        m_busy = false;
    }
    m_idle.notify_all();
}

bool NtpClock::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    return m_idle.wait_for(lock, timeout, [this] { return !m_busy; });
}

void NtpClock::Warn(std::string message) {
    // The closure owns the message, since the worker may have moved on or ended by the time the
    // main thread logs it.
    HttpClient::HttpClient::Dispatcher().Enqueue(m_run, [message = std::move(message)] {
        Engine::Debug::LogWarning(message);
    });
}

void NtpClock::AcquireServer(const std::function<void(const std::optional<std::string>& address)>& complete) {
    if (m_servers.empty()) {
        Warn("No NTP Server Found!");
        complete(std::nullopt);
        return;
    }
    // Round robin: with nine servers, index 0 is followed by 1 and index 8 by 0. The index
    // advances even when the lookup then fails, so the next query tries another server.
    int index = (m_lastSrv.load() + 1) % static_cast<int>(m_servers.size());
    m_lastSrv.store(index);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int status = getaddrinfo(m_servers[static_cast<std::size_t>(index)].c_str(), nullptr, &hints, &found);
    if (status != 0) {
        Warn(std::string("Exception ocurred acquiring ntp server :") + gai_strerror(status));
        complete(std::nullopt);
        return;
    }
    std::optional<std::string> address;
    for (addrinfo* entry = found; entry && !address; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) address = text;
    }
    freeaddrinfo(found);
    if (!address) Warn("No NTP Server Found!");
    complete(address);
}

NtpClock::Reply NtpClock::ReadReply(std::span<const std::uint8_t> packet) {
    Reply reply;
    if (packet.size() < kPacketBytes) {
        reply.reason = fmt::format("the answer is {} bytes, not at least {}", packet.size(), kPacketBytes);
        return reply;
    }
    // The mode is the low three bits of the first byte; the version and leap bits above it are not
    // examined.
    if ((packet[0] & 0x07) != kServerMode) {
        reply.reason = fmt::format("the answer is in mode {}, not server mode", packet[0] & 0x07);
        return reply;
    }
    std::uint64_t seconds = BigEndianAt(packet, m_offTime);
    std::uint64_t fraction = BigEndianAt(packet, m_offTime + 4);
    // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 >> 32 gives 500 ms. The
    // 64-bit operands keep the product from overflowing, and anything below a millisecond is
    // dropped.
    std::uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    reply.accepted = true;
    reply.serverTicks = kNtpEpochTicks + static_cast<std::int64_t>(milliseconds) * 10'000;
    // A transmit time of zero lands in 1900, so it is accepted but not plausible.
    reply.plausible = System::DateTime(reply.serverTicks, System::DateTimeKind::Utc).Year() > 2016;
    return reply;
}

void NtpClock::AcquireServerAction(const std::optional<std::string>& address) {
    if (!address) return;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(m_port));
    if (inet_pton(AF_INET, address->c_str(), &server.sin_addr) != 1) {
        Warn(fmt::format("NtpClock: \"{}\" is not an IPv4 address", *address));
        return;
    }
    Socket socket_;
    socket_.fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (socket_.fd < 0) {
        Warn(fmt::format("NtpClock: no UDP socket: {}", std::strerror(errno)));
        return;
    }
    std::array<std::uint8_t, kPacketBytes> request{};
    request[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
    if (sendto(socket_.fd, request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&server), sizeof server) !=
        static_cast<ssize_t>(request.size())) {
        Warn(fmt::format("NtpClock: the request to {} could not be sent: {}", *address, std::strerror(errno)));
        return;
    }
    // One deadline for the whole wait, so ignored datagrams and interrupted polls do not prolong
    // it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_receiveTimeoutMs);
    std::array<std::uint8_t, 512> answer{};
    for (;;) {
        // The cast rounds down, so less than a millisecond left already counts as timed out, and
        // poll never gets a negative timeout, which would block without end.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            Warn(fmt::format("NtpClock: no answer from {} within {} ms", *address, m_receiveTimeoutMs));
            return;
        }
        pollfd wait{socket_.fd, POLLIN, 0};
        int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;  // the deadline check above ends the wait
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        ssize_t got = recvfrom(socket_.fd, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                               &fromLength);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            Warn(fmt::format("NtpClock: receiving from {} failed: {}", *address, std::strerror(errno)));
            return;
        }
        // Both sides are in network byte order, so they compare without conversion.
        if (from.sin_family != AF_INET || from.sin_addr.s_addr != server.sin_addr.s_addr || from.sin_port != server.sin_port) {
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
            Warn(fmt::format("NtpClock: a datagram from {}:{} is not the answer of {}:{} and is ignored", text,
                             ntohs(from.sin_port), *address, m_port));
            continue;
        }
        Reply reply = ReadReply(std::span<const std::uint8_t>(answer.data(), static_cast<std::size_t>(got)));
        if (!reply.accepted) {
            Warn(fmt::format("NtpClock: the answer of {} is refused: {}", *address, reply.reason));
            return;
        }
        // Stored ahead of the warning below, which formats the time through ServerTime(), and
        // ahead of the ready flag that announces it.
        m_serverTicks.store(reply.serverTicks, std::memory_order_release);
        if (!reply.plausible)
            Warn(fmt::format("NtpClock: the answer of {} gives {}, before 2017: the server is not synchronised", *address,
                             ServerTime().ToString()));
        m_ready.store(reply.plausible, std::memory_order_release);
        return;
    }
}

}  // namespace HVFramework::Core::Ntp
