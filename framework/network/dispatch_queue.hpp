#pragma once
// Hands work from the request threads to the main thread: any thread enqueues, the main thread drains.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace HVFramework::Network::HttpClient::Core {

class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    // Safe from any thread.
    virtual void Enqueue(std::function<void()> action) = 0;
};

// A first-in first-out queue of actions, run by Drain on the thread that calls it.
//
// Drain runs the actions queued before it started, and those that the draining thread itself enqueues
// while it runs (they run in the same drain, after the others). Actions that other threads enqueue while
// a drain runs wait for the next drain, behind everything the drain ran: so arrival order holds and
// request threads can never keep a drain going. The lock is held only to push and pop, never while an
// action runs, so an action that throws leaves the queue usable: the exception leaves Drain, and the
// actions still queued run on the next drain. A Drain called from inside an action does nothing.
//
// Each action belongs to an engine run. Clear (at every Engine::Reset, for the process's queue) drops what
// is queued and starts a new run; an action enqueued later for an earlier run (a request that was still
// on its way) is dropped by the drain that meets it, on the draining thread, without running.
class DispatchQueue : public IDispatcher {
public:
    // More than this many actions in one drain means actions keep enqueuing actions: the rest waits for
    // the next drain, with a warning in the log.
    static constexpr std::size_t kMaxActionsPerDrain = 100000;

    DispatchQueue() = default;
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    using RunId = std::uint64_t;

    // Enqueues for the current run.
    void Enqueue(std::function<void()> action) override;
    // Enqueues for `run` (a value of CurrentRun() taken earlier).
    void Enqueue(RunId run, std::function<void()> action);
    RunId CurrentRun() const;
    // Drops every queued action (destroyed on the calling thread) and starts a new run.
    void Clear();
    // The number of actions run.
    std::size_t Drain();
    // Actions waiting, including those that arrived during a drain (and those of an earlier run not yet
    // dropped).
    std::size_t Count() const;

    // The process's queue, which every HttpClient reports to. Never destroyed, so request threads still
    // running while the program exits can always enqueue.
    static DispatchQueue& Process();

private:
    struct Entry {
        RunId run = 0;
        std::function<void()> action;
    };

    void EndDrain();
    void PushLocked(Entry entry);

    mutable std::mutex mutex_;
    RunId run_ = 1;
    std::deque<Entry> queue_;
    std::deque<Entry> arrivedDuringDrain_;
    bool draining_ = false;
    std::thread::id drainingThread_;
};

}  // namespace HVFramework::Network::HttpClient::Core
