/*
 * Drives the engine frame by frame: Step advances the clocks in the World, runs the fixed steps
 * they allow, then the starts, updates, tasks, loads, hooks and destroys in a fixed order.
 * Services join through Frame::Register, which keeps one sorted list per hook phase, and RunHooks
 * plays such a list when Step or a fixed step reaches its phase. Nearly all state sits in the
 * World singleton, so the Time functions are thin reads and clamped writes of it. Initialize must
 * come before the first Step, because it registers the types, resets the world and applies the
 * settings.
 */
#include "engine/runtime/runtime.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime/engine_types.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/frame.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {

// ---- frame ---------------------------------------------------------------------------------------------

namespace {

// One registered callback. Its list stays sorted by order, so running it needs no sorting.
struct HookEntry {
    Frame::HookId id;
    std::string name;
    std::function<void()> fn;
    int order;
};
constexpr int kHookCount = 5;
// Indexed by the value of Frame::Hook, as are the lists below, so a new hook needs its name at the
// same position here and a larger kHookCount.
constexpr const char* kHookNames[kHookCount] = {"FixedStep", "AfterUpdate", "Layout", "Render", "Audio"};
std::vector<HookEntry>& Hooks(Frame::Hook hook) {
    // A local static is built on first use, so a service may register from another file's static
    // initialiser without depending on initialisation order.
    static std::vector<HookEntry> hooks[kHookCount];
    return hooks[static_cast<int>(hook)];
}
Frame::HookId nextHookId = 1;

void RunHooks(Frame::Hook hook) {
    auto& list = Hooks(hook);
    if (list.empty()) return;
    // A copy: a hook may register or unregister others.
    auto copy = list;
    // Changes made during the pass count from the next one: a hook that an earlier hook has just
    // unregistered still runs now, and a newly registered one waits.
    for (auto& h : copy) {
        try {
            h.fn();
        } catch (const std::exception& e) {
            Debug::LogException(fmt::format("frame hook {} ({}): {}", h.name, kHookNames[static_cast<int>(hook)], e.what()));
        } catch (...) {
            Debug::LogException(fmt::format("frame hook {} ({}): unknown failure", h.name, kHookNames[static_cast<int>(hook)]));
        }
    }
}

// The most fixed steps one frame runs; a backlog beyond it is dropped (logged), so a long stall does not
// make every later frame run the maximum.
constexpr int kMaxFixedStepsPerFrame = 100;

void PhaseTime(World& w, float realSeconds) {
    w.unscaledDeltaTime = realSeconds;
    w.unscaledTime += realSeconds;
    Time::detail::realtimeSeconds += realSeconds;
    // Only scaled time is capped. With 0.5 s real, a maximum of 0.1 and a scale of 2, deltaTime is
    // 0.2 while unscaledDeltaTime stays 0.5. The cap applies before the scale, so the result can
    // exceed the maximum.
    w.deltaTime = std::min(realSeconds, w.maximumDeltaTime) * w.timeScale;
    w.time += w.deltaTime;
}

void PhaseFixedSteps(World& w) {
    w.fixedAccumulator += w.deltaTime;
    int steps = 0;
    // The small slack lets a step run when rounding leaves the accumulator a hair short of a full
    // step. With steps of 0.02 and 0.05 s accumulated, two steps run and 0.01 stays for the next
    // frame.
    while (w.fixedDeltaTime > 0 && w.fixedAccumulator + 1e-9 >= w.fixedDeltaTime) {
        // Tested before the step, so exactly 100 due steps pass without a warning; only a 101st
        // that is still due drops the backlog.
        if (steps == kMaxFixedStepsPerFrame) {
            ++w.loopCapHits;
            Debug::LogWarning(fmt::format("fixed step cap of {} steps hit in frame {}; {:.3f} s of backlog dropped",
                                          kMaxFixedStepsPerFrame, w.frameCount, w.fixedAccumulator));
            w.fixedAccumulator = 0;
            break;
        }
        w.fixedAccumulator -= w.fixedDeltaTime;
        w.fixedTime += w.fixedDeltaTime;
        ++steps;
        // While this is set, Time::time and Time::deltaTime answer the fixed clock, so game code
        // can use the same calls in FixedUpdate, physics hooks and fixed tasks.
        w.inFixedStep = true;
        w.RunUpdates(UpdateKind::FixedUpdate);
        RunHooks(Frame::Hook::FixedStep);
        Scheduler::Get().ResumeTasks(WaitKind::FixedUpdate);
        w.inFixedStep = false;
    }
}

void PhaseSceneLoads(World& w) {
    detail::AdvanceSceneLoads();
    // Taken out before completing, because a completion handler may queue further operations;
    // those land in the emptied list and complete in the next frame.
    auto ops = std::move(w.frameOps);
    w.frameOps.clear();
    for (auto& op : ops) op->Complete();
}

void PhaseDestroys(World& w) {
    w.ProcessDestroys(false);
    detail::RunPendingSceneLoads();  // synchronous loads asked for during the frame
    // The request may still stand in later frames; SendApplicationQuit sends the notice only once.
    if (detail::QuitRequested()) SendApplicationQuit();
}

}  // namespace

namespace Frame {

HookId Register(Hook hook, std::string name, std::function<void()> fn, int order) {
    auto& list = Hooks(hook);
    const HookId id = nextHookId++;
    // upper_bound finds the place behind equal orders, which keeps registration order among them:
    // adding order 0 to a list of 0, 0, 5 puts it third.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const HookEntry& e) { return o < e.order; });
    list.insert(at, HookEntry{id, std::move(name), std::move(fn), order});
    return id;
}

void Unregister(HookId id) {
    // Ids are unique across all phases, so the caller need not name the phase. An unknown id
    // removes nothing.
    for (int i = 0; i < kHookCount; ++i)
        std::erase_if(Hooks(static_cast<Hook>(i)), [id](const HookEntry& e) { return e.id == id; });
}

// A hand-kept mirror of Step and PhaseFixedSteps: a phase moved there must be moved here too. The
// entries from "FixedUpdate" to "FixedTasks" are the inside of one fixed step. A hook phase with
// no registrations adds no entry.
std::vector<std::string> PhaseNames() {
    std::vector<std::string> out;
    auto phase = [&](const char* name) { out.emplace_back(name); };
    auto hook = [&](Hook h) {
        for (auto& e : Hooks(h)) out.push_back(std::string(kHookNames[static_cast<int>(h)]) + ":" + e.name);
    };
    phase("Time");
    phase("FixedSteps");
    phase("FixedUpdate");
    hook(Hook::FixedStep);
    phase("FixedTasks");
    phase("Start");
    phase("Update");
    phase("Tasks");
    phase("Invokes");
    phase("SceneLoads");
    hook(Hook::AfterUpdate);
    phase("LateUpdate");
    hook(Hook::Layout);
    hook(Hook::Render);
    hook(Hook::Audio);
    phase("EndOfFrame");
    phase("Destroys");
    return out;
}

}  // namespace Frame

void Step(float realSeconds) {
    World& w = World::Get();
    World::Scope scope;  // nothing destroyed during the frame is freed before it ends
    // Negative input counts as 0, and so does NaN, thanks to the argument order. A zero step is
    // still a whole frame: frameCount rises and updates run.
    realSeconds = std::max(0.0f, realSeconds);
    ++w.frameCount;
    detail::SetInFrame(true);
    PhaseTime(w, realSeconds);
    PhaseFixedSteps(w);
    w.RunStarts();
    w.RunUpdates(UpdateKind::Update);
    Scheduler::Get().ResumeTasks(WaitKind::NextFrame);
    Scheduler::Get().FireInvokes();
    PhaseSceneLoads(w);
    RunHooks(Frame::Hook::AfterUpdate);
    w.RunUpdates(UpdateKind::LateUpdate);
    RunHooks(Frame::Hook::Layout);
    RunHooks(Frame::Hook::Render);
    RunHooks(Frame::Hook::Audio);
    Scheduler::Get().ResumeTasks(WaitKind::EndOfFrame);
    PhaseDestroys(w);
}

// ---- public ----------------------------------------------------------------------------------------------

Event<>& OnReset() {
    static Event<> event;
    return event;
}

void Initialize(const Settings& settings) {
    RegisterEngineTypes();
    // The reset comes before the settings, so it cannot undo the folders and seed applied next.
    Reset();
    detail::ApplySettings(settings);
}


void Reset() {
    // The world goes first, so OnDisable and OnDestroy run while resources and the scene manager
    // are still intact. Listeners of OnReset come after both are cleared, and instance ids restart
    // last.
    World::Get().Reset();
    detail::ResetResources();
    detail::ResetSceneManager();
    RunResetHooks();
    OnReset().Invoke();
    Object::ResetInstanceIds();
}

void SetApplicationPause(bool paused) {
    World::Get().Broadcast([paused](Behaviour& b) {
        World::Get().CallSafely(&b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
    });
}

void SetApplicationFocus(bool focused) {
    World::Get().Broadcast([focused](Behaviour& b) {
        World::Get().CallSafely(&b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); });
    });
}

void SendApplicationQuit() {
    World& w = World::Get();
    if (w.quitting) return;
    // Set before the broadcast, so a behaviour that asks for the quit again from its own callback
    // returns at once.
    w.quitting = true;
    w.Broadcast([](Behaviour& b) { World::Get().CallSafely(&b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

bool IsQuitting() { return World::Get().quitting; }
// Adds the frame's fixed step cap hits to those the scheduler counts itself.
int loopCapHits() { return World::Get().loopCapHits + Scheduler::Get().loopCapHits(); }

// ---- Time -------------------------------------------------------------------------------------------------

namespace Time {
namespace detail {
double realtimeSeconds = 0;
}  // namespace detail
float time() { auto& w = World::Get(); return static_cast<float>(w.inFixedStep ? w.fixedTime : w.time); }
double timeAsDouble() { auto& w = World::Get(); return w.inFixedStep ? w.fixedTime : w.time; }
float deltaTime() { auto& w = World::Get(); return w.inFixedStep ? w.fixedDeltaTime : w.deltaTime; }
float unscaledTime() { return static_cast<float>(World::Get().unscaledTime); }
double unscaledTimeAsDouble() { return World::Get().unscaledTime; }
float unscaledDeltaTime() { return World::Get().unscaledDeltaTime; }
float fixedDeltaTime() { return World::Get().fixedDeltaTime; }
// Kept above zero because PhaseFixedSteps runs no steps at all for a step length of zero.
void set_fixedDeltaTime(float seconds) { World::Get().fixedDeltaTime = std::max(0.0001f, seconds); }
float fixedTime() { return static_cast<float>(World::Get().fixedTime); }
float timeScale() { return World::Get().timeScale; }
// A scale of 0 pauses the game: deltaTime becomes 0 and no fixed time accumulates, while updates
// and unscaled time go on.
void set_timeScale(float scale) { World::Get().timeScale = std::max(0.0f, scale); }
float maximumDeltaTime() { return World::Get().maximumDeltaTime; }
void set_maximumDeltaTime(float seconds) { World::Get().maximumDeltaTime = std::max(0.0001f, seconds); }
int frameCount() { return World::Get().frameCount; }
float timeSinceLevelLoad() { auto& w = World::Get(); return static_cast<float>(w.time - w.levelLoadTime); }
bool inFixedTimeStep() { return World::Get().inFixedStep; }
}  // namespace Time

void AsyncOperation::Complete() {
    if (isDone_) return;
    progress_ = 1.0f;
    // Set before the handlers run, so they see a finished operation and a repeated Complete does
    // not raise the event again.
    isDone_ = true;
    completed.Invoke(*this);
}

}  // namespace Engine
