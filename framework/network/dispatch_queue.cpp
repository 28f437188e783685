/*
 * Collects actions from different threads and runs them on the thread that calls Drain. Two deques
 * share one mutex: queue_ feeds the running drain, while arrivedDuringDrain_ takes what other
 * threads push meanwhile, until EndDrain moves it over. Each entry carries a run number; Clear
 * raises run_, and Drain discards entries whose number does not match.
 */
#include "framework/network/dispatch_queue.hpp"

#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"

namespace HVFramework::Network::HttpClient::Core {

namespace {

// Reports of the previous run must not reach the objects of the next one.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Http.DispatchQueue", [] { DispatchQueue::Process().Clear(); });

}  // namespace

void DispatchQueue::Enqueue(std::function<void()> action) {
    // An empty function is dropped here, because calling it in Drain would throw
    // std::bad_function_call.
    if (!action) return;
    std::lock_guard lock(mutex_);
    PushLocked({run_, std::move(action)});
}

void DispatchQueue::Enqueue(RunId run, std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    PushLocked({run, std::move(action)});
}

// The caller must hold mutex_; locking it again here is not allowed for a std::mutex.
void DispatchQueue::PushLocked(Entry entry) {
    if (draining_ && std::this_thread::get_id() != drainingThread_)
        arrivedDuringDrain_.push_back(std::move(entry));
    else
        queue_.push_back(std::move(entry));
}

DispatchQueue::RunId DispatchQueue::CurrentRun() const {
    std::lock_guard lock(mutex_);
    return run_;
}

void DispatchQueue::Clear() {
    std::deque<Entry> dropped;
    std::deque<Entry> droppedArrivals;
    {
        std::lock_guard lock(mutex_);
        // Raised under the same lock that empties the deques, so an Enqueue without a run number
        // falls wholly before or wholly after the change.
        ++run_;
        dropped.swap(queue_);
        droppedArrivals.swap(arrivedDuringDrain_);
    }
    // Destroyed here, outside the lock: an action's captures may enqueue or log when released.
}

std::size_t DispatchQueue::Count() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + arrivedDuringDrain_.size();
}

void DispatchQueue::EndDrain() {
    std::lock_guard lock(mutex_);
    draining_ = false;
    drainingThread_ = std::thread::id();
    // Appended behind whatever a throw or the limit left in queue_, so older actions still run
    // first.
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
        Entry entry;
        bool current = false;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) break;
            if (run == kMaxActionsPerDrain) {
                Engine::Debug::LogWarning("HttpClientDispatcher: " + std::to_string(run) +
                                          " reports in one frame; the rest run in the next frame");
                break;
            }
            entry = std::move(queue_.front());
            queue_.pop_front();
            // Compared anew for each entry, as an action may itself call Clear during the drain.
            current = entry.run == run_;
        }
        if (!current) continue;  // of an earlier run: released here, outside the lock
        ++run;
        entry.action();
    }
    return run;
}

DispatchQueue& DispatchQueue::Process() {
    static DispatchQueue* queue = new DispatchQueue();
    return *queue;
}

}  // namespace HVFramework::Network::HttpClient::Core
