#pragma once
// Coroutine<T>: a resumable task that delivers a typed result. The wrapped routine ends by yielding one
// item of type T; a failure inside it (or inside a routine it yields, which runs nested in the same task)
// is captured rather than escaping into the task runner; the task can be cancelled; Finished is raised
// once when it is over. The wrapper starts at once on the owner, so a routine that yields its result in
// its first step has finished before the constructor returns.
//
// A task whose owner is destroyed or deactivated is no longer advanced and never finishes (waiters on
// its InternalCoroutine handle are released, Finished is not raised).
#include <any>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/scene/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"

namespace HVFramework::Core {

// The failure a cancelled task holds.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// Reading the value of a task that has none.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const char* what) : std::logic_error(what) {}
};

template <class T>
class Coroutine {
public:
    Coroutine(Engine::Behaviour* owner, Engine::IEnumerator wrapped) : state_(std::make_shared<State>()) {
        state_->owner = owner;
        state_->wrapped = std::move(wrapped);
        if (owner) state_->internal = owner->StartCoroutine(Wrapper(state_));
    }

    const T& Value() const {
        if (state_->exception) std::rethrow_exception(state_->exception);
        if (state_->hasValue) return *state_->value;
        throw InvalidOperationException("The coroutine has not produced a value.");
    }
    bool HasValue() const { return state_->hasValue; }
    bool IsCancelled() const {
        if (!state_->exception) return false;
        try {
            std::rethrow_exception(state_->exception);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    const Engine::Coroutine& InternalCoroutine() const { return state_->internal; }
    bool IsFinished() const { return state_->finished; }

    void Cancle() {
        State& s = *state_;
        if (s.exception || s.finished) return;
        s.exception = std::make_exception_ptr(OperationCanceledException());
        // Called from inside the routine's own step (directly or through a handler it raised): the routine
        // is still running, so it can be neither stopped nor disposed here; the wrapper finishes the task
        // as soon as that step returns.
        if (s.advancing) {
            s.cancelledInStep = true;
            return;
        }
        // Stopping the task frees the routines the wrapped one yielded, then the wrapper, whose frame takes
        // the wrapped routine with it; when that happens inside a step of theirs it waits for the step to
        // return, so the wrapped routine is never freed here while a routine it yielded still runs.
        if (Engine::Behaviour* owner = s.owner.get()) owner->StopCoroutine(s.internal);
        if (!s.internal.valid()) s.wrapped.Dispose();
        Finish(s);
    }

    explicit operator Engine::Coroutine() const { return state_->internal; }
    explicit operator T() const { return Value(); }

    // Raised at most once, when the task is over. Handlers are dropped when it has been raised, so one
    // added after the end is never called.
    Engine::Event<>& Finished() { return state_->finished_; }
    Engine::HandlerId AddFinished(std::function<void()> handler) { return state_->finished_.Add(std::move(handler)); }
    void RemoveFinished(Engine::HandlerId id) { state_->finished_.Remove(id); }

private:
    struct State {
        bool hasValue = false;
        std::optional<T> value;
        std::exception_ptr exception;
        Engine::Ref<Engine::Behaviour> owner;
        Engine::IEnumerator wrapped;
        Engine::Coroutine internal;
        Engine::Event<> finished_;
        bool finished = false;
        bool advancing = false;        // inside the wrapped routine's MoveNext
        bool cancelledInStep = false;  // Cancle was called from there
    };

    static void Finish(State& s) {
        if (s.finished) return;
        s.finished = true;
        if (s.finished_.HasListeners()) s.finished_.Invoke();
        s.owner = nullptr;
        s.finished_.Clear();
    }

    static Engine::IEnumerator Wrapper(std::shared_ptr<State> state) {
        struct DisposeWrapped {
            State& s;
            ~DisposeWrapped() { s.wrapped.Dispose(); }
        } disposeWrapped{*state};
        for (;;) {
            State& s = *state;
            bool more = false;
            s.advancing = true;
            try {
                more = s.wrapped.MoveNext();
            } catch (...) {
                // A cancellation asked for during this step stays the task's outcome.
                if (!s.cancelledInStep) s.exception = std::current_exception();
                more = true;  // yield the current item once more; the failed routine then reports its end
            }
            s.advancing = false;
            if (s.cancelledInStep || !more) break;
            const std::any& item = s.wrapped.Current();
            if (item.type() == typeid(T)) {
                s.value = std::any_cast<T>(item);
                s.hasValue = true;
                break;
            }
            std::any copy = item;
            try {
                co_yield copy;
            } catch (...) {
                // A routine the wrapped one yielded failed: the failure is the task's outcome.
                if (!state->exception) state->exception = std::current_exception();
                break;
            }
        }
        state->wrapped.Dispose();
        Finish(*state);
    }

    std::shared_ptr<State> state_;
};

namespace CoroutineExtensions {
template <class T>
Coroutine<T> StartCoroutine(Engine::Behaviour* owner, Engine::IEnumerator wrapped) {
    return Coroutine<T>(owner, std::move(wrapped));
}
}  // namespace CoroutineExtensions

}  // namespace HVFramework::Core
