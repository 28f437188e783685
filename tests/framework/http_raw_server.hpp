#pragma once
// A server on 127.0.0.1 that answers every connection with the same bytes, written as they are (a broken
// answer on purpose), then closes it: for tests of what the client makes of servers that answer badly.
#include <atomic>
#include <string>
#include <thread>

namespace HttpTest {

class RawHttpServer {
public:
    // Reads each request's head (up to the empty line), then writes `answer` and closes the connection.
    explicit RawHttpServer(std::string answer);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    int Connections() const { return connections_.load(); }

private:
    void Serve();

    std::string answer_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace HttpTest
