#pragma once
// A keep-alive loopback HTTP server for the benchmarks: one route, listening on its own thread until
// destroyed. It counts the connections it accepts, and the connections that served requests since
// `StartUseCount` (a connection is its client's port on loopback): a benchmark reads the second, which
// does not depend on which benchmark happened to open a connection the client keeps in its pool.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <set>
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
        server_.Get(path_, [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(usedMutex_);
                used_.insert(req.remote_port);
            }
            handler(req, res);
        });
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

    void StartUseCount() {
        std::lock_guard lock(usedMutex_);
        used_.clear();
    }
    // The connections that carried at least one request since StartUseCount.
    std::size_t UsedConnections() {
        std::lock_guard lock(usedMutex_);
        return used_.size();
    }

private:
    std::mutex usedMutex_;
    std::set<int> used_;
    httplib::Server server_;
    std::string path_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace BenchSupport
