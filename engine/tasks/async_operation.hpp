#pragma once
// A long operation that tasks can wait on (scene loads, asset unloads, downloads, requests).
#include <functional>
#include <memory>

#include "engine/core/event.hpp"

namespace Engine {

class AsyncOperation;

// The completion of an operation: raised once; a handler added after that is called at once (and is not
// kept, so its connection or id is empty). Otherwise an Event<AsyncOperation&>.
class CompletionEvent {
public:
    using Handler = std::function<void(AsyncOperation&)>;

    [[nodiscard]] Connection Subscribe(Handler handler) {
        if (raisedFor_) {
            handler(*raisedFor_);
            return {};
        }
        return event_.Subscribe(std::move(handler));
    }
    HandlerId Add(Handler handler) {
        if (raisedFor_) {
            handler(*raisedFor_);
            return 0;
        }
        return event_.Add(std::move(handler));
    }
    void Remove(HandlerId id) { event_.Remove(id); }
    bool HasListeners() const { return event_.HasListeners(); }
    size_t ListenerCount() const { return event_.ListenerCount(); }

    // For the operation: the first call raises the event and drops its handlers; later calls do nothing.
    void Invoke(AsyncOperation& operation) {
        if (raisedFor_) return;
        raisedFor_ = &operation;
        event_.Invoke(operation);
        event_.Clear();
    }
    void operator()(AsyncOperation& operation) { Invoke(operation); }
    bool raised() const { return raisedFor_ != nullptr; }

private:
    Event<AsyncOperation&> event_;
    AsyncOperation* raisedFor_ = nullptr;  // the operation this event belongs to, once raised
};

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    int priority() const { return priority_; }
    void set_priority(int p) { priority_ = p; }
    // Scene loads hold at 0.9 progress while false; other operations ignore it.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void set_allowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // Raised once when the operation completes; a handler added after that is called at once.
    CompletionEvent completed;

    // For the operation's owner.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
    int priority_ = 0;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace Engine
