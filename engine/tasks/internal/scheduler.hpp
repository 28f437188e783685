#pragma once
// Internal to the engine: the scheduler of resumable tasks and invokes. The world calls it from the
// frame phases and when a behaviour is deactivated or destroyed; behaviours start and stop their
// tasks through it. Nothing outside engine/ includes this header.
//
// A waiting task sits in exactly one queue, the one of what it waits on, so a frame only looks at what
// can be due: the fixed-step and end-of-frame lists in their phases; in the frame phase the next-frame
// list, the due heads of the two timer heaps (scaled and real seconds), the polled waits (predicates and
// custom instructions, evaluated once per frame) and the tasks woken by an operation's completion or by
// the end of the task they waited on. Queue entries carry the task's wait ticket; an entry whose ticket
// no longer matches (the task was stopped or waits on something else now) is dropped when met.
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/async_operation.hpp"
#include "engine/tasks/task.hpp"

namespace Engine {

class Behaviour;

enum class WaitKind { NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, While, Operation, Task, Custom };

struct TaskState {
    // One routine of the chain, with how many steps it ran in the current resume (the same-frame cap).
    struct Routine {
        IEnumerator routine;
        std::uint64_t resume = 0;
        int steps = 0;
    };

    Ref<Behaviour> owner;      // captured at start; the only test of the owner's liveness
    std::vector<Routine> stack;  // the started routine first, each nested one above its parent; the top runs
    std::string name;
    std::uint64_t sequence = 0;  // start order: tasks ready in the same phase resume in this order
    std::size_t index = 0;       // slot in the scheduler's list of live tasks

    WaitKind wait = WaitKind::NextFrame;
    std::uint64_t ticket = 0;  // changes with every wait and at the end
    int waitFrame = 0;         // the frame the wait began; every wait lasts at least until the next one
    double until = 0;          // seconds, scaled or real
    std::function<bool()> predicate;
    std::shared_ptr<CustomYieldInstruction> custom;
    AsyncOperationPtr operation;
    Connection operationDone;
    std::shared_ptr<TaskState> awaited;
    std::vector<std::weak_ptr<TaskState>> waiters;  // tasks waiting on this one's end

    bool done = false;
    bool running = false;  // inside a step: the chain is disposed when the step returns
};

struct InvokeState {
    Ref<Behaviour> owner;
    std::function<void()> action;
    std::string name;
    double next = 0;  // scaled seconds
    float rate = 0;   // 0: once
    bool cancelled = false;
};

class Scheduler {
public:
    // Passes of one frame phase, and steps of one routine within one resume.
    static constexpr int kLoopCap = 10;

    static Scheduler& Get();

    Coroutine StartTask(Behaviour* owner, IEnumerator routine, std::string name);
    void StopTask(const std::shared_ptr<TaskState>& task);
    // Every task of `owner` (only those started under `name` when given).
    void StopTasksOf(Behaviour* owner, const std::string* name);
    // Frame phases: tasks waiting on the fixed step (once per fixed step), on the frame (after Update:
    // next frame, seconds, predicates, operations, other tasks), on the end of the frame.
    void ResumeTasks(WaitKind phase);
    void AddInvoke(InvokeState invoke);
    void CancelInvokes(Behaviour* owner, const std::string* name);
    bool IsInvoking(const Behaviour* owner, const std::string* name) const;
    void FireInvokes();
    // Disposes every task and invoke (engine reset).
    void Reset();
    // How many times a task loop hit its cap since the last reset.
    int loopCapHits() const { return loopCapHits_; }

private:
    struct Entry {
        std::shared_ptr<TaskState> task;
        std::uint64_t ticket = 0;
        bool current() const { return task->ticket == ticket; }
    };
    struct Timer {
        double until = 0;
        std::uint64_t sequence = 0;  // ties wake in start order
        Entry entry;
    };
    // Ordered for std::push_heap as a min-heap on (until, sequence).
    static bool Later(const Timer& a, const Timer& b) {
        return a.until != b.until ? a.until > b.until : a.sequence > b.sequence;
    }
    struct TimerQueue {
        std::vector<Timer> heap;
        std::size_t stale = 0;  // entries of stopped tasks still in the heap
    };

    void Resume(const std::shared_ptr<TaskState>& t);
    void SetWait(const std::shared_ptr<TaskState>& t, const std::any& item);
    void ClearWait(TaskState& t);
    void Wake(const std::shared_ptr<TaskState>& t);
    void FinishTask(TaskState& t);
    void DisposeChain(TaskState& t);
    void LogFailure(const TaskState& t, const std::exception_ptr& failure) const;
    void HitLoopCap(const char* what);
    void RunList(std::vector<Entry>& list);
    void RunFramePhase();
    bool PollReady(TaskState& t);
    void PopDue(TimerQueue& queue, double now, int frame, std::vector<Entry>& ready);
    void TakeWoken(int frame, std::vector<Entry>& ready);
    void Compact(TimerQueue& queue);

    std::vector<std::shared_ptr<TaskState>> tasks_;  // every live task, in no particular order
    std::vector<Entry> nextFrame_, fixedUpdate_, endOfFrame_, polled_, woken_;
    TimerQueue seconds_, realtime_;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t nextResume_ = 0;
    int loopCapHits_ = 0;

    std::vector<std::shared_ptr<InvokeState>> invokes_;
};

}  // namespace Engine
