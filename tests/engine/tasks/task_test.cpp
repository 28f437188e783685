/*
 * Checks tasks started on behaviours: their first step inside the start call, later steps by
 * frame, waits on time, conditions, other tasks and async operations, and the ways they stop or
 * fail. It also covers scheduled calls, failing updates, and loading and unloading scenes. Tests
 * usually attach a component to a new object, start a routine that reports through a pointer or
 * the recorder, step frames with Driver and then read the result. The locals behind those pointers
 * must stay alive while a routine can still write to them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "tests/engine/probe.hpp"
#include "tests/engine/tasks/task_helpers.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::KernelTest;
using TestSupport::Driver;

using EngineTests::Count;
using EngineTests::Host;

namespace {

IEnumerator WaitScaled(float seconds, bool* done) {
    co_await WaitForSeconds{seconds};
    *done = true;
}

IEnumerator WaitReal(float seconds, bool* done) {
    co_await WaitForSecondsRealtime{seconds};
    *done = true;
}

IEnumerator Child(TestSupport::Recorder* r) {
    r->Add("child 1");
    co_yield nullptr;
    r->Add("child 2");
}

IEnumerator Parent(TestSupport::Recorder* r) {
    r->Add("parent start");
    co_yield Child(r);
    r->Add("parent end");
}

// Yields first, so the exception comes from a stepped frame and not from inside StartCoroutine.
IEnumerator Failing() {
    co_yield nullptr;
    throw std::runtime_error("boom");
}

IEnumerator EndOfFrame(TestSupport::Recorder* r) {
    co_await WaitForEndOfFrame{};
    r->Add("end of frame " + std::to_string(Time::frameCount()));
}

}  // namespace

TEST_F(KernelTest, ATaskRunsItsFirstStepInsideTheStartCallThenOnceAFrame) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    int steps = 0;
    host->StartCoroutine(Count(&steps));
    EXPECT_EQ(steps, 1);
    Driver::StepFrames(3);
    // One step in the start call plus three frames makes 4.
    EXPECT_EQ(steps, 4);
}

TEST_F(KernelTest, ATaskStopsWhenItsOwnerIsDeactivatedOrDestroyed) {
    GameObject* a = GameObject::Create("A");
    Host* hostA = a->AddComponent<Host>();
    int stepsA = 0;
    Coroutine taskA = hostA->StartCoroutine(Count(&stepsA));
    a->SetActive(false);
    EXPECT_TRUE(taskA.done());
    // The task has already ended at the deactivation, so making the object active again has
    // nothing to resume.
    a->SetActive(true);
    Driver::StepFrames(3);
    EXPECT_EQ(stepsA, 1) << "reactivation does not restart a stopped task";

    GameObject* b = GameObject::Create("B");
    int stepsB = 0;
    Coroutine taskB = b->AddComponent<Host>()->StartCoroutine(Count(&stepsB));
    Destroy(b);
    Driver::StepFrames(3);
    EXPECT_TRUE(taskB.done());
    // Destroy is deferred, unlike DestroyImmediate: the start call gives step 1, the next frame
    // still gives step 2, and then the task is gone.
    EXPECT_EQ(stepsB, 2) << "it ran in the frame of the Destroy call, then no more";
}

TEST_F(KernelTest, StartingATaskOnAnInactiveObjectIsRefusedWithALogLine) {
    GameObject* a = GameObject::Create("A");
    Host* host = a->AddComponent<Host>();
    a->SetActive(false);
    TestSupport::ExpectError("Coroutine couldn't be started because the game object 'A' is inactive!");
    int steps = 0;
    // Calling Count creates the routine without running its body, so a refused start leaves
    // `steps` at 0.
    EXPECT_FALSE(host->StartCoroutine(Count(&steps)).valid());
    EXPECT_EQ(steps, 0);
}

TEST_F(KernelTest, WaitForSecondsFollowsTimeScaleAndWaitForSecondsRealtimeDoesNot) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    bool scaled = false, real = false;
    Time::set_timeScale(0.5f);
    host->StartCoroutine(WaitScaled(1.0f, &scaled));
    host->StartCoroutine(WaitReal(1.0f, &real));
    // At scale 0.5, 1.05 real seconds are 0.525 scaled ones: enough for the realtime wait of 1
    // second, too little for the scaled one.
    Driver::StepSeconds(1.05f, 0.05f);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    // The total is now 2.05 real seconds, or 1.025 scaled, which passes the scaled wait.
    Driver::StepSeconds(1.0f, 0.05f);
    EXPECT_TRUE(scaled);

    bool paused = false;
    Time::set_timeScale(0);
    host->StartCoroutine(WaitScaled(0.1f, &paused));
    Driver::StepSeconds(5.0f, 0.1f);
    EXPECT_FALSE(paused) << "time scale 0 holds scaled waits";
}

TEST_F(KernelTest, AYieldedRoutineRunsNestedAndItsParentResumesWhenItEnds) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartCoroutine(Parent(&recorder));
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"parent start", "child 1"}));
    Driver::StepFrames(1);
    // The child's last step and the parent's resumption share one frame; the end of a nested
    // routine costs the parent no extra frame.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"parent start", "child 1", "child 2", "parent end"}));
}

TEST_F(KernelTest, AFailureInAStepIsLoggedAndEndsTheTask) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    Coroutine task = host->StartCoroutine(Failing());
    TestSupport::ExpectLog(LogType::Exception, "boom");
    Driver::StepFrames(2);
    EXPECT_TRUE(task.done());
}

TEST_F(KernelTest, StopCoroutineByHandleAndByNameAndStopAll) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    int a = 0, b = 0, c = 0;
    Coroutine ta = host->StartCoroutine(Count(&a));
    host->StartCoroutine("counter", Count(&b));
    host->StartCoroutine(Count(&c));
    host->StopCoroutine(ta);
    host->StopCoroutine("counter");
    Driver::StepFrames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // The first two tasks keep the single step from their start calls, while the third adds two
    // frames to its own, giving 3. Stopping one task by handle or name must not touch the others.
    EXPECT_EQ(c, 3);
    host->StopAllCoroutines();
    Driver::StepFrames(2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(host->runningTaskCount(), 0);
}

TEST_F(KernelTest, WaitUntilWaitWhileAndEndOfFrame) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    bool flag = false;
    bool until = false, whileDone = false;
    // The pointers are passed as parameters because the lambda object does not outlive this
    // statement, while the routine keeps its parameters in its own frame. The inner predicate may
    // capture `f`, as it copies that pointer.
    host->StartCoroutine([](bool* f, bool* out) -> IEnumerator {
        co_await WaitUntil{[f] { return *f; }};
        *out = true;
    }(&flag, &until));
    host->StartCoroutine([](bool* f, bool* out) -> IEnumerator {
        // The condition is the negation of the WaitUntil one, so both routines must resume on the
        // same change of the flag.
        co_await WaitWhile{[f] { return !*f; }};
        *out = true;
    }(&flag, &whileDone));
    Driver::StepFrames(3);
    EXPECT_FALSE(until);
    EXPECT_FALSE(whileDone);
    flag = true;
    Driver::StepFrames(1);
    EXPECT_TRUE(until);
    EXPECT_TRUE(whileDone);

    Driver::StepFrames(1);
    int frame = Time::frameCount();
    host->StartCoroutine(EndOfFrame(&recorder));
    Driver::StepFrames(1);
    // The routine starts between frames, so the first end of frame it can reach is that of the
    // next stepped frame.
    EXPECT_EQ(recorder.lines().back(), "end of frame " + std::to_string(frame + 1));
}

TEST_F(KernelTest, InvokeAndInvokeRepeatingCallRegisteredMethodsOnScaledTime) {
    auto* probe = GameObject::Create("P")->AddComponent<EngineTests::Probe>();
    recorder.Clear();
    probe->Invoke("Ping", 0.1f);
    // A lambda has no name of its own, so the last argument supplies the one that IsInvoking and
    // CancelInvoke look up.
    probe->InvokeRepeating([&] { recorder.Add("tick"); }, 0.05f, 0.1f, "tick");
    EXPECT_TRUE(probe->IsInvoking("tick"));
    Driver::StepFrames(13, 0.02f);  // 0.26 s: ticks at 0.05, 0.15, 0.25
    EXPECT_EQ(recorder.Count("Ping P"), 1);
    EXPECT_EQ(recorder.Count("tick"), 3);
    probe->CancelInvoke("tick");
    // Another 0.4 s would bring ticks at 0.35, 0.45, 0.55 and 0.65 if the cancel had failed.
    Driver::StepFrames(20, 0.02f);
    EXPECT_EQ(recorder.Count("tick"), 3);
    // With no name given, this covers all pending calls: "Ping" was due once and has fired, and
    // "tick" was cancelled.
    EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(KernelTest, AsyncSceneLoadHoldsAtNinetyPercentWhileActivationIsNotAllowed) {
    SceneManager::RegisterScene("Target", [](Scene) { GameObject::Create("InTarget"); });
    SceneManager::set_framesPerLoad(4);
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("Target");
    ASSERT_TRUE(op);
    op->set_allowSceneActivation(false);
    // Starting below zero lets the first progress value pass the check that progress never falls.
    float last = -1;
    // Twenty frames are well beyond the four set for a load, so the operation has to be held by
    // the activation flag and not by unfinished loading.
    for (int i = 0; i < 20; ++i) {
        Driver::StepFrames(1);
        EXPECT_LE(op->progress(), 0.9f);
        EXPECT_GE(op->progress(), last);
        EXPECT_FALSE(op->isDone());
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    // The scene's setup callback must not have run while activation is held back, so its object
    // does not exist yet.
    EXPECT_EQ(GameObject::Find("InTarget"), nullptr);
    int loaded = 0;
    auto c = SceneManager::sceneLoaded().Subscribe([&](Scene s, LoadSceneMode) {
        if (s.name() == "Target") ++loaded;
    });
    op->set_allowSceneActivation(true);
    // The loading part is already complete, so one frame is enough to activate the scene, raise
    // the notice and finish the operation.
    Driver::StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(GameObject::Find("InTarget"), nullptr);
}

TEST_F(KernelTest, ATaskWaitsForAnAsyncOperation) {
    SceneManager::RegisterScene("Extra", [](Scene) {});
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    DontDestroyOnLoad(host);
    bool loaded = false;
    host->StartCoroutine([](bool* out) -> IEnumerator {
        co_await SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
        *out = true;
    }(&loaded));
    // The wait is bounded, so an operation that never resumes its task fails the test instead of
    // hanging it.
    EXPECT_TRUE(Driver::StepUntil([&] { return loaded; }, 20));
    EXPECT_TRUE(SceneManager::GetSceneByName("Extra").isLoaded());
}

TEST_F(KernelTest, AnUnknownSceneIsALogLineNotACrash) {
    TestSupport::ExpectError("Scene 'Nowhere' couldn't be loaded");
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // The direct load reports failure as false and the async one as a null operation, so callers
    // must check the pointer before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

namespace {
// Each link waits for the next one, started after it: the chain unwinds one link per pass.
IEnumerator Link(Behaviour* host, int depth, int* finished) {
    if (depth > 0) {
        co_yield nullptr;
        // Starts the next link as a task of its own on the same host, then waits on its handle.
        // This differs from yielding the routine itself, which would nest it in the current task.
        Coroutine next = host->StartCoroutine(Link(host, depth - 1, finished));
        co_yield next;
    } else {
        // Two suspensions keep the last link running after its start, so the link before it really
        // has to wait.
        co_yield nullptr;
        co_yield nullptr;
    }
    ++*finished;
}

struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("update failed"); }
};
struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST_F(KernelTest, ChainedTaskWaitsUnwindInOneFrameUpToTheLoopCapWhichIsLogged) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    int shortChain = 0;
    host->StartCoroutine(Link(host, 3, &shortChain));
    Driver::StepFrames(8);
    // A depth of 3 makes links 3, 2, 1 and 0, so four finish, within the cap.
    EXPECT_EQ(shortChain, 4);
    EXPECT_EQ(loopCapHits(), 0);

    int longChain = 0;
    host->StartCoroutine(Link(host, 15, &longChain));
    TestSupport::ExpectWarning("task loop cap of 10 passes");
    Driver::StepFrames(40);
    // Sixteen links unwinding one per pass need more than the 10 passes a frame allows. The cap
    // must delay the remainder without losing it, so all 16 still finish.
    EXPECT_EQ(longChain, 16) << "what the cap held back finishes in the next frame";
    EXPECT_GE(loopCapHits(), 1);
}

TEST_F(KernelTest, AFailingUpdateIsLoggedAndTheOtherBehavioursStillUpdate) {
    // The thrower is created ahead of the counter, so an exception that escaped its update would
    // cut the pass short before the counter's turn.
    GameObject::Create("T")->AddComponent<Thrower>();
    Counter* counter = GameObject::Create("C")->AddComponent<Counter>();
    TestSupport::ExpectLog(LogType::Exception, "Update of T: update failed");
    Driver::StepFrames(2);
    EXPECT_EQ(counter->updates, 2);
}

namespace {
struct Member : Behaviour {
    int steps = 0;
    // The routine reaches `steps` through `this`, so the object must outlive it. Running it on the
    // same component ties the two together, as destroying the owner stops its tasks.
    IEnumerator Run(int extra) {
        steps += extra;
        co_yield nullptr;
        ++steps;
    }
};
// Takes the text by value so that the frame holds its own copy. The body first runs at MoveNext,
// when the temporary string made from the caller's literal is already gone; a reference would
// dangle.
IEnumerator FirstArgumentIsAny(std::string text, std::string* seen) {
    *seen = text;
    co_yield nullptr;
}
}  // namespace

TEST_F(KernelTest, MemberRoutinesRunAndArgumentsNeverBecomeTheCurrentItem) {
    Member* m = GameObject::Create("M")->AddComponent<Member>();
    m->StartCoroutine(m->Run(5));
    Driver::StepFrames(1);
    // The first step adds the argument 5 in the start call and the resumed step adds 1, giving 6.
    EXPECT_EQ(m->steps, 6);

    std::string seen;
    IEnumerator routine = FirstArgumentIsAny("hello", &seen);
    EXPECT_FALSE(routine.Current().has_value()) << "nothing is current before the first step";
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(seen, "hello");
    // The yielded nullptr leaves Current empty, and the string argument must not turn up there as
    // if it had been yielded.
    EXPECT_FALSE(routine.Current().has_value());
}

TEST_F(KernelTest, AdditiveLoadsKeepTheActiveSceneAndUnloadsRaiseTheirNotice) {
    SceneManager::RegisterScene("Base", [](Scene) { GameObject::Create("InBase"); });
    SceneManager::RegisterScene("Overlay", [](Scene) { GameObject::Create("InOverlay"); });
    // This load is not additive, so Base becomes the active scene that the Overlay load must leave
    // in place.
    ASSERT_TRUE(SceneManager::LoadScene("Base"));
    ASSERT_TRUE(SceneManager::LoadScene("Overlay", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Base");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneByName("Overlay").path(), "scenes/Overlay.json");
    std::vector<std::string> unloaded;
    auto c = SceneManager::sceneUnloaded().Subscribe([&](Scene s) { unloaded.push_back(s.name()); });
    AsyncOperationPtr op = SceneManager::UnloadSceneAsync("Overlay");
    ASSERT_TRUE(op);
    Driver::StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Overlay"}));
    EXPECT_EQ(GameObject::Find("InOverlay"), nullptr);
    // Unloading Overlay removes the objects its setup created and leaves those of Base alone.
    EXPECT_NE(GameObject::Find("InBase"), nullptr);

    AsyncOperationPtr unload = Resources::UnloadUnusedAssets();
    // The operation is still pending when the call returns and completes during the next frame, so
    // a caller cannot rely on the result at once.
    EXPECT_FALSE(unload->isDone());
    Driver::StepFrames(1);
    EXPECT_TRUE(unload->isDone());
}
