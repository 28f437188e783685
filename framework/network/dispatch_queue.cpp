#include "framework/network/dispatch_queue.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace HVFramework::Network::HttpClient::Core {

void DispatchQueue::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    if (draining_ && std::this_thread::get_id() != drainingThread_)
        arrivedDuringDrain_.push_back(std::move(action));
    else
        queue_.push_back(std::move(action));
}

std::size_t DispatchQueue::Count() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + arrivedDuringDrain_.size();
}

void DispatchQueue::EndDrain() {
    std::lock_guard lock(mutex_);
    draining_ = false;
    drainingThread_ = std::thread::id();
    for (auto& action : arrivedDuringDrain_) queue_.push_back(std::move(action));
    arrivedDuringDrain_.clear();
}

std::size_t DispatchQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (draining_ || queue_.empty()) return 0;
        draining_ = true;
        drainingThread_ = std::this_thread::get_id();
    }
    // Ends the drain however it is left, a throwing action included.
    struct Ending {
        DispatchQueue* queue;
        ~Ending() { queue->EndDrain(); }
    } ending{this};

    std::size_t run = 0;
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) break;
            if (run == kMaxActionsPerDrain) {
                Engine::Debug::LogWarning("HttpClientDispatcher: " + std::to_string(run) +
                                          " reports in one frame; the rest run in the next frame");
                break;
            }
            action = std::move(queue_.front());
            queue_.pop_front();
        }
        ++run;
        action();
    }
    return run;
}

DispatchQueue& DispatchQueue::Process() {
    static DispatchQueue* queue = new DispatchQueue();
    return *queue;
}

}  // namespace HVFramework::Network::HttpClient::Core
