/*
 * Loads, unloads and looks up scenes by name, build index or handle. Synchronous loads go through
 * a queue in the registry, which is drained at once when idle and otherwise after the frame or the
 * current build; asynchronous ones wait in the world's operation list and advance one step per
 * call. Both end in BuildScene, which creates the objects with callbacks suspended, wakes them and
 * then raises the notices. Scene values hold just a handle, so their accessors look the scene up
 * again on every call.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "engine/content/content_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/scene/internal/description.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {

// One queued asynchronous request, either a load described by name and mode or, when unload is
// set, the removal of unloadHandle. AdvanceSceneLoads drives it and completes it.
class SceneLoadOperation : public AsyncOperation {
public:
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    int unloadHandle = 0;
    // Progress steps taken so far, counted up to framesPerLoad before the scene may be built.
    int frames = 0;
};

namespace {

struct SceneRegistry {
    // The transparent comparator lets a string_view be looked up without first making a
    // std::string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;  // configuration, kept across resets
    std::vector<std::string> buildList;
    int framesPerLoad = 3;
    // Synchronous loads asked for during a frame or while a scene is built, in request order.
    std::deque<std::pair<std::string, LoadSceneMode>> pendingSync;
    bool inFrame = false;
    int building = 0;  // scenes being unloaded, built, activated or announced
};

SceneRegistry& Registry() {
    static SceneRegistry r;
    return r;
}

// The build list and the notice handlers belong to the run; registered builders stay.
[[maybe_unused]] const bool kResetRegistered = RegisterResetHook("SceneManager.State", [] {
    auto& reg = Registry();
    reg.buildList.clear();
    reg.framesPerLoad = 3;
    reg.pendingSync.clear();
    reg.inFrame = false;
    reg.building = 0;
    SceneManager::sceneLoaded().Clear();
    SceneManager::sceneUnloaded().Clear();
    SceneManager::activeSceneChanged().Clear();
});

std::string DescriptionFile(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

// A name becomes a file name in DescriptionFile, so separators, "." and ".." are refused to keep
// it a single entry directly under scenes/. Registered builders are matched before this test and
// may have any name.
bool SafeSceneName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

// With the list {"Menu", "Hub"}, "Hub" gives 1 and an unlisted name gives -1. If a name is listed
// twice, the first position counts.
int BuildIndexOf(std::string_view name) {
    auto& list = Registry().buildList;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void UnloadScene(int handle) {
    World& w = World::Get();
    SceneData* s = w.FindScene(handle);
    if (!s || !s->loaded || handle == w.keptScene.handle) return;
    auto roots = s->roots();
    // Destroying one root runs game code that may destroy others, so the roots are held as handles
    // and each is tested just before its turn.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) w.DestroyNow(r.get());
    // Looked up again because the destroy callbacks may have changed the scene list and moved its
    // entries.
    s = w.FindScene(handle);
    if (!s) return;
    // Cleared before the notice, so a handler sees isLoaded() as false. The entry is erased only
    // after the notice, so its name can still be read there.
    s->loaded = false;
    Scene scene(handle);
    SceneData copy = *s;
    SceneManager::sceneUnloaded().Invoke(scene);
    std::erase_if(w.scenes, [handle](const SceneData& d) { return d.handle == handle; });
    // The earliest remaining scene takes over, or 0 when none is left. This switch raises no
    // activeSceneChanged.
    if (w.activeScene == handle) w.activeScene = w.scenes.empty() ? 0 : w.scenes.front().handle;
}

// Held while a scene is unloaded, built, activated and announced: a load asked for meanwhile (from an Awake,
// an OnDestroy or a sceneLoaded handler) waits, so nothing is unloaded under the activation.
struct BuildingScope {
    BuildingScope() { ++Registry().building; }
    ~BuildingScope() { --Registry().building; }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;
};

// Builds the scene now; the caller has checked that it exists.
Scene BuildScene(const std::string& name, LoadSceneMode mode) {
    BuildingScope building;
    World& w = World::Get();
    if (mode == LoadSceneMode::Single) {
        // The handles are copied first because UnloadScene erases entries from the list being
        // walked.
        std::vector<int> handles;
        for (auto& s : w.scenes) handles.push_back(s.handle);
        for (int h : handles) UnloadScene(h);
    }
    SceneData data;
    data.handle = w.nextSceneHandle++;
    data.name = name;
    data.path = "scenes/" + name + ".json";
    data.buildIndex = BuildIndexOf(name);
    data.loaded = true;
    // The list stores a copy and may move it when it grows, so the code below goes by data.handle
    // and finds the entry again.
    w.scenes.push_back(data);
    Scene scene(data.handle);
    // Read after the unloading above: when a Single load has emptied the list this is 0, and
    // activeSceneChanged then reports an invalid previous scene.
    int previousActive = w.activeScene;
    // A throwaway object marks the current point in the id sequence. Objects made by the build get
    // higher ids, which is how they are told from older kept objects below.
    int firstId = Object().GetInstanceID();
    w.activeScene = data.handle;  // objects the builder creates land in the new scene
    {
        // Limited to this block: no Awake may run while the tree is half built, yet the hold must
        // be over before ActivateTree is called.
        World::SuspendCallbacks hold;
        auto& reg = Registry();
        // A registered builder wins over a description file of the same name.
        if (auto b = reg.builders.find(name); b != reg.builders.end()) {
            b->second(scene);
        } else {
            std::string file = DescriptionFile(name);
            nlohmann::json j = detail::ReadJsonFile(file);
            // ReadJsonFile has already logged a discarded value. The scene then stays loaded but
            // empty, and is still announced.
            if (!j.is_discarded()) {
                auto objects = j.is_object() ? j.find("objects") : j.end();
                if (j.is_object() && objects != j.end())
                    detail::BuildDescription(*objects, data.handle, file);
                else
                    Debug::LogError(fmt::format("{}: objects: a scene description needs an \"objects\" list", file));
            }
        }
    }
    // Restored before the wake-up, so objects that an Awake creates go to the earlier active
    // scene. If there was none, the additive scene stays active.
    if (mode == LoadSceneMode::Additive && previousActive != 0) w.activeScene = previousActive;
    if (mode == LoadSceneMode::Single) w.levelLoadTime = w.time;
    // The new scene's objects, and those its build moved into the kept scene, wake up now.
    std::vector<Ref<GameObject>> refs;
    // Held as handles, since waking one root may destroy another before its turn.
    if (SceneData* s = w.FindScene(data.handle)) refs.assign(s->roots().begin(), s->roots().end());
    for (GameObject* kept : w.keptScene.roots())
        if (kept->GetInstanceID() > firstId) refs.emplace_back(kept);
    for (auto& r : refs)
        if (r) w.ActivateTree(r.get());
    if (mode == LoadSceneMode::Single || previousActive == 0)
        SceneManager::activeSceneChanged().Invoke(Scene(previousActive), scene);
    SceneManager::sceneLoaded().Invoke(scene, mode);
    return scene;
}

bool CheckExists(std::string_view name) {
    if (SceneManager::SceneExists(name)) return true;
    Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it has not been registered and has no description "
                                "in content/scenes",
                                name));
    return false;
}

}  // namespace

namespace detail {

void AdvanceSceneLoads() {
    World& w = World::Get();
    auto& reg = Registry();
    // One asynchronous operation advances at a time, in request order (the engine loads scenes in turn).
    if (w.sceneOps.empty()) return;
    // A shared copy keeps the operation alive after it is erased from the list. Erasing comes
    // before the work because callbacks may queue further operations.
    auto op = w.sceneOps.front();
    if (op->unload) {
        w.sceneOps.erase(w.sceneOps.begin());
        UnloadScene(op->unloadHandle);
        op->Complete();
        return;
    }
    int total = std::max(1, reg.framesPerLoad);
    // With framesPerLoad at 3, three calls report 0.3, 0.6 and 0.9, and the fourth builds the
    // scene if activation is allowed.
    if (op->frames < total) {
        ++op->frames;
        // The last step is exactly 0.9: waits written as "while progress < 0.9" must see it reached.
        op->SetProgress(op->frames == total ? 0.9f : 0.9f * static_cast<float>(op->frames) / static_cast<float>(total));
        return;
    }
    // The operation stays at the front while held, so later loads and unloads wait behind it too.
    if (!op->allowSceneActivation()) return;  // held at 0.9
    w.sceneOps.erase(w.sceneOps.begin());
    BuildScene(op->name, op->mode);
    op->Complete();
}

void RunPendingSceneLoads() {
    auto& reg = Registry();
    // Cleared first, since the loop below does not run while a frame is marked as open.
    reg.inFrame = false;
    // Loads that these builds ask for join the end of the same queue, so all run in request order.
    while (!reg.pendingSync.empty() && !reg.inFrame && reg.building == 0) {
        // Moved out and popped before building, because the build may append to the same queue.
        auto [name, mode] = std::move(reg.pendingSync.front());
        reg.pendingSync.pop_front();
        BuildScene(name, mode);
    }
}

// The scene manager's state is a reset hook ("SceneManager.State"); the runtime's direct call has nothing
// left to do.
void ResetSceneManager() {}

void SetInFrame(bool inFrame) { Registry().inFrame = inFrame; }

}  // namespace detail

void SceneManager::RegisterScene(std::string name, Builder builder) { Registry().builders[std::move(name)] = std::move(builder); }
void SceneManager::SetBuildList(std::vector<std::string> names) { Registry().buildList = std::move(names); }
const std::vector<std::string>& SceneManager::buildList() { return Registry().buildList; }

bool SceneManager::SceneExists(std::string_view name) {
    if (Registry().builders.count(name)) return true;
    return SafeSceneName(name) && Content::Exists(DescriptionFile(name));
}

// True means the request was accepted. The scene may not exist yet on return if a frame or a build
// is in progress.
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!CheckExists(name)) return false;
    auto& reg = Registry();
    // During a frame the load runs at its end; during a scene build, when that build is over.
    reg.pendingSync.emplace_back(std::string(name), mode);
    // A call from inside a build only queues, which keeps builds from nesting.
    if (!reg.inFrame && reg.building == 0) detail::RunPendingSceneLoads();
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& list = Registry().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Debug::LogError(fmt::format("Scene with build index {} couldn't be loaded: the build list has {} scenes", buildIndex,
                                    list.size()));
        return false;
    }
    return LoadScene(list[buildIndex], mode);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!CheckExists(name)) return nullptr;
    auto op = std::make_shared<SceneLoadOperation>();
    op->name = std::string(name);
    op->mode = mode;
    World::Get().sceneOps.push_back(op);
    return op;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& list = Registry().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Debug::LogError(fmt::format("Scene with build index {} couldn't be loaded: the build list has {} scenes", buildIndex,
                                    list.size()));
        return nullptr;
    }
    return LoadSceneAsync(list[buildIndex], mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.isLoaded()) {
        Debug::LogError("UnloadSceneAsync: the scene is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->unload = true;
    op->unloadHandle = scene.handle();
    op->name = scene.name();
    World::Get().sceneOps.push_back(op);
    return op;
}

// An unknown name yields an invalid Scene, so the overload logs the error and returns nullptr.
AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) { return UnloadSceneAsync(GetSceneByName(name)); }

Scene SceneManager::GetActiveScene() {
    World& w = World::Get();
    // Asking for the active scene can therefore create one and raise sceneCount by one, without
    // any notice.
    if (w.activeScene == 0) {
        // Objects made before any scene load go into an untitled scene, as in an empty editor scene.
        SceneData data;
        data.handle = w.nextSceneHandle++;
        data.name = "Untitled";
        data.path = "";
        data.loaded = true;
        w.scenes.push_back(data);
        w.activeScene = data.handle;
    }
    return Scene(w.activeScene);
}

bool SceneManager::SetActiveScene(Scene scene) {
    World& w = World::Get();
    SceneData* s = w.FindScene(scene.handle());
    // The kept scene can never be made active. Choosing the scene that is already active succeeds
    // and still raises the notice.
    if (!s || !s->loaded || s == &w.keptScene) return false;
    Scene previous(w.activeScene);
    w.activeScene = scene.handle();
    activeSceneChanged().Invoke(previous, scene);
    return true;
}

// Scenes are searched in list order, so if the same scene was loaded twice additively, the earlier
// one is found.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : World::Get().scenes)
        if (s.loaded && s.name == name) return Scene(s.handle);
    return Scene();
}

Scene SceneManager::GetSceneByPath(std::string_view path) {
    for (auto& s : World::Get().scenes)
        if (s.loaded && s.path == path) return Scene(s.handle);
    return Scene();
}

// Does not test the loaded flag, so during a sceneUnloaded notice it can still return the scene
// that is going away.
Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Get().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
    return Scene(scenes[index].handle);
}

int SceneManager::sceneCount() { return static_cast<int>(World::Get().scenes.size()); }
// Values below 1 become 1, so an asynchronous load reports 0.9 at least once before it is built.
void SceneManager::set_framesPerLoad(int frames) { Registry().framesPerLoad = std::max(1, frames); }
int SceneManager::framesPerLoad() { return Registry().framesPerLoad; }

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Event<Scene, LoadSceneMode> e;
    return e;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    static Event<Scene> e;
    return e;
}
Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    static Event<Scene, Scene> e;
    return e;
}

// ---- Scene -----------------------------------------------------------------------------------------------

namespace {
SceneData* Data(int handle) { return handle == 0 ? nullptr : World::Get().FindScene(handle); }
// The accessors return references, so an invalid scene needs a string that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

bool Scene::IsValid() const { return Data(handle_) != nullptr; }
bool Scene::isLoaded() const {
    auto* d = Data(handle_);
    return d && d->loaded;
}
// The reference points into the world's scene list; copy the string if scenes may be loaded or
// unloaded while it is in use.
const std::string& Scene::name() const {
    auto* d = Data(handle_);
    return d ? d->name : Empty();
}
const std::string& Scene::path() const {
    auto* d = Data(handle_);
    return d ? d->path : Empty();
}
int Scene::buildIndex() const {
    auto* d = Data(handle_);
    return d ? d->buildIndex : -1;
}
int Scene::rootCount() const {
    auto* d = Data(handle_);
    return d ? static_cast<int>(d->roots().size()) : 0;
}
// Returns a copy of the list, so a caller can destroy or move roots while walking it, though its
// pointers do not track destroyed objects.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* d = Data(handle_);
    return d ? d->roots() : std::vector<GameObject*>();
}

}  // namespace Engine
