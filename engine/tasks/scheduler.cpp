#include "engine/tasks/internal/scheduler.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/core/call_scope.hpp"

namespace Engine {

Scheduler& Scheduler::Get() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::Reset() {
    // Objects are gone by now: owners are not told, only the frames are freed, innermost first.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (auto& t : tasks) {
        t->done = true;
        ++t->ticket;
        ClearWait(*t);
        t->waiters.clear();
        if (!t->running) DisposeChain(*t);
    }
    nextFrame_.clear();
    fixedUpdate_.clear();
    endOfFrame_.clear();
    polled_.clear();
    woken_.clear();
    seconds_ = {};
    realtime_ = {};
    nextSequence_ = 0;
    loopCapHits_ = 0;
    invokes_.clear();
}

// ---- starting and stopping -----------------------------------------------------------------------------

Coroutine Scheduler::StartTask(Behaviour* owner, IEnumerator routine, std::string name) {
    auto task = std::make_shared<TaskState>();
    task->owner = Ref<Behaviour>(owner);
    task->stack.push_back({std::move(routine)});
    task->name = std::move(name);
    task->sequence = ++nextSequence_;
    task->index = tasks_.size();
    tasks_.push_back(task);
    ++owner->taskCount_;
    Resume(task);  // the first step runs inside the start call
    return Coroutine(task);
}

void Scheduler::StopTask(const std::shared_ptr<TaskState>& task) {
    std::shared_ptr<TaskState> keep = task;  // the caller's handle may go with the frames
    FinishTask(*keep);
}

void Scheduler::StopTasksOf(Behaviour* owner, const std::string* name) {
    if (owner->taskCount_ == 0) return;
    std::vector<std::shared_ptr<TaskState>> matching;
    for (auto& t : tasks_)
        if (!t->done && t->owner.get() == owner && (!name || t->name == *name)) matching.push_back(t);
    std::sort(matching.begin(), matching.end(),
              [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
    for (auto& t : matching) FinishTask(*t);
}

void Scheduler::FinishTask(TaskState& t) {
    if (t.done) return;
    t.done = true;
    ++t.ticket;
    if (Behaviour* owner = t.owner.get()) --owner->taskCount_;
    if (t.wait == WaitKind::Seconds) ++seconds_.stale;
    if (t.wait == WaitKind::Realtime) ++realtime_.stale;
    ClearWait(t);
    for (auto& weak : std::exchange(t.waiters, {}))
        if (auto waiter = weak.lock(); waiter && waiter->wait == WaitKind::Task && waiter->awaited.get() == &t)
            Wake(waiter);
    // Out of the live list; the caller holds a reference for the rest of this call.
    std::shared_ptr<TaskState> self = std::move(tasks_[t.index]);
    if (t.index + 1 != tasks_.size()) {
        tasks_[t.index] = std::move(tasks_.back());
        tasks_[t.index]->index = t.index;
    }
    tasks_.pop_back();
    if (!t.running) DisposeChain(t);
    Compact(seconds_);
    Compact(realtime_);
}

void Scheduler::DisposeChain(TaskState& t) {
    // Innermost first; a routine's destructors may run game code, so nothing is held across them.
    while (!t.stack.empty()) {
        IEnumerator routine = std::move(t.stack.back().routine);
        t.stack.pop_back();
        routine.Dispose();
    }
}

void Scheduler::Compact(TimerQueue& queue) {
    if (queue.stale < 64 || queue.stale * 2 < queue.heap.size()) return;
    std::erase_if(queue.heap, [](const Timer& timer) { return !timer.entry.current(); });
    std::make_heap(queue.heap.begin(), queue.heap.end(), Later);
    queue.stale = 0;
}

// ---- running a task ------------------------------------------------------------------------------------

void Scheduler::LogFailure(const TaskState& t, const std::exception_ptr& failure) const {
    Behaviour* owner = t.owner.get();
    std::string what = "unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogException(fmt::format("task {}of {}: {}", t.name.empty() ? "" : "\"" + t.name + "\" ",
                                    owner ? owner->name() : std::string("?"), what),
                        owner);
}

void Scheduler::HitLoopCap(const char* what) {
    ++loopCapHits_;
    Debug::LogWarning(fmt::format("task loop cap of {} {} hit in frame {}", kLoopCap, what, Time::frameCount()));
}

void Scheduler::Resume(const std::shared_ptr<TaskState>& t) {
    CallScope scope;  // a step may destroy its owner or anything else: nothing is freed until it returns
    if (!t->owner) {  // the owner went without stopping its tasks
        FinishTask(*t);
        return;
    }
    ClearWait(*t);
    t->running = true;
    const std::uint64_t resume = ++nextResume_;
    // The chain runs in this loop rather than by recursion, so its depth costs no C stack.
    while (!t->done) {
        TaskState::Routine& top = t->stack.back();
        if (top.resume != resume) {
            top.resume = resume;
            top.steps = 0;
        }
        if (++top.steps > kLoopCap) {  // a routine whose nested routines all end at once, over and over
            HitLoopCap("steps of one routine");
            SetWait(t, std::any());
            break;
        }
        bool more = false;
        std::exception_ptr failure;
        try {
            more = top.routine.MoveNext();
        } catch (...) {
            failure = std::current_exception();
        }
        if (t->done) {  // stopped during the step: disposed below, now that the step has returned
            if (failure) LogFailure(*t, failure);
            break;
        }
        if (!more || failure) {
            IEnumerator ended = std::move(t->stack.back().routine);
            t->stack.pop_back();
            ended.Dispose();
            if (t->done) break;
            if (t->stack.empty()) {
                if (failure) LogFailure(*t, failure);
                FinishTask(*t);
                break;
            }
            if (failure) t->stack.back().routine.RaiseOnResume(failure);
            continue;  // the parent continues in this resume
        }
        const std::any& item = t->stack.back().routine.Current();
        if (auto* nested = std::any_cast<std::shared_ptr<IEnumerator>>(&item)) {
            IEnumerator child = *nested ? std::move(**nested) : IEnumerator();
            if (!child.valid()) continue;  // nothing to run: the parent goes on
            t->stack.push_back({std::move(child)});
            continue;  // its first step runs now
        }
        SetWait(t, item);
        break;
    }
    t->running = false;
    if (t->done) DisposeChain(*t);
}

void Scheduler::ClearWait(TaskState& t) {
    t.predicate = nullptr;
    t.custom.reset();
    t.operationDone.Disconnect();
    t.operation.reset();
    t.awaited.reset();
}

void Scheduler::Wake(const std::shared_ptr<TaskState>& t) { woken_.push_back({t, t->ticket}); }

void Scheduler::SetWait(const std::shared_ptr<TaskState>& t, const std::any& item) {
    TaskState& s = *t;
    s.waitFrame = Time::frameCount();
    s.wait = WaitKind::NextFrame;
    const Entry entry{t, ++s.ticket};
    if (auto* w = std::any_cast<WaitForSeconds>(&item)) {
        s.wait = WaitKind::Seconds;
        s.until = Time::timeAsDouble() + w->seconds;
        seconds_.heap.push_back({s.until, s.sequence, entry});
        std::push_heap(seconds_.heap.begin(), seconds_.heap.end(), Later);
    } else if (auto* r = std::any_cast<WaitForSecondsRealtime>(&item)) {
        s.wait = WaitKind::Realtime;
        s.until = Time::unscaledTimeAsDouble() + r->seconds;
        realtime_.heap.push_back({s.until, s.sequence, entry});
        std::push_heap(realtime_.heap.begin(), realtime_.heap.end(), Later);
    } else if (std::any_cast<WaitForFixedUpdate>(&item)) {
        s.wait = WaitKind::FixedUpdate;
        fixedUpdate_.push_back(entry);
    } else if (std::any_cast<WaitForEndOfFrame>(&item)) {
        s.wait = WaitKind::EndOfFrame;
        endOfFrame_.push_back(entry);
    } else if (auto* u = std::any_cast<WaitUntil>(&item)) {
        s.wait = WaitKind::Until;
        s.predicate = u->predicate;
        polled_.push_back(entry);
    } else if (auto* ww = std::any_cast<WaitWhile>(&item)) {
        s.wait = WaitKind::While;
        s.predicate = ww->predicate;
        polled_.push_back(entry);
    } else if (auto* custom = std::any_cast<std::shared_ptr<CustomYieldInstruction>>(&item)) {
        s.wait = WaitKind::Custom;
        s.custom = *custom;
        polled_.push_back(entry);
    } else if (auto* op = std::any_cast<AsyncOperationPtr>(&item)) {
        s.wait = WaitKind::Operation;
        s.operation = *op;
        if (!s.operation) {
            Wake(t);
        } else {
            std::weak_ptr<TaskState> weak = t;
            const std::uint64_t ticket = entry.ticket;
            // Called at once when the operation has already completed.
            s.operationDone = s.operation->completed.Subscribe([weak, ticket](AsyncOperation&) {
                if (auto task = weak.lock(); task && task->ticket == ticket) Get().Wake(task);
            });
        }
    } else if (auto* c = std::any_cast<Coroutine>(&item)) {
        s.wait = WaitKind::Task;
        s.awaited = c->state();
        if (!s.awaited || s.awaited->done)
            Wake(t);
        else
            s.awaited->waiters.push_back(t);
    } else {
        // Nothing, NextFrame, or an item kept for a typed task: one frame.
        nextFrame_.push_back(entry);
    }
}

// ---- frame phases --------------------------------------------------------------------------------------

void Scheduler::ResumeTasks(WaitKind phase) {
    if (phase == WaitKind::FixedUpdate)
        RunList(fixedUpdate_);
    else if (phase == WaitKind::EndOfFrame)
        RunList(endOfFrame_);
    else
        RunFramePhase();
}

namespace {
template <class E>
void SortByStart(std::vector<E>& entries) {
    auto byStart = [](const E& a, const E& b) { return a.task->sequence < b.task->sequence; };
    if (std::is_sorted(entries.begin(), entries.end(), byStart)) return;  // the usual case, frame after frame
    std::sort(entries.begin(), entries.end(), byStart);
}
}  // namespace

void Scheduler::RunList(std::vector<Entry>& list) {
    if (list.empty()) return;
    // Tasks that wait on this phase again go into the fresh list, for its next run.
    std::vector<Entry> ready = std::exchange(list, {});
    std::erase_if(ready, [](const Entry& e) { return !e.current(); });
    SortByStart(ready);
    for (auto& e : ready)
        if (e.current()) Resume(e.task);
}

void Scheduler::PopDue(TimerQueue& queue, double now, int frame, std::vector<Entry>& ready) {
    auto& heap = queue.heap;
    while (!heap.empty() && heap.front().until <= now) {
        std::pop_heap(heap.begin(), heap.end(), Later);
        Entry entry = std::move(heap.back().entry);
        heap.pop_back();
        if (!entry.current()) {
            if (queue.stale > 0) --queue.stale;
            continue;
        }
        // Due already in the frame it began (a zero wait): it is due the next frame all the same.
        (entry.task->waitFrame < frame ? ready : nextFrame_).push_back(std::move(entry));
    }
}

void Scheduler::TakeWoken(int frame, std::vector<Entry>& ready) {
    if (woken_.empty()) return;
    for (auto& e : std::exchange(woken_, {})) {
        if (!e.current()) continue;
        (e.task->waitFrame < frame ? ready : nextFrame_).push_back(std::move(e));
    }
}

bool Scheduler::PollReady(TaskState& t) {
    try {
        switch (t.wait) {
            case WaitKind::Until: return !t.predicate || t.predicate();
            case WaitKind::While: return !t.predicate || !t.predicate();
            case WaitKind::Custom: return !t.custom || !t.custom->keepWaiting();
            default: return true;
        }
    } catch (...) {
        // A failing wait is a failure of the task.
        LogFailure(t, std::current_exception());
        FinishTask(t);
        return false;
    }
}

void Scheduler::RunFramePhase() {
    const int frame = Time::frameCount();
    std::vector<Entry> ready;
    ready.reserve(nextFrame_.size() + polled_.size() + woken_.size());
    if (!nextFrame_.empty()) {
        for (auto& e : std::exchange(nextFrame_, {})) {
            if (!e.current()) continue;
            (e.task->waitFrame < frame ? ready : nextFrame_).push_back(std::move(e));
        }
    }
    PopDue(seconds_, Time::timeAsDouble(), frame, ready);
    PopDue(realtime_, Time::unscaledTimeAsDouble(), frame, ready);
    if (!polled_.empty()) {
        // Evaluated in start order at their turn below, so a predicate sees what earlier tasks did.
        for (auto& e : std::exchange(polled_, {})) {
            if (!e.current()) continue;
            (e.task->waitFrame < frame ? ready : polled_).push_back(std::move(e));
        }
    }
    TakeWoken(frame, ready);

    // Later passes resume the tasks woken during a pass (the task they waited on ended in it).
    for (int pass = 0; !ready.empty(); ++pass) {
        if (pass == kLoopCap) {
            HitLoopCap("passes");
            for (auto& e : ready) nextFrame_.push_back(std::move(e));
            break;
        }
        SortByStart(ready);
        for (auto& e : ready) {
            if (!e.current()) continue;  // stopped by a task that ran before it
            TaskState& t = *e.task;
            const bool polled = t.wait == WaitKind::Until || t.wait == WaitKind::While || t.wait == WaitKind::Custom;
            if (polled && !PollReady(t)) {
                if (e.current()) polled_.push_back(std::move(e));
                continue;
            }
            if (e.current()) Resume(e.task);
        }
        ready.clear();
        TakeWoken(frame, ready);
    }
}

}  // namespace Engine
