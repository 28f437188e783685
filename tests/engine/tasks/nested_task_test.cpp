/*
 * Runs routines that yield other routines and checks how such a chain starts, resumes, fails and
 * stops. A start call carries the chain down to its first suspension, and Driver::StepFrames moves
 * it on from there. Routines write lines to a Recorder as they step, and a local with a recording
 * destructor adds a line when a frame is freed, so one list shows both progress and teardown
 * order. The recorders, counters and callbacks are passed as raw pointers and must outlive the
 * routines that use them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::KernelTest;
using TestSupport::Driver;
using TestSupport::Recorder;

namespace {

struct Host : Behaviour {};

// Records when its routine's frame is freed.
struct Disposal {
    Recorder* recorder;
    const char* routine;
    // As a local of a coroutine, this is destroyed when the routine ends, when an exception leaves
    // it, or when its suspended frame is destroyed, so the line appears in all three cases.
    ~Disposal() { recorder->Add(std::string("disposed ") + routine); }
};

// The innermost routine writes a local of its parent's frame in every step, after `stop` (when set) ran
// in its second step: were that frame freed under it, the write would be a use after free.
IEnumerator Inner(Recorder* r, const std::function<void()>* stop, int* parentLocal) {
    Disposal d{r, "inner"};
    for (int step = 0;; ++step) {
        r->Add("inner step");
        // Step 0 runs inside the start call, before the caller has the task handle. Waiting for
        // step 1 means the handle is set by the time a stop by handle uses it.
        if (step == 1 && *stop) (*stop)();
        ++*parentLocal;
        co_yield nullptr;
    }
}
IEnumerator Middle(Recorder* r, const std::function<void()>* stop) {
    Disposal d{r, "middle"};
    int local = 0;
    // The address of `local` stays valid because this frame remains suspended, and alive, while
    // Inner runs. Stopping the chain from within Inner must therefore not free this frame until
    // Inner's step has finished.
    co_yield Inner(r, stop, &local);
    // A stopped chain must not resume its parents, so neither this line nor Outer's matching one
    // is in the expected list.
    r->Add("middle went on");
}
IEnumerator Outer(Recorder* r, const std::function<void()>* stop) {
    Disposal d{r, "outer"};
    co_yield Middle(r, stop);
    r->Add("outer went on");
}

}  // namespace

TEST_F(KernelTest, StoppingANestedChainStopsEveryRoutineInnermostFirstFromOutsideOrInsideItsInnermostStep) {
    struct Case {
        const char* how;
        std::function<void(Host* host, const Coroutine& task)> stop;
    };
    const std::vector<Case> cases = {
        {"StopCoroutine by handle", [](Host* h, const Coroutine& t) { h->StopCoroutine(t); }},
        {"StopCoroutine by name", [](Host* h, const Coroutine&) { h->StopCoroutine("chain"); }},
        {"StopAllCoroutines", [](Host* h, const Coroutine&) { h->StopAllCoroutines(); }},
        {"destroying the owner at once", [](Host* h, const Coroutine&) { DestroyImmediate(h->gameObject()); }},
        {"destroying the owner's component at once", [](Host* h, const Coroutine&) { DestroyImmediate(h); }},
        {"deactivating the owner", [](Host* h, const Coroutine&) { h->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        for (bool inside : {false, true}) {
            SCOPED_TRACE(std::string(c.how) + (inside ? ", inside the innermost step" : ", from outside"));
            Recorder r;
            Host* host = GameObject::Create("H")->AddComponent<Host>();
            // Some cases destroy the host, which leaves the raw pointer dangling; the handle tells
            // whether it may still be used.
            Ref<Host> hostRef(host);
            Coroutine task;
            std::function<void()> stopInside;
            // Captures `task` by reference, as it is assigned after this callback is made.
            if (inside) stopInside = [&] { c.stop(host, task); };
            task = host->StartCoroutine("chain", Outer(&r, &stopInside));
            EXPECT_EQ(r.lines(), (std::vector<std::string>{"inner step"})) << "the chain's first steps ran at once";
            // Inner takes its second step here in both variants. The inside variant stops during
            // that step and the outside one just after it, so both must record two steps.
            Driver::StepFrames(1);
            if (!inside) c.stop(host, task);
            // Further frames would expose a routine that was left running.
            Driver::StepFrames(3);
            EXPECT_EQ(r.lines(), (std::vector<std::string>{"inner step", "inner step", "disposed inner",
                                                            "disposed middle", "disposed outer"}));
            EXPECT_TRUE(task.done());
            if (Host* alive = hostRef.get()) {
                EXPECT_EQ(alive->runningTaskCount(), 0);
                DestroyImmediate(alive->gameObject());
            }
        }
    }
}

namespace {
// Builds depth + 1 routines, each waiting for the one below. For depth 2 there are three:
// `reached` becomes 1 at the bottom, and `unwound` becomes 3 once all have ended.
IEnumerator Deep(int depth, int* reached, int* unwound) {
    if (depth == 0) {
        ++*reached;
        co_yield nullptr;
    } else {
        co_yield Deep(depth - 1, reached, unwound);
    }
    ++*unwound;
}
}  // namespace

// Resuming or freeing the chain by recursion would use native stack for each of its 100001 levels,
// so this depth tests both the normal end and the stop.
TEST_F(KernelTest, AHundredThousandDeepChainOfNestedRoutinesRunsUnwindsAndStopsWithoutExhaustingTheStack) {
    constexpr int kDepth = 100000;
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    int reached = 0, unwound = 0;
    Coroutine task = host->StartCoroutine(Deep(kDepth, &reached, &unwound));
    EXPECT_EQ(reached, 1) << "every nested first step ran inside the start call";
    Driver::StepFrames(1);
    EXPECT_EQ(unwound, kDepth + 1) << "each parent went on as its child ended";
    EXPECT_TRUE(task.done());

    int reachedAgain = 0, unwoundAgain = 0;
    Coroutine stopped = host->StartCoroutine(Deep(kDepth, &reachedAgain, &unwoundAgain));
    host->StopCoroutine(stopped);
    Driver::StepFrames(1);
    EXPECT_EQ(reachedAgain, 1);
    // The count is raised after the yield, so a chain that is freed while suspended leaves it at
    // zero.
    EXPECT_EQ(unwoundAgain, 0);
    EXPECT_TRUE(stopped.done());
}

namespace {
// The co_return makes this a coroutine even though it never suspends.
IEnumerator EndsAtOnce(Recorder* r) {
    r->Add("child");
    co_return;
}
IEnumerator ThrowsOnSecondStep(Recorder* r) {
    Disposal d{r, "child"};
    co_yield nullptr;
    throw std::runtime_error("child failed");
}
IEnumerator Catching(Recorder* r) {
    try {
        co_yield ThrowsOnSecondStep(r);
    } catch (const std::runtime_error& e) {
        r->Add(std::string("caught ") + e.what());
    }
    // A coroutine may not yield inside a catch handler, so the suspension comes after it.
    co_yield nullptr;
    r->Add("parent went on");
}
IEnumerator NotCatching(Recorder* r) {
    Disposal d{r, "parent"};
    co_yield ThrowsOnSecondStep(r);
    r->Add("parent went on");
}
}  // namespace

TEST_F(KernelTest, ANestedRoutineThatEndsAtOnceLetsItsParentGoOnInTheSameStep) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    // The recorder is a parameter, not a capture: parameters are copied into the coroutine frame,
    // whereas the lambda object is a temporary that is gone once this statement ends.
    host->StartCoroutine([](Recorder* r) -> IEnumerator {
        r->Add("parent");
        co_yield EndsAtOnce(r);
        co_yield IEnumerator();
        r->Add("parent again");
    }(&recorder));
    // No frame has been stepped, so the finished child and the empty routine both let the parent
    // go on within the start call.
    EXPECT_EQ(recorder.lines(), (Lines{"parent", "child", "parent again"}));
}

TEST_F(KernelTest, ANestedFailureIsRaisedInTheParentWhichMayCatchItOrEndsTheWholeTaskLoggedOnce) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartCoroutine(Catching(&recorder));
    Driver::StepFrames(3);
    // The child's locals are destroyed as the exception leaves it, before the parent's handler
    // runs.
    EXPECT_EQ(recorder.lines(), (Lines{"disposed child", "caught child failed", "parent went on"}));
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Exception), 0);

    recorder.Clear();
    TestSupport::ExpectLog(LogType::Exception, "child failed");
    Coroutine task = host->StartCoroutine(NotCatching(&recorder));
    Driver::StepFrames(3);
    EXPECT_EQ(recorder.lines(), (Lines{"disposed child", "disposed parent"}));
    // The failure passes through two routines but is logged once, for the task as a whole.
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Exception), 1);
    EXPECT_TRUE(task.done());
    EXPECT_EQ(host->runningTaskCount(), 0);
}

TEST_F(KernelTest, ARoutineWhoseNestedRoutinesAllEndAtOnceIsCappedPerFrameAndTheCapIsLogged) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartCoroutine([](Recorder* r) -> IEnumerator {
        // Nothing in this loop waits, so without the cap the start call would never return.
        for (;;) co_yield EndsAtOnce(r);
    }(&recorder));
    TestSupport::ExpectWarning("task loop cap of 10");
    const int inStart = recorder.Count("child");
    EXPECT_GE(inStart, 1);
    EXPECT_LE(inStart, 10);
    Driver::StepFrames(1);
    EXPECT_GT(recorder.Count("child"), inStart) << "it goes on in the next frame";
    EXPECT_LE(recorder.Count("child") - inStart, 10);
    EXPECT_GE(loopCapHits(), 2);
}
