#pragma once
// Internal to the engine: the one world that owns every object, scene, scheduled behaviour and task.
// Game code uses the public headers; nothing outside engine/ includes this one.
#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tasks/async_operation.hpp"
#include "engine/scene/game_object.hpp"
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

class World {
public:
    static World& Get();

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

    // ---- frame
    void Step(float realSeconds);
    void Reset();
    void CallSafely(Object* context, const char* what, const std::function<void()>& fn);
    void Broadcast(const std::function<void(Behaviour&)>& fn);

    // ---- state
    std::unordered_map<int, std::unique_ptr<GameObject>> objects;
    std::vector<SceneData> scenes;  // loaded scenes in load order
    SceneData keptScene;            // DontDestroyOnLoad
    int activeScene = 0;
    int nextSceneHandle = 2;        // 0: none (templates), 1: the kept scene
    std::vector<std::shared_ptr<SceneLoadOperation>> sceneOps;
    std::vector<AsyncOperationPtr> frameOps;  // complete at the next frame (asset unloads)

    std::vector<Behaviour*> lists[3];
    bool listDirty[3] = {false, false, false};
    std::vector<Ref<Behaviour>> startQueue;
    struct PendingDestroy {
        Ref<Object> object;
        double time = 0;
    };
    std::vector<PendingDestroy> destroyQueue;

    // time, seconds
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, fixedAccumulator = 0, levelLoadTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1, maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;

    bool quitting = false;
    int loopCapHits = 0;
    static constexpr int kSameFrameLoopCap = 10;

private:
    void AddToLists(Behaviour* b);
    void RemoveFromLists(Behaviour* b);
    void SortList(int index);
    void RunStarts();
    void RunList(int index);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out);
    void DestroyTree(GameObject* go);
    void DestroyComponent(Component* c);
    void TeardownComponent(Component* c);
    int suspend_ = 0;
    friend struct SuspendCallbacks;
};

}  // namespace Engine
