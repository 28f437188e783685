/*
 * Steps coroutine routines and carries out a behaviour's requests to start tasks, stop them and
 * schedule delayed actions. The behaviour methods keep nothing themselves: they hand the scheduler
 * the owner and, where given, a name, with a null name meaning no filter. Each delayed action
 * becomes one InvokeState in a shared list. FireInvokes runs those that are due, while cancelling
 * only sets a flag that the end of that pass acts on.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/call_scope.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/internal/scheduler.hpp"

namespace Engine {

// ---- IEnumerator -----------------------------------------------------------------------------------

IEnumerator::Resumption IEnumerator::promise_type::yield_value(IEnumerator&& nested) {
    // std::any accepts only copyable values and an IEnumerator can only be moved, so a reader must
    // look for a shared_ptr to it.
    current = std::make_shared<IEnumerator>(std::move(nested));
    return {*this};
}

bool IEnumerator::MoveNext() {
    // Resuming an empty or finished handle is undefined, so this check is what lets callers call
    // again after the end.
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    auto& promise = handle_.promise();
    // The routine is already at its final suspend here. Taking the failure out makes the next call
    // answer false instead of raising it twice.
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
    // A handle that is empty or belongs to another behaviour is ignored.
    if (task.state() && task.state()->owner.get() == this) Scheduler::Get().StopTask(task.state());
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
    // The lookup happens now rather than when the delay ends, so an unknown name is logged at once
    // and schedules nothing.
    const MethodInfo* method = type().FindMethod(methodName);
    if (!method) {
        Debug::LogError(fmt::format("Trying to Invoke method: {}.{} couldn't be called.", type().fullName, methodName),
                        this);
        return;
    }
    // The stored action can outlive the behaviour, so it holds a Ref and checks it at the call
    // instead of capturing this.
    Ref<Behaviour> self(this);
    InvokeRepeating([self, method] {
        if (Behaviour* b = self.get()) method->invoke(*b, MessageArg{});
    }, delaySeconds, rateSeconds, methodName);
}

void Behaviour::Invoke(std::function<void()> action, float delaySeconds, std::string name) {
    InvokeRepeating(std::move(action), delaySeconds, 0.0f, std::move(name));
}

void Behaviour::InvokeRepeating(std::function<void()> action, float delaySeconds, float rateSeconds, std::string name) {
    InvokeState s;
    s.owner = Ref<Behaviour>(this);
    s.action = std::move(action);
    s.name = std::move(name);
    // At time 10, a delay of 2 and a rate of 0.5 fall due at 12, 12.5, 13 and so on. A negative
    // delay counts as 0, and a rate of 0 or less means a single call.
    s.next = Time::timeAsDouble() + std::max(0.0f, delaySeconds);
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

// ---- invokes -------------------------------------------------------------------------------------------

void Scheduler::AddInvoke(InvokeState invoke) { invokes_.push_back(std::make_shared<InvokeState>(std::move(invoke))); }

// Entries are only marked, because an action may cancel while FireInvokes is walking the list by
// index.
void Scheduler::CancelInvokes(Behaviour* owner, const std::string* name) {
    for (auto& i : invokes_)
        if (!i->cancelled && i->owner.get() == owner && (!name || i->name == *name)) i->cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string* name) const {
    for (auto& i : invokes_)
        if (!i->cancelled && i->owner.get() == owner && (!name || i->name == *name)) return true;
    return false;
}

void Scheduler::FireInvokes() {
    CallScope scope;
    if (invokes_.empty()) return;
    const double now = Time::timeAsDouble();
    size_t count = invokes_.size();  // invokes added by one that fires wait for the next frame
    for (size_t k = 0; k < count; ++k) {
        // The copied pointer keeps the entry alive and reachable if the action adds an invoke and
        // the vector reallocates.
        std::shared_ptr<InvokeState> i = invokes_[k];
        if (i->cancelled || !i->owner) {
            i->cancelled = true;
            continue;
        }
        if (now < i->next) continue;
        // Rescheduling comes before the call, so a one-shot that throws is not run again. The rate
        // is added to the due time, not to now, so late frames cause no drift; an entry several
        // periods behind catches up one call per pass.
        if (i->rate > 0)
            i->next += i->rate;
        else
            i->cancelled = true;
        try {
            i->action();
        } catch (const std::exception& e) {
            // The owner may be gone by now (the action destroyed it): named only through the handle.
            Debug::LogCallbackFailure(i->owner.get(), "Invoke", e.what());
        } catch (...) {
            Debug::LogCallbackFailure(i->owner.get(), "Invoke", "unknown failure");
        }
    }
    std::erase_if(invokes_, [](const std::shared_ptr<InvokeState>& i) { return i->cancelled; });
}

}  // namespace Engine
