/*
 * Runs routines under the typed coroutine wrapper and checks each way a task can end: with a
 * value, without one, with a captured failure, or cancelled. A routine's first step runs while the
 * task is created, and stepping the engine drives the later ones. A yielded item of the task's
 * type is its result, while other items are waits. The later tests cancel from within a running
 * step and through nested routines, where the order in which frames are destroyed matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/core/time.hpp"
#include "framework/core/coroutine.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using Engine::Behaviour; using Engine::GameObject; using Engine::IEnumerator; using Engine::WaitForSeconds;
using HVFramework::Core::Coroutine;
using HVFramework::Core::InvalidOperationException;
using HVFramework::Core::OperationCanceledException;
namespace CoroutineExtensions = HVFramework::Core::CoroutineExtensions;

namespace {
// Adds nothing: the tests just need a component on which routines can run.
struct Owner : Behaviour {};

IEnumerator NoResult() {
    co_yield nullptr;
}
IEnumerator ImmediateResult() {
    co_yield std::string("ready");
}
// The 0.1 second wait is the last item before the throw, and the failure test below relies on that
// for its timing.
IEnumerator FailsAfterTwoWaits() {
    co_yield nullptr;
    co_yield WaitForSeconds{0.1f};
    throw std::runtime_error("load failed");
}
// Has no end of its own, so it stops only from outside. The counter shows how many steps it was
// given.
IEnumerator Endless(int* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}
// The flag is set only if the routine is advanced again after it has yielded its result.
IEnumerator ResultThenMore(bool* ranPast) {
    co_yield WaitForSeconds{0.05f};
    co_yield 42;
    *ranPast = true;
}
}  // namespace

class CoroutineTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The engine must be set up before an object can be created in it.
        EngineTest::SetUp();
        owner = GameObject::Create("Owner")->AddComponent<Owner>();
    }
    Owner* owner = nullptr;
};

TEST_F(CoroutineTest, ARoutineThatEndsWithoutAResultFinishesWithoutAValue) {
    auto task = CoroutineExtensions::StartCoroutine<int>(owner, NoResult());
    int finished = 0;
    task.AddFinished([&] { ++finished; });
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(task.HasValue());
    EXPECT_FALSE(task.IsCancelled());
    // Finishing is not enough to read a value: a task without one raises an error instead of
    // giving a default int.
    EXPECT_THROW(task.Value(), InvalidOperationException);
}

TEST_F(CoroutineTest, AResultInTheFirstStepIsThereWhenCreationReturns) {
    // No frame is stepped in this test: the result is yielded in the first step, which runs inside
    // the constructor.
    HVFramework::Core::Coroutine<std::string> task(owner, ImmediateResult());
    EXPECT_TRUE(task.IsFinished());
    EXPECT_TRUE(task.HasValue());
    EXPECT_EQ(task.Value(), "ready");
    EXPECT_EQ(static_cast<std::string>(task), "ready");
    EXPECT_TRUE(static_cast<Engine::Coroutine>(task).done());
}

TEST_F(CoroutineTest, AFailureAfterTwoWaitsIsCapturedAndRaisedAgainByValue) {
    auto task = CoroutineExtensions::StartCoroutine<int>(owner, FailsAfterTwoWaits());
    int finished = 0;
    task.AddFinished([&] { ++finished; });
    // Polls `Value` and takes just a runtime_error as the captured failure; a plain return or
    // another exception means that it has not come yet.
    auto captured = [&] {
        try {
            (void)task.Value();
        } catch (const std::runtime_error&) {
            return true;
        } catch (...) {
        }
        return false;
    };
    // The failure can be read before the task finishes: the wrapper still has to wait out the
    // repeated item, so `Finished` comes later than the captured error.
    ASSERT_TRUE(TestSupport::Driver::StepUntil(captured, 20));
    const int failedAt = Engine::Time::frameCount();
    EXPECT_EQ(finished, 0) << "the wrapper yields the routine's last item once more";
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return finished > 0; }, 20));
    EXPECT_GE(Engine::Time::frameCount() - failedAt, 6) << "that item was the 0.1 s wait";
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(task.InternalCoroutine().done());
    EXPECT_FALSE(task.HasValue());
    EXPECT_FALSE(task.IsCancelled());
    // The polling has already raised this failure once; reading again must raise it again, as the
    // task keeps it.
    try {
        (void)task.Value();
        FAIL() << "Value should raise the captured failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "load failed");
    }
}

TEST_F(CoroutineTest, CancellingStopsTheRoutineRaisesFinishedOnceAndASecondCancelDoesNothing) {
    int steps = 0, finished = 0;
    auto task = CoroutineExtensions::StartCoroutine<int>(owner, Endless(&steps));
    Engine::Connection connection = task.Finished().Subscribe([&] { ++finished; });
    TestSupport::Driver::StepFrames(2);
    task.Cancle();
    task.Cancle();
    TestSupport::Driver::StepFrames(3);
    // One step at creation and one in each of two frames make 3; the three frames after the cancel
    // add none.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_THROW(task.Value(), OperationCanceledException);
    EXPECT_TRUE(task.InternalCoroutine().done());
}

TEST_F(CoroutineTest, CancellingAfterTheValueDoesNothingAndCodeAfterTheResultNeverRuns) {
    bool ranPast = false;
    auto task = CoroutineExtensions::StartCoroutine<int>(owner, ResultThenMore(&ranPast));
    TestSupport::Driver::StepFrames(10);
    ASSERT_TRUE(task.HasValue());
    // The value is already there, so this call must neither mark the task as cancelled nor take
    // the value away.
    task.Cancle();
    EXPECT_FALSE(task.IsCancelled());
    EXPECT_EQ(task.Value(), 42);
    EXPECT_FALSE(ranPast);
}

TEST_F(CoroutineTest, AnotherTaskCanWaitOnTheTypedTask) {
    bool ranPast = false;
    auto task = CoroutineExtensions::StartCoroutine<int>(owner, ResultThenMore(&ranPast));
    bool resumed = false;
    // The handle and the flag are parameters because the coroutine frame copies those; captures
    // would live in the temporary lambda, which is gone before the routine resumes.
    owner->StartCoroutine([](Engine::Coroutine handle, bool* out) -> IEnumerator {
        co_yield handle;
        *out = true;
    }(static_cast<Engine::Coroutine>(task), &resumed));
    EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return resumed; }, 30));
    EXPECT_EQ(task.Value(), 42);
}

TEST_F(CoroutineTest, ATaskWhoseOwnerIsDeactivatedNeverFinishes) {
    int steps = 0, finished = 0;
    auto task = CoroutineExtensions::StartCoroutine<int>(owner, Endless(&steps));
    task.AddFinished([&] { ++finished; });
    // Deactivating the object drops the routine without ending the task: no handler is called, and
    // it counts as neither finished nor cancelled. Code that waits for `Finished` would wait
    // forever.
    owner->gameObject()->SetActive(false);
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(task.IsFinished());
    EXPECT_FALSE(task.IsCancelled());
}

// A routine may cancel its own task during a step (itself, or through a handler it raises): the step is
// still running then, so the task ends as cancelled when the step returns, never freeing it under itself.
TEST_F(CoroutineTest, CancellingFromInsideTheRoutinesOwnStepEndsTheTaskWhenTheStepReturns) {
    using Task = Coroutine<int>;
    struct Case {
        const char* name;
        // Null selects the third case, where the routine itself yields 7, as a called function
        // cannot yield on its behalf.
        void (*afterCancel)();  // what the step does next, still in the same step
    };
    const std::vector<Case> cases = {
        {"then waits", [] {}},
        {"then fails", [] { throw std::runtime_error("after the cancel"); }},
        {"then yields its result", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The routine needs the task, but the task is built from the routine. The shared holder
        // exists first and is filled once the constructor returns.
        auto task = std::make_shared<std::unique_ptr<Task>>();
        int after = 0, finished = 0;
        auto routine = [](std::shared_ptr<std::unique_ptr<Task>> self, void (*next)(), int* ranAfter) -> IEnumerator {
            // The first step runs inside the constructor, while the holder is still empty, so the
            // cancel has to wait for the second step.
            co_yield nullptr;
            (*self)->Cancle();
            if (next) next();
            if (!next) co_yield 7;
            co_yield nullptr;
            ++*ranAfter;
        };
        *task = std::make_unique<Task>(owner, routine(task, c.afterCancel, &after));
        (*task)->AddFinished([&] { ++finished; });
        TestSupport::Driver::StepFrames(3);
        // All three cases end alike: the cancel wins over the later exception and over the yielded
        // 7.
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE((*task)->IsFinished());
        EXPECT_TRUE((*task)->IsCancelled());
        EXPECT_FALSE((*task)->HasValue());
        EXPECT_THROW((void)(*task)->Value(), OperationCanceledException);
        EXPECT_TRUE((*task)->InternalCoroutine().done());
        EXPECT_EQ(after, 0) << "the routine is not advanced past the cancelling step";
        // The routine's parameters share the holder that owns the task, so the task is destroyed
        // explicitly here instead of being left to the holder's last owner.
        task->reset();
    }
}

namespace {
// Lives as a local in a routine's frame, so its destructor records when that frame is destroyed,
// whether the routine ended or was stopped.
struct Disposal {
    TestSupport::Recorder* recorder;
    const char* routine;
    ~Disposal() { recorder->Add(std::string("disposed ") + routine); }
};
// The innermost routine writes a local of its parent's frame after `stop` ran in its second step.
IEnumerator Inner(TestSupport::Recorder* r, const std::function<void()>* stop, int* parentLocal) {
    Disposal d{r, "inner"};
    for (int step = 0;; ++step) {
        r->Add("inner step");
        // An empty function means that the cancel comes from outside. Step 1 is the second step,
        // by which time the test has stored its task.
        if (step == 1 && *stop) (*stop)();
        // Runs after the cancel in the same step. If the cancel freed the chain at once, this
        // would write into the destroyed frame of the parent.
        ++*parentLocal;
        co_yield nullptr;
    }
}
IEnumerator Middle(TestSupport::Recorder* r, const std::function<void()>* stop) {
    Disposal d{r, "middle"};
    int local = 0;
    co_yield Inner(r, stop, &local);
    // The inner routine loops forever, so this line is recorded only if a stopped chain is wrongly
    // resumed.
    r->Add("middle went on");
}
IEnumerator Wrapped(TestSupport::Recorder* r, const std::function<void()>* stop) {
    Disposal d{r, "wrapped"};
    co_yield Middle(r, stop);
    r->Add("wrapped went on");
    co_yield 1;
}
IEnumerator FailsNested() {
    co_yield nullptr;
    throw std::runtime_error("nested failed");
}
IEnumerator YieldsFailing(bool* ranPast) {
    // The nested failure must end this routine at the yield; it does not resume to reach the
    // result below.
    co_yield FailsNested();
    *ranPast = true;
    co_yield 1;
}
}  // namespace

TEST_F(CoroutineTest, CancellingATypedTaskStopsItsWholeNestedChainInnermostFirstFromOutsideOrInsideTheInnermostStep) {
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "inside the innermost step" : "from outside");
        // Declared before the task so that it outlives it, since destroying the frames writes into
        // the recorder.
        TestSupport::Recorder r;
        std::unique_ptr<Coroutine<int>> task;
        int finished = 0;
        std::function<void()> stop;
        if (inside) stop = [&] { task->Cancle(); };
        task = std::make_unique<Coroutine<int>>(owner, Wrapped(&r, &stop));
        task->AddFinished([&] { ++finished; });
        // The inner routine's first step ran at creation and this frame gives its second, so both
        // variants stop after two steps.
        TestSupport::Driver::StepFrames(1);
        if (!inside) task->Cancle();
        TestSupport::Driver::StepFrames(3);
        // A frame may go only after the frames nested in it, as the inner one points into its
        // parent's locals.
        EXPECT_EQ(r.lines(), (std::vector<std::string>{"inner step", "inner step", "disposed inner", "disposed middle",
                                                        "disposed wrapped"}));
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(task->IsCancelled());
        EXPECT_TRUE(task->InternalCoroutine().done());
        EXPECT_EQ(owner->runningTaskCount(), 0);
    }
}

TEST_F(CoroutineTest, AFailureOfARoutineTheWrappedOneYieldsIsTheTypedTasksCapturedFailure) {
    bool ranPast = false;
    auto task = CoroutineExtensions::StartCoroutine<int>(owner, YieldsFailing(&ranPast));
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(task.IsFinished());
    EXPECT_FALSE(ranPast);
    EXPECT_FALSE(task.HasValue());
    EXPECT_THROW((void)task.Value(), std::runtime_error);
    // The task keeps the failure for whoever reads `Value`, so the engine must not log it as an
    // exception too.
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Exception), 0);
}
