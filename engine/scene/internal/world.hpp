#pragma once
// Internal to the engine: the one world that owns every object and scene, the update lists and the
// per-type lists that lookups use. Game code uses the public headers; nothing outside engine/ includes
// this one.
//
// Lifetime rule: every call into game code (callbacks, messages, event handlers, task steps, invokes,
// scene notices) may destroy or deactivate anything, its own object included, or load a scene. So the
// world never frees an object while any engine call is on the stack: a destroyed object turns absent at
// once (its handle slot's generation changes) and its memory goes to a graveyard that is emptied when the
// outermost engine call returns. After a call into game code the world tests liveness through handles.
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/call_scope.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/internal/update_list.hpp"
#include "engine/tasks/async_operation.hpp"
#include "engine/tasks/internal/scheduler.hpp"
#include "engine/tasks/task.hpp"

namespace Engine {

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    // Root objects in order. Removal leaves a hole that the next read compacts, so destroying many
    // roots in one frame stays linear.
    std::vector<GameObject*>& roots();
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void Reindex();

private:
    std::vector<GameObject*> rootList_;
    size_t holes_ = 0;
};

class SceneLoadOperation;
struct Settings;

namespace detail {
void AdvanceSceneLoads();
bool QuitRequested();
void ApplySettings(const Settings& settings);
void ResetResources();
void ResetSceneManager();
void SetInFrame(bool inFrame);
void RunPendingSceneLoads();
void SetContentFolder(std::string folder);
const std::string& ContentFolder();
}  // namespace detail

// The per-frame callbacks the world schedules.
enum class UpdateKind { Update, LateUpdate, FixedUpdate };
inline constexpr int kUpdateKinds = 3;

class World {
public:
    static World& Get();
    World();

    // Held by every engine entry point that calls game code and then goes on (see call_scope.hpp).
    using Scope = CallScope;

    // ---- objects
    GameObject* NewGameObject(std::string name, bool rect, int sceneHandle);
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    SceneData* FindScene(int handle);
    // Awake / OnEnable of every component in the tree that is active and has not had them.
    void ActivateTree(GameObject* root);
    void OnComponentAttached(Component* c);
    void RefreshActive(GameObject* go, bool parentActive);
    void SetBehaviourEnabled(Behaviour* b, bool enabled);
    void DestroyNow(Object* object);
    void QueueDestroy(Object* object, float delaySeconds);
    void ProcessDestroys(bool all);
    bool callbacksSuspended() const { return suspend_ > 0; }
    struct SuspendCallbacks {
        SuspendCallbacks() { ++World::Get().suspend_; }
        ~SuspendCallbacks() { --World::Get().suspend_; }
    };

    // ---- per-type lists: every component of every object (templates included; lookups filter them)
    int TypeListOf(const TypeInfo& type);
    const std::vector<std::vector<Component*>>& typeLists() const { return typeLists_; }

    // ---- frame
    void RunUpdates(UpdateKind kind);
    void RunStarts();
    void Reset();
    // Calls game code; a failure escaping it is logged with the context's name and the frame goes on.
    template <class Fn>
    void CallSafely(Object* context, const char* what, Fn&& fn);
    void Broadcast(const std::function<void(Behaviour&)>& fn);

    // ---- state read and written by the scene manager and the frame
    std::unordered_map<int, std::unique_ptr<GameObject>> objects;
    std::vector<SceneData> scenes;  // loaded scenes in load order
    SceneData keptScene;            // DontDestroyOnLoad
    int activeScene = 0;
    int nextSceneHandle = 2;        // 0: none (templates), 1: the kept scene
    std::vector<std::shared_ptr<SceneLoadOperation>> sceneOps;
    std::vector<AsyncOperationPtr> frameOps;  // complete at the next frame (asset unloads)

    struct PendingDestroy {
        Ref<Object> object;
        double time = 0;
    };
    std::vector<PendingDestroy> destroyQueue;

    // time, seconds
    double time = 0, unscaledTime = 0, fixedTime = 0, fixedAccumulator = 0, levelLoadTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1, maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;

    bool quitting = false;
    int loopCapHits = 0;
    static constexpr int kSameFrameLoopCap = 10;

private:
    // Awake once, then OnEnable while it is alive, enabled and on an active object.
    void Wake(Behaviour* b);
    void AddToLists(Behaviour* b);
    void RemoveFromLists(Behaviour* b);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out);
    void DestroyTree(GameObject* go);
    void DestroyComponent(Component* c);
    void TeardownComponent(Component* c);
    // Marks the component dead, takes it out of every list and hands its memory to the graveyard.
    void Bury(Component* c);
    void AddToTypeList(Component* c);
    void RemoveFromTypeList(Component* c);

    UpdateList updateLists_[kUpdateKinds];
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<std::vector<Component*>> typeLists_;
    std::unordered_map<const TypeInfo*, int> typeListIndex_;
    int suspend_ = 0;
    friend struct SuspendCallbacks;
};

template <class Fn>
void World::CallSafely(Object* context, const char* what, Fn&& fn) {
    Scope scope;
    // Taken before the call: the call may destroy the context.
    Ref<Object> ctx(context);
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogCallbackFailure(ctx.get(), what, e.what());
    } catch (...) {
        Debug::LogCallbackFailure(ctx.get(), what, "unknown failure");
    }
}

}  // namespace Engine
