#pragma once
// Resumable tasks: C++20 coroutines of type Engine::IEnumerator, advanced once per frame by their owner
// behaviour. A step ends with `co_yield item` or `co_await item`, where the item says what to wait for:
// nothing / nullptr / NextFrame (the next frame), WaitForSeconds (scaled time), WaitForSecondsRealtime,
// WaitForFixedUpdate, WaitForEndOfFrame, WaitUntil, WaitWhile, an AsyncOperation, a started Coroutine,
// another IEnumerator or a CustomYieldInstruction. Any other item is kept as the step's current item
// (typed tasks read results that way) and waits a frame.
//
// A yielded IEnumerator runs nested inside the same task: its first step runs at once, and when it ends
// the routine that yielded it continues within the same resume. A failure escaping the nested routine is
// raised again in its parent where it yielded, so the parent may catch it; stopping the task stops the
// whole chain, innermost routine first.
#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

class AsyncOperation;
class Behaviour;

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// A wait whose end the game decides: the task waits while keepWaiting() answers true.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

class IEnumerator {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What every yield suspends on: resuming raises the failure of the nested routine this one yielded.
    struct Resumption {
        promise_type& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const {
            if (promise.raised) std::rethrow_exception(std::exchange(promise.raised, nullptr));
        }
    };

    struct promise_type {
        std::any current;
        std::exception_ptr failure;
        std::exception_ptr raised;  // raised again at the yield when the routine next resumes

        // User-provided, so the promise is never built from the coroutine's own arguments (which an
        // aggregate would be, taking the first argument as its current item).
        promise_type() noexcept {}

        IEnumerator get_return_object() { return IEnumerator(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Resumption yield_value(std::nullptr_t) {
            current.reset();
            return {*this};
        }
        Resumption yield_value(IEnumerator&& nested);
        // Passes an item through unchanged (a wrapper re-yielding its inner routine's item).
        Resumption yield_value(const std::any& item) {
            current = item;
            return {*this};
        }
        template <class U>
        Resumption yield_value(U&& item) {
            current = std::any(std::forward<U>(item));
            return {*this};
        }
        // `co_await item` waits exactly like `co_yield item`.
        template <class U>
        Resumption await_transform(U&& item) {
            return yield_value(std::forward<U>(item));
        }
    };

    IEnumerator() = default;
    explicit IEnumerator(Handle h) : handle_(h) {}
    IEnumerator(IEnumerator&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    IEnumerator& operator=(IEnumerator&& o) noexcept {
        if (this != &o) {
            Dispose();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    IEnumerator(const IEnumerator&) = delete;
    IEnumerator& operator=(const IEnumerator&) = delete;
    ~IEnumerator() { Dispose(); }

    // Runs the routine to its next item. Answers false when the routine has ended (then or before);
    // a failure raised inside this step is raised again here, and the routine counts as ended after it.
    bool MoveNext();
    // Makes the next MoveNext raise `failure` where the routine is suspended (the nested routine it
    // yielded failed).
    void RaiseOnResume(std::exception_ptr failure) {
        if (handle_ && !handle_.done()) handle_.promise().raised = std::move(failure);
    }
    // The item of the current step (empty for "next frame").
    const std::any& Current() const;
    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Frees the coroutine frame; the routine counts as ended.
    void Dispose() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

private:
    Handle handle_;
};

// A task that has been started on a behaviour; waits on it end when it finishes or is stopped.
struct TaskState;
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
    // True once the task has ended: finished, failed, stopped, or its owner destroyed or deactivated.
    bool done() const;
    bool valid() const { return static_cast<bool>(state_); }
    explicit operator bool() const { return valid(); }
    const std::shared_ptr<TaskState>& state() const { return state_; }
    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<TaskState> state_;
};

}  // namespace Engine
