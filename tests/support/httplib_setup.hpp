#pragma once
// Includes cpp-httplib as Debian builds its shared library: with OpenSSL support, which changes the
// layout of its request record, so every user must agree on it. Include this, never <httplib.h> itself,
// and only from .cpp files: the header is heavy.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace TestSupport {

// cpp-httplib hands each accepted connection to its task queue once, so this queue counts connections.
// It serves each on a thread of its own: any number of connections may be held open (kept alive, or
// stalled on purpose) without one waiting for another. Threads that ended are joined as new ones come.
class ConnectionTaskQueue : public httplib::TaskQueue {
public:
    ConnectionTaskQueue(std::atomic<std::size_t>& connections) : connections_(connections) {}
    ~ConnectionTaskQueue() override { shutdown(); }

    void enqueue(std::function<void()> fn) override {
        connections_.fetch_add(1);
        std::lock_guard lock(mutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back({std::thread([fn = std::move(fn), done] {
                                fn();
                                done->store(true);
                            }),
                            done});
    }

    void shutdown() override {
        std::list<Worker> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        for (auto& worker : workers)
            if (worker.thread.joinable()) worker.thread.join();
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::atomic<std::size_t>& connections_;
    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace TestSupport
