#pragma once
// A long operation that tasks can wait on (scene loads, asset unloads, downloads, requests).
#include <memory>

#include "engine/core/event.hpp"

namespace Engine {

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

    // Raised once when the operation completes (immediately for a handler added after that).
    Event<AsyncOperation&> completed;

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
