#pragma once
// A keep-alive loopback HTTP server for the benchmarks: one route, counting the connections it accepts,
// listening on its own thread until destroyed.
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/httplib_setup.hpp"

namespace BenchSupport {

class LoopbackBenchServer {
public:
    LoopbackBenchServer(std::string path, httplib::Server::Handler handler) : path_(std::move(path)) {
        server_.set_keep_alive_max_count(1000000);
        server_.set_tcp_nodelay(true);
        server_.new_task_queue = [this] { return new TestSupport::ConnectionTaskQueue(connections); };
        server_.Get(path_, std::move(handler));
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("no loopback port");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackBenchServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackBenchServer(const LoopbackBenchServer&) = delete;
    LoopbackBenchServer& operator=(const LoopbackBenchServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + path_; }

    std::atomic<std::size_t> connections{0};

private:
    httplib::Server server_;
    std::string path_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace BenchSupport
