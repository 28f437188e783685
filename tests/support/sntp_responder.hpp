#pragma once
// A loopback SNTP server for tests: a UDP socket on 127.0.0.1 and a free port, answering each query it
// receives with the datagrams the test scripted, in order, each from the responder's own socket or from a
// second socket on another port (an answer from the wrong source).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace TestSupport {

class SntpResponder {
public:
    struct Datagram {
        std::vector<std::uint8_t> bytes;
        bool fromOtherPort = false;
    };

    SntpResponder();
    ~SntpResponder();  // stops
    SntpResponder(const SntpResponder&) = delete;
    SntpResponder& operator=(const SntpResponder&) = delete;

    // Binds both sockets and serves on a thread of its own; throws std::runtime_error when it cannot.
    void Start();
    void Stop();
    int port() const { return port_; }

    // What every query from now on is answered with (nothing: queries go unanswered).
    void SetAnswer(std::vector<Datagram> answer);
    // A 48-byte answer with that transmit time (big-endian at offsets 40 and 44) and mode.
    static std::vector<std::uint8_t> Packet(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t mode = 4);

    // The queries received, in order.
    std::vector<std::vector<std::uint8_t>> Queries() const;

private:
    void Serve();

    int socket_ = -1;
    int other_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex lock_;
    std::vector<Datagram> answer_;
    std::vector<std::vector<std::uint8_t>> queries_;
};

}  // namespace TestSupport
