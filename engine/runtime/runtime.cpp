#include "engine/runtime/runtime.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime/engine_types.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {

// ---- frame ---------------------------------------------------------------------------------------------

void World::RunStarts() {
    for (int pass = 0; !startQueue.empty(); ++pass) {
        if (pass == kSameFrameLoopCap) {
            ++loopCapHits;
            Debug::LogWarning(fmt::format("start loop cap of {} passes hit in frame {}", kSameFrameLoopCap, frameCount));
            return;
        }
        auto queue = std::move(startQueue);
        startQueue.clear();
        for (auto& ref : queue) {
            Behaviour* b = ref.get();
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_) continue;
            if (!b->isActiveAndEnabled()) continue;  // queued again when enabled
            b->started_ = true;
            CallSafely(b, "Start", [b] { b->Start(); });
        }
    }
}

void World::RunList(int index) {
    static constexpr void (Behaviour::*kCallbacks[])() = {&Behaviour::Update, &Behaviour::LateUpdate,
                                                          &Behaviour::FixedUpdate};
    static const char* kNames[] = {"Update", "LateUpdate", "FixedUpdate"};
    if (listDirty[index]) SortList(index);
    auto& list = lists[index];
    const auto callback = kCallbacks[index];
    size_t count = list.size();  // behaviours enabled during the pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->started_) continue;
        // A failing behaviour is logged and the others still run; the try costs nothing when nothing throws.
        try {
            (b->*callback)();
        } catch (const std::exception& e) {
            Debug::LogException(fmt::format("{} of {}: {}", kNames[index], IsAlive(b) ? b->name() : std::string("?"), e.what()));
        }
    }
}

void World::Step(float realSeconds) {
    realSeconds = std::max(0.0f, realSeconds);
    ++frameCount;
    detail::SetInFrame(true);
    // 1. time
    unscaledDeltaTime = realSeconds;
    unscaledTime += realSeconds;
    realtime += realSeconds;
    deltaTime = std::min(realSeconds, maximumDeltaTime) * timeScale;
    time += deltaTime;

    // 2. fixed steps
    fixedAccumulator += deltaTime;
    int fixedSteps = 0;
    while (fixedDeltaTime > 0 && fixedAccumulator + 1e-9 >= fixedDeltaTime && fixedSteps < 100) {
        fixedAccumulator -= fixedDeltaTime;
        fixedTime += fixedDeltaTime;
        ++fixedSteps;
        inFixedStep = true;
        RunList(2);
        Scheduler::Get().ResumeTasks(WaitKind::FixedUpdate);
        inFixedStep = false;
    }

    // 3. Start, then Update
    RunStarts();
    RunList(0);

    // 4. tasks, invokes, scene loads
    Scheduler::Get().ResumeTasks(WaitKind::NextFrame);
    Scheduler::Get().FireInvokes();
    detail::AdvanceSceneLoads();
    auto ops = std::move(frameOps);
    frameOps.clear();
    for (auto& op : ops) op->Complete();

    // 5. LateUpdate
    RunList(1);

    // 7. end of frame
    Scheduler::Get().ResumeTasks(WaitKind::EndOfFrame);

    // 8. destroys, quit
    ProcessDestroys(false);
    detail::RunPendingSceneLoads();  // synchronous loads asked for during the frame
    if (detail::QuitRequested()) SendApplicationQuit();
}

void World::Reset() {
    // Objects in the scenes get their callbacks; templates go without.
    for (int pass = 0; pass < 4 && !objects.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (auto& [id, go] : objects)
            if (!go->transform()->parent()) roots.emplace_back(go.get());
        std::sort(roots.begin(), roots.end(),
                  [](const Ref<GameObject>& a, const Ref<GameObject>& b) { return a->GetInstanceID() < b->GetInstanceID(); });
        for (auto& r : roots)
            if (r) DestroyNow(r.get());
    }
    objects.clear();
    scenes.clear();
    keptScene = SceneData{};
    keptScene.handle = 1;
    keptScene.name = "DontDestroyOnLoad";
    keptScene.loaded = true;
    activeScene = 0;
    nextSceneHandle = 2;
    sceneOps.clear();
    frameOps.clear();
    for (auto& l : lists) l.clear();
    for (auto& d : listDirty) d = false;
    startQueue.clear();
    Scheduler::Get().Reset();
    destroyQueue.clear();
    time = unscaledTime = realtime = fixedTime = fixedAccumulator = levelLoadTime = 0;
    deltaTime = unscaledDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedStep = false;
    quitting = false;
    loopCapHits = 0;
}

// ---- public ----------------------------------------------------------------------------------------------

Event<>& OnReset() {
    static Event<> event;
    return event;
}

void Initialize(const Settings& settings) {
    RegisterEngineTypes();
    Reset();
    detail::ApplySettings(settings);
}

void Step(float realSeconds) { World::Get().Step(realSeconds); }

void Reset() {
    World::Get().Reset();
    detail::ResetResources();
    detail::ResetSceneManager();
    RunResetHooks();
    OnReset().Invoke();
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
    w.quitting = true;
    w.Broadcast([](Behaviour& b) { World::Get().CallSafely(&b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

bool IsQuitting() { return World::Get().quitting; }
int loopCapHits() { return World::Get().loopCapHits; }

// ---- Time -------------------------------------------------------------------------------------------------

namespace Time {
float time() { auto& w = World::Get(); return static_cast<float>(w.inFixedStep ? w.fixedTime : w.time); }
double timeAsDouble() { auto& w = World::Get(); return w.inFixedStep ? w.fixedTime : w.time; }
float deltaTime() { auto& w = World::Get(); return w.inFixedStep ? w.fixedDeltaTime : w.deltaTime; }
float unscaledTime() { return static_cast<float>(World::Get().unscaledTime); }
double unscaledTimeAsDouble() { return World::Get().unscaledTime; }
float unscaledDeltaTime() { return World::Get().unscaledDeltaTime; }
float fixedDeltaTime() { return World::Get().fixedDeltaTime; }
void set_fixedDeltaTime(float seconds) { World::Get().fixedDeltaTime = std::max(0.0001f, seconds); }
float fixedTime() { return static_cast<float>(World::Get().fixedTime); }
float timeScale() { return World::Get().timeScale; }
void set_timeScale(float scale) { World::Get().timeScale = std::max(0.0f, scale); }
float maximumDeltaTime() { return World::Get().maximumDeltaTime; }
void set_maximumDeltaTime(float seconds) { World::Get().maximumDeltaTime = std::max(0.0001f, seconds); }
int frameCount() { return World::Get().frameCount; }
float realtimeSinceStartup() { return static_cast<float>(World::Get().realtime); }
float timeSinceLevelLoad() { auto& w = World::Get(); return static_cast<float>(w.time - w.levelLoadTime); }
bool inFixedTimeStep() { return World::Get().inFixedStep; }
}  // namespace Time

void AsyncOperation::Complete() {
    if (isDone_) return;
    progress_ = 1.0f;
    isDone_ = true;
    completed.Invoke(*this);
}

}  // namespace Engine
