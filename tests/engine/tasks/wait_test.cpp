/*
 * Checks at which frame a coroutine wakes from each kind of wait, and in what order several of
 * them wake. Tests start tasks on a Host component and move time by hand with Driver::StepFrames;
 * a task yields its wait and, once resumed, logs the frame count or a name. Expected frames are
 * offsets from a frame count read before stepping, so adding or removing a stepped frame shifts
 * the later expectations of that test. Tasks write through pointers to locals of the test, so a
 * task that is still waiting must not be stepped after those locals are gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/async_operation.hpp"
#include "tests/engine/probe.hpp"
#include "tests/engine/tasks/task_helpers.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::KernelTest;
using TestSupport::Driver;

using EngineTests::Count;
using EngineTests::Host;

namespace {

// A wait that never ends by itself: a task yielding it stays parked until it is stopped, and the
// caller's counter shows how often it was polled.
struct Polled : CustomYieldInstruction {
    int* calls;
    explicit Polled(int* c) : calls(c) {}
    bool keepWaiting() override {
        ++*calls;
        return true;
    }
};

// Waits on `item`, then records the frame it resumed in.
IEnumerator WaitOn(std::any item, std::vector<int>* resumedIn) {
    // The item is a by-value parameter, so it lives in the coroutine frame across the suspension.
    // A task stopped here never reaches the next line and leaves no entry.
    co_yield item;
    resumedIn->push_back(Time::frameCount());
}

}  // namespace

TEST_F(KernelTest, APolledWaitIsEvaluatedExactlyOncePerFrame) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    int steps = 0;
    host->StartCoroutine(Count(&steps));  // resumes every frame, so each frame has a second pass for waiters
    struct Case {
        const char* kind;
        std::function<std::any(int* calls)> wait;
    };
    // The predicates count their calls and keep the wait open: the counter is 1 or more after the
    // increment, so "< 0" never lets WaitUntil go and "> 0" holds WaitWhile. The Polled pointer is
    // converted to the base pointer type first because std::any remembers the exact type stored in
    // it.
    const std::vector<Case> cases = {
        {"WaitUntil", [](int* calls) { return std::any(WaitUntil{[calls] { return ++*calls < 0; }}); }},
        {"WaitWhile", [](int* calls) { return std::any(WaitWhile{[calls] { return ++*calls > 0; }}); }},
        {"CustomYieldInstruction",
         [](int* calls) { return std::any(std::shared_ptr<CustomYieldInstruction>(std::make_shared<Polled>(calls))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        int calls = 0;
        std::vector<int> resumed;
        Coroutine task = host->StartCoroutine(WaitOn(c.wait(&calls), &resumed));
        Coroutine waiter = host->StartCoroutine(WaitOn(task, &resumed));  // woken only when the first ends
        Driver::StepFrames(10, 0.05f);                                   // two or three fixed steps a frame
        // Ten frames give ten calls, although each frame also has several fixed steps and a second
        // pass for waiters; polling in any of those would push the count above 10.
        EXPECT_EQ(calls, 10);
        EXPECT_TRUE(resumed.empty());
        // Both tasks point at calls and resumed, which die with this iteration. The waiter goes
        // first, since ending the task it waits on would make it ready to run and write there.
        host->StopCoroutine(waiter);
        host->StopCoroutine(task);
    }
}

TEST_F(KernelTest, APredicateIsEvaluatedAtItsTasksTurnSoItSeesWhatEarlierTasksDidThatFrame) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    bool flag = false;
    std::vector<int> resumed;
    // The flag comes in as a parameter, not a capture: the lambda object is a temporary that is
    // gone when the coroutine resumes, while parameters are kept in the coroutine frame.
    host->StartCoroutine([](bool* f) -> IEnumerator {
        co_yield nullptr;
        *f = true;
    }(&flag));
    host->StartCoroutine(WaitOn(WaitUntil{[&] { return flag; }}, &resumed));
    const int start = Time::frameCount();
    Driver::StepFrames(1);
    // The setter was started first, so in frame start + 1 it raises the flag before the predicate
    // has its turn. Polling all predicates ahead of the tasks would give start + 2.
    EXPECT_EQ(resumed, (std::vector<int>{start + 1}));
}

TEST_F(KernelTest, ATaskWaitingOnAnotherResumesInTheFrameThatOneEndsOrIsStopped) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    std::vector<int> resumed;
    const int start = Time::frameCount();

    Coroutine timed = host->StartCoroutine(WaitOn(WaitForSeconds{0.1f}, &resumed));
    host->StartCoroutine(WaitOn(timed, &resumed));
    Driver::StepFrames(4, 0.04f);  // due at 0.12 s, the third frame
    // Both entries carry the same frame: the waiter is released in the frame its timer task ends,
    // not one later.
    EXPECT_EQ(resumed, (std::vector<int>{start + 3, start + 3}));

    resumed.clear();
    Coroutine endless = host->StartCoroutine(WaitOn(WaitUntil{[] { return false; }}, &resumed));
    host->StartCoroutine(WaitOn(endless, &resumed));
    Driver::StepFrames(2);
    host->StopCoroutine(endless);
    EXPECT_TRUE(resumed.empty()) << "released in the frame phase, not inside the stop call";
    Driver::StepFrames(1);
    // Four frames ran above, two before the stop and one after it, hence start + 7. The single
    // entry is the waiter's, as the stopped task does not run on to its log line.
    EXPECT_EQ(resumed, (std::vector<int>{start + 7}));

    resumed.clear();
    Coroutine atEnd = host->StartCoroutine(WaitOn(WaitForEndOfFrame{}, &resumed));
    host->StartCoroutine(WaitOn(atEnd, &resumed));
    Driver::StepFrames(2);
    EXPECT_EQ(resumed, (std::vector<int>{start + 8, start + 9})) << "ended after the frame phase: the next frame";
}

namespace {
// Has no work of its own, so it completes exactly when a test calls Complete().
struct ManualOperation : AsyncOperation {};
}  // namespace

TEST_F(KernelTest, ATaskWaitingOnAnOperationResumesInTheFramePhaseAfterItCompletes) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    std::vector<int> resumed;
    const int start = Time::frameCount();
    auto op = std::make_shared<ManualOperation>();
    // Converted to AsyncOperationPtr so that the std::any holds the base pointer type and not a
    // pointer to ManualOperation.
    host->StartCoroutine(WaitOn(AsyncOperationPtr(op), &resumed));
    Driver::StepFrames(3);
    EXPECT_TRUE(resumed.empty());
    op->Complete();
    EXPECT_TRUE(resumed.empty()) << "completion wakes the task, it does not run it";
    Driver::StepFrames(1);
    EXPECT_EQ(resumed, (std::vector<int>{start + 4}));
}

TEST_F(KernelTest, EveryWaitBegunInTheFramePhaseLastsUntilTheNextFrame) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    auto completed = std::make_shared<ManualOperation>();
    completed->Complete();
    std::vector<int> ignored;
    // Needs one frame to end; the assertion below makes sure the "ended task" case really waits on
    // a finished task.
    Coroutine finished = host->StartCoroutine(WaitOn(NextFrame{}, &ignored));
    Driver::StepFrames(1);
    ASSERT_TRUE(finished.done());
    const std::vector<std::pair<const char*, std::any>> cases = {
        {"zero seconds", WaitForSeconds{0}},
        {"zero real seconds", WaitForSecondsRealtime{0}},
        {"a true predicate", WaitUntil{[] { return true; }}},
        {"a completed operation", AsyncOperationPtr(completed)},
        {"an ended task", finished},
    };
    for (const auto& [name, item] : cases) {
        SCOPED_TRACE(name);
        int waitedIn = 0;
        std::vector<int> resumed;
        // The first yield moves the start of the tested wait out of StartCoroutine and into the
        // frame phase. A wait that is already satisfied could otherwise be resumed by a later pass
        // of the same frame.
        host->StartCoroutine([](std::any wait, int* began, std::vector<int>* out) -> IEnumerator {
            co_yield nullptr;
            *began = Time::frameCount();  // inside the frame phase, where later passes follow
            co_yield wait;
            out->push_back(Time::frameCount());
        }(item, &waitedIn, &resumed));
        // Frame one begins the wait and frame two ends it; the task is then finished before
        // waitedIn and resumed go out of scope.
        Driver::StepFrames(3);
        EXPECT_EQ(resumed, (std::vector<int>{waitedIn + 1}));
    }
}

TEST_F(KernelTest, TasksReadyInTheSamePhaseResumeInTheOrderTheyWereStarted) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    // This lambda may capture because it is a named local that outlives the coroutines made from
    // it; they all finish within the frames stepped below.
    auto record = [this](std::any item, std::string name) -> IEnumerator {
        co_yield item;
        recorder.Add(name);
    };
    host->StartCoroutine(record(WaitForSeconds{0.15f}, "later timer"));
    host->StartCoroutine(record(WaitUntil{[] { return true; }}, "predicate"));
    host->StartCoroutine(record(WaitForSecondsRealtime{0.05f}, "real timer"));
    host->StartCoroutine(record(WaitForSeconds{0.1f}, "earlier timer"));
    host->StartCoroutine(record(NextFrame{}, "next frame"));
    // One frame of 0.2 s makes all five ready together, the timers being due at 0.15, 0.05 and 0.1
    // s. Sorting by due time would put "real timer" first.
    Driver::StepFrames(1, 0.2f);
    EXPECT_EQ(recorder.lines(), (Lines{"later timer", "predicate", "real timer", "earlier timer", "next frame"}));

    recorder.Clear();
    host->StartCoroutine(record(WaitForFixedUpdate{}, "fixed 1"));
    host->StartCoroutine(record(WaitForFixedUpdate{}, "fixed 2"));
    host->StartCoroutine([](TestSupport::Recorder* r) -> IEnumerator {
        // Waiting again inside a fixed step leads to the next fixed step, not the next frame, so
        // this task logs three times in one frame while the two above log once, in the first step.
        for (int i = 0; i < 3; ++i) {
            co_yield WaitForFixedUpdate{};
            r->Add("each fixed step");
        }
    }(&recorder));
    Driver::StepFrames(1, 0.07f);  // three fixed steps
    EXPECT_EQ(recorder.lines(), (Lines{"fixed 1", "fixed 2", "each fixed step", "each fixed step", "each fixed step"}));
}

TEST_F(KernelTest, ACompletedOperationCallsAHandlerAddedLaterAtOnceAndRaisesOnlyOnce) {
    ManualOperation op;
    int before = 0, subscribedAfter = 0, addedAfter = 0;
    Connection early = op.completed.Subscribe([&](AsyncOperation& o) {
        EXPECT_TRUE(o.isDone());
        ++before;
    });
    op.Complete();
    // The second call must not raise the event again, which the count of 1 below confirms.
    op.Complete();
    EXPECT_EQ(before, 1);
    // The operation is already complete, so the handler runs inside Subscribe; Add below behaves
    // the same way.
    Connection late = op.completed.Subscribe([&](AsyncOperation& o) {
        EXPECT_EQ(&o, &op);
        ++subscribedAfter;
    });
    op.completed.Add([&](AsyncOperation&) { ++addedAfter; });
    EXPECT_EQ(subscribedAfter, 1);
    EXPECT_EQ(addedAfter, 1);
    // Raising the event by hand reaches nobody: the sum stays at the three calls already made, one
    // per handler.
    op.completed.Invoke(op);
    EXPECT_EQ(before + subscribedAfter + addedAfter, 3) << "handlers are not kept past the completion";
}
