#pragma once
// A fixed set of threads that run submitted jobs in submission order, several at a time.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace HVFramework::Network::HttpClient::Core {

class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    // Shuts down.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False (and the job is dropped) once the pool is shut down.
    bool Submit(std::function<void()> job);
    // Drops the jobs not yet started and waits for the running ones to return.
    void Shutdown();
    std::size_t ThreadCount() const { return threads_.size(); }

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace HVFramework::Network::HttpClient::Core
