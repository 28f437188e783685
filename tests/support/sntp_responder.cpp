/*
 * Runs a scripted UDP server on one background thread. Start binds two loopback sockets and
 * launches Serve, which records an arriving datagram and sends back the current script; Stop ends
 * the thread and closes the sockets. The script and the recorded queries are shared with the
 * test's thread under lock_, while the stop flag is atomic.
 */
#include "tests/support/sntp_responder.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace TestSupport {
namespace {

int BoundSocket(int& port) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) throw std::runtime_error("SntpResponder: no UDP socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw std::runtime_error("SntpResponder: cannot bind 127.0.0.1");
    }
    // Port 0 let the system choose, so the real number has to be read back from the socket.
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

SntpResponder::SntpResponder() = default;
SntpResponder::~SntpResponder() { Stop(); }

// If the second bind throws, the first socket stays in socket_ and Stop or the destructor closes
// it. Call Stop before starting again, because thread_ must not be joinable when it is assigned.
void SntpResponder::Start() {
    int otherPort = 0;
    socket_ = BoundSocket(port_);
    other_ = BoundSocket(otherPort);
    stop_ = false;
    thread_ = std::thread([this] { Serve(); });
}

// Joins before closing, so Serve never polls a closed descriptor. Calling it twice, or without
// Start, does nothing more: the thread is not joinable and the sockets are -1.
void SntpResponder::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (socket_ >= 0) close(socket_);
    if (other_ >= 0) close(other_);
    socket_ = other_ = -1;
}

void SntpResponder::SetAnswer(std::vector<Datagram> answer) {
    std::lock_guard lock(lock_);
    answer_ = std::move(answer);
}

std::vector<std::uint8_t> SntpResponder::Packet(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t mode) {
    std::vector<std::uint8_t> packet(48, 0);
    packet[0] = static_cast<std::uint8_t>((3u << 3) | mode);  // version 3
    // Most significant byte first: seconds 0x01020304 puts 01 at offset 40 and 04 at offset 43.
    for (int i = 0; i < 4; ++i) {
        packet[static_cast<std::size_t>(40 + i)] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        packet[static_cast<std::size_t>(44 + i)] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return packet;
}

std::vector<std::vector<std::uint8_t>> SntpResponder::Queries() const {
    std::lock_guard lock(lock_);
    return queries_;
}

void SntpResponder::Serve() {
    std::array<std::uint8_t, 512> buffer{};
    while (!stop_) {
        pollfd wait{socket_, POLLIN, 0};
        if (poll(&wait, 1, 20) <= 0) continue;  // wakes to look at the stop flag
        sockaddr_in from{};
        socklen_t length = sizeof from;
        ssize_t got = recvfrom(socket_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (got < 0) continue;
        std::vector<Datagram> answer;
        {
            // The query is recorded before its answer leaves, so a client that has its reply finds
            // the query in Queries. The script is copied to keep the sends outside the lock.
            std::lock_guard lock(lock_);
            queries_.emplace_back(buffer.begin(), buffer.begin() + got);
            answer = answer_;
        }
        for (const Datagram& datagram : answer)
            sendto(datagram.fromOtherPort ? other_ : socket_, datagram.bytes.data(), datagram.bytes.size(), 0,
                   reinterpret_cast<sockaddr*>(&from), length);
    }
}

}  // namespace TestSupport
