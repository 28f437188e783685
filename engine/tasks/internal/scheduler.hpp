#pragma once
// Internal to the engine: the scheduler of resumable tasks and invokes. The world calls it from the
// frame phases and when a behaviour is deactivated or destroyed; behaviours start and stop their
// tasks through it. Nothing outside engine/ includes this header.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/tasks/async_operation.hpp"
#include "engine/tasks/task.hpp"

namespace Engine {

class Behaviour;

enum class WaitKind { NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, While, Operation, Task, Custom };

struct TaskState {
    Behaviour* owner = nullptr;
    Ref<Object> ownerAnchor;  // absent once the owner is destroyed
    IEnumerator routine;
    std::string name;
    WaitKind wait = WaitKind::NextFrame;
    double until = 0;
    int waitFrame = 0;
    std::function<bool()> predicate;
    AsyncOperationPtr operation;
    std::shared_ptr<TaskState> awaited;
    std::shared_ptr<CustomYieldInstruction> custom;
    bool done = false;
    bool running = false;
    int lastResumeFrame = -1;
};

struct InvokeState {
    Behaviour* owner = nullptr;
    Ref<Object> ownerAnchor;  // absent once the owner is destroyed
    std::function<void()> action;
    std::string name;
    double next = 0;
    float rate = 0;  // 0: once
    bool cancelled = false;
};

class Scheduler {
public:
    static Scheduler& Get();

    Coroutine StartTask(Behaviour* owner, IEnumerator routine, std::string name);
    void StopTask(const std::shared_ptr<TaskState>& task);
    // Every task of `owner` (only those started under `name` when given).
    void StopTasksOf(Behaviour* owner, const std::string* name);
    // Frame phases: tasks waiting on the fixed step, on the frame, on the end of the frame.
    void ResumeTasks(WaitKind phase);
    void AddInvoke(InvokeState invoke);
    void CancelInvokes(Behaviour* owner, const std::string* name);
    bool IsInvoking(const Behaviour* owner, const std::string* name) const;
    void FireInvokes();
    // Disposes every task and invoke (engine reset).
    void Reset();

private:
    bool TaskReady(TaskState& t, WaitKind phase) const;
    void Resume(const std::shared_ptr<TaskState>& t);
    void SetWait(TaskState& t, const std::any& item);
    void FinishTask(TaskState& t);

    std::vector<std::shared_ptr<TaskState>> tasks_;
    std::vector<std::shared_ptr<InvokeState>> invokes_;
};

}  // namespace Engine
