#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {

// ---- IEnumerator -----------------------------------------------------------------------------------

std::suspend_always IEnumerator::promise_type::yield_value(IEnumerator&& nested) {
    current = std::make_shared<IEnumerator>(std::move(nested));
    return {};
}

bool IEnumerator::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    auto& promise = handle_.promise();
    if (promise.failure) {
        auto failure = std::exchange(promise.failure, nullptr);
        std::rethrow_exception(failure);
    }
    return !handle_.done();
}

const std::any& IEnumerator::Current() const {
    static const std::any none;
    return handle_ ? handle_.promise().current : none;
}

bool Coroutine::done() const { return !state_ || state_->done; }

// ---- Behaviour task API --------------------------------------------------------------------------------

Coroutine Behaviour::StartCoroutine(IEnumerator routine) { return StartCoroutine(std::string(), std::move(routine)); }

Coroutine Behaviour::StartCoroutine(std::string routineName, IEnumerator routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError(fmt::format("Coroutine couldn't be started because the game object '{}' is inactive!", name()),
                        this);
        return {};
    }
    return Scheduler::Get().StartTask(this, std::move(routine), std::move(routineName));
}

void Behaviour::StopCoroutine(const Coroutine& task) {
    if (task.state() && task.state()->owner == this) Scheduler::Get().StopTask(task.state());
}

void Behaviour::StopCoroutine(std::string_view routineName) {
    std::string name(routineName);
    Scheduler::Get().StopTasksOf(this, &name);
}

void Behaviour::StopAllCoroutines() { Scheduler::Get().StopTasksOf(this, nullptr); }

void Behaviour::Invoke(std::string methodName, float delaySeconds) {
    InvokeRepeating(std::move(methodName), delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string methodName, float delaySeconds, float rateSeconds) {
    const MethodInfo* method = type().FindMethod(methodName);
    if (!method) {
        Debug::LogError(fmt::format("Trying to Invoke method: {}.{} couldn't be called.", type().fullName, methodName),
                        this);
        return;
    }
    Ref<Behaviour> self(this);
    InvokeRepeating([self, method] {
        if (self) method->invoke(*self.get(), MessageArg{});
    }, delaySeconds, rateSeconds, methodName);
}

void Behaviour::Invoke(std::function<void()> action, float delaySeconds, std::string name) {
    InvokeRepeating(std::move(action), delaySeconds, 0.0f, std::move(name));
}

void Behaviour::InvokeRepeating(std::function<void()> action, float delaySeconds, float rateSeconds, std::string name) {
    InvokeState s;
    s.owner = this;
    s.ownerAnchor = Ref<Object>(this);
    s.action = std::move(action);
    s.name = std::move(name);
    s.next = World::Get().time + std::max(0.0f, delaySeconds);
    s.rate = std::max(0.0f, rateSeconds);
    Scheduler::Get().AddInvoke(std::move(s));
}

void Behaviour::CancelInvoke() { Scheduler::Get().CancelInvokes(this, nullptr); }
void Behaviour::CancelInvoke(std::string_view name) {
    std::string n(name);
    Scheduler::Get().CancelInvokes(this, &n);
}
bool Behaviour::IsInvoking() const { return Scheduler::Get().IsInvoking(this, nullptr); }
bool Behaviour::IsInvoking(std::string_view name) const {
    std::string n(name);
    return Scheduler::Get().IsInvoking(this, &n);
}

Scheduler& Scheduler::Get() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::Reset() {
    for (auto& t : tasks_) t->routine.Dispose();
    tasks_.clear();
    invokes_.clear();
}

// ---- scheduler -----------------------------------------------------------------------------------------

Coroutine Scheduler::StartTask(Behaviour* owner, IEnumerator routine, std::string name) {
    auto task = std::make_shared<TaskState>();
    task->owner = owner;
    task->ownerAnchor = Ref<Object>(owner);
    task->routine = std::move(routine);
    task->name = std::move(name);
    ++owner->taskCount_;
    tasks_.push_back(task);
    Resume(task);  // the first step runs inside the start call
    return Coroutine(task);
}

void Scheduler::FinishTask(TaskState& t) {
    if (t.done) return;
    t.done = true;
    if (t.ownerAnchor) --t.owner->taskCount_;
    t.predicate = nullptr;
    t.operation.reset();
    t.awaited.reset();
    t.custom.reset();
    if (!t.running) t.routine.Dispose();
}

void Scheduler::StopTask(const std::shared_ptr<TaskState>& task) { FinishTask(*task); }

void Scheduler::StopTasksOf(Behaviour* owner, const std::string* name) {
    if (owner->taskCount_ == 0) return;
    for (auto& t : tasks_)
        if (!t->done && t->owner == owner && t->ownerAnchor && (!name || t->name == *name)) FinishTask(*t);
}

void Scheduler::Resume(const std::shared_ptr<TaskState>& t) {
    World::Scope scope;  // the step may destroy its owner; nothing is freed until the step is over
    t->running = true;
    t->lastResumeFrame = World::Get().frameCount;
    bool more = false;
    try {
        more = t->routine.MoveNext();
    } catch (const std::exception& e) {
        Debug::LogException(fmt::format("task {}of {}: {}", t->name.empty() ? "" : "\"" + t->name + "\" ",
                                        t->ownerAnchor ? t->owner->name() : std::string("?"), e.what()));
    } catch (...) {
        Debug::LogException("task failed with an unknown failure");
    }
    t->running = false;
    if (t->done) {  // stopped during its own step
        t->routine.Dispose();
        return;
    }
    if (!more) {
        FinishTask(*t);
        return;
    }
    SetWait(*t, t->routine.Current());
}

void Scheduler::SetWait(TaskState& t, const std::any& item) {
    t.waitFrame = World::Get().frameCount;
    t.wait = WaitKind::NextFrame;
    t.predicate = nullptr;
    t.operation.reset();
    t.awaited.reset();
    t.custom.reset();
    if (!item.has_value()) return;
    if (auto* w = std::any_cast<WaitForSeconds>(&item)) {
        t.wait = WaitKind::Seconds;
        t.until = World::Get().time + w->seconds;
    } else if (auto* r = std::any_cast<WaitForSecondsRealtime>(&item)) {
        t.wait = WaitKind::Realtime;
        t.until = World::Get().realtime + r->seconds;
    } else if (std::any_cast<WaitForFixedUpdate>(&item)) {
        t.wait = WaitKind::FixedUpdate;
    } else if (std::any_cast<WaitForEndOfFrame>(&item)) {
        t.wait = WaitKind::EndOfFrame;
    } else if (auto* u = std::any_cast<WaitUntil>(&item)) {
        t.wait = WaitKind::Until;
        t.predicate = u->predicate;
    } else if (auto* ww = std::any_cast<WaitWhile>(&item)) {
        t.wait = WaitKind::While;
        t.predicate = ww->predicate;
    } else if (auto* op = std::any_cast<AsyncOperationPtr>(&item)) {
        t.wait = WaitKind::Operation;
        t.operation = *op;
    } else if (auto* c = std::any_cast<Coroutine>(&item)) {
        t.wait = WaitKind::Task;
        t.awaited = c->state();
    } else if (auto* nested = std::any_cast<std::shared_ptr<IEnumerator>>(&item)) {
        // A routine yielded directly runs nested on the same owner; this task waits for it.
        Coroutine child = StartTask(t.owner, std::move(**nested), std::string());
        t.wait = WaitKind::Task;
        t.awaited = child.state();
    } else if (auto* custom = std::any_cast<std::shared_ptr<CustomYieldInstruction>>(&item)) {
        t.wait = WaitKind::Custom;
        t.custom = *custom;
    }
    // Anything else (NextFrame, a typed result) waits one frame.
}

bool Scheduler::TaskReady(TaskState& t, WaitKind phase) const {
    if (t.done || t.running) return false;
    if (phase == WaitKind::FixedUpdate) return t.wait == WaitKind::FixedUpdate;
    if (phase == WaitKind::EndOfFrame) return t.wait == WaitKind::EndOfFrame;
    if (t.lastResumeFrame == World::Get().frameCount) return false;  // once per frame
    if (t.waitFrame >= World::Get().frameCount) return false;  // every wait lasts at least until the next frame
    switch (t.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return World::Get().time >= t.until;
        case WaitKind::Realtime: return World::Get().realtime >= t.until;
        case WaitKind::Until: return !t.predicate || t.predicate();
        case WaitKind::While: return !t.predicate || !t.predicate();
        case WaitKind::Operation: return !t.operation || t.operation->isDone();
        case WaitKind::Task: return !t.awaited || t.awaited->done;
        case WaitKind::Custom: return !t.custom || !t.custom->keepWaiting();
        default: return false;
    }
}

void Scheduler::ResumeTasks(WaitKind phase) {
    // Later passes resume tasks whose wait ended during this pass (a nested task that finished).
    int pass = 0;
    for (;; ++pass) {
        if (pass == World::kSameFrameLoopCap) {
            ++World::Get().loopCapHits;
            Debug::LogWarning(fmt::format("task loop cap of {} passes hit in frame {}", World::kSameFrameLoopCap, World::Get().frameCount));
            break;
        }
        bool resumed = false;
        size_t count = tasks_.size();  // tasks started during the pass ran their first step already
        for (size_t i = 0; i < count; ++i) {
            TaskState& candidate = *tasks_[i];
            if (!candidate.ownerAnchor) {
                candidate.done = true;
                continue;
            }
            if (!TaskReady(candidate, phase)) continue;
            std::shared_ptr<TaskState> t = tasks_[i];  // the list may grow while it runs
            if (phase == WaitKind::FixedUpdate) t->waitFrame = -1;
            Resume(t);
            resumed = true;
        }
        if (!resumed || phase != WaitKind::NextFrame) break;
    }
    std::erase_if(tasks_, [](const std::shared_ptr<TaskState>& t) {
        if (t->done && !t->running) {
            t->routine.Dispose();
            return true;
        }
        return false;
    });
}

void Scheduler::AddInvoke(InvokeState invoke) { invokes_.push_back(std::make_shared<InvokeState>(std::move(invoke))); }

void Scheduler::CancelInvokes(Behaviour* owner, const std::string* name) {
    if (invokes_.empty()) return;
    for (auto& i : invokes_)
        if (!i->cancelled && i->owner == owner && (!name || i->name == *name)) i->cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string* name) const {
    for (auto& i : invokes_)
        if (!i->cancelled && i->ownerAnchor && i->owner == owner && (!name || i->name == *name)) return true;
    return false;
}

void Scheduler::FireInvokes() {
    size_t count = invokes_.size();
    for (size_t k = 0; k < count; ++k) {
        std::shared_ptr<InvokeState> i = invokes_[k];
        if (i->cancelled || !i->ownerAnchor) {
            i->cancelled = true;
            continue;
        }
        if (World::Get().time < i->next) continue;
        if (i->rate > 0)
            i->next += i->rate;
        else
            i->cancelled = true;
        World::Get().CallSafely(i->owner, "Invoke", i->action);
    }
    std::erase_if(invokes_, [](const std::shared_ptr<InvokeState>& i) { return i->cancelled; });
}

}  // namespace Engine
