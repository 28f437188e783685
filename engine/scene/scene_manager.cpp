#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/scene/internal/description.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {

namespace detail {
const std::string& ContentFolder();
}

class SceneLoadOperation : public AsyncOperation {
public:
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    int unloadHandle = 0;
    int frames = 0;
};

namespace {

struct SceneRegistry {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::string> buildList;
    int framesPerLoad = 3;
    std::vector<std::pair<std::string, LoadSceneMode>> pendingSync;  // loads asked for during a frame
    bool inFrame = false;
};

SceneRegistry& Registry() {
    static SceneRegistry r;
    return r;
}

std::string DescriptionFile(std::string_view name) {
    return (std::filesystem::path(detail::ContentFolder()) / "scenes" / (std::string(name) + ".json")).string();
}

bool SafeSceneName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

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
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) w.DestroyNow(r.get());
    s = w.FindScene(handle);
    if (!s) return;
    s->loaded = false;
    Scene scene(handle);
    SceneData copy = *s;
    SceneManager::sceneUnloaded().Invoke(scene);
    std::erase_if(w.scenes, [handle](const SceneData& d) { return d.handle == handle; });
    if (w.activeScene == handle) w.activeScene = w.scenes.empty() ? 0 : w.scenes.front().handle;
}

// Builds the scene now; the caller has checked that it exists.
Scene BuildScene(const std::string& name, LoadSceneMode mode) {
    World& w = World::Get();
    if (mode == LoadSceneMode::Single) {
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
    w.scenes.push_back(data);
    Scene scene(data.handle);
    int previousActive = w.activeScene;
    int firstId = Object().GetInstanceID();
    w.activeScene = data.handle;  // objects the builder creates land in the new scene
    {
        World::SuspendCallbacks hold;
        auto& reg = Registry();
        if (auto b = reg.builders.find(name); b != reg.builders.end()) {
            b->second(scene);
        } else {
            std::string file = DescriptionFile(name);
            nlohmann::json j = detail::ReadJsonFile(file);
            if (!j.is_discarded()) {
                if (j.is_object() && j.contains("objects"))
                    detail::BuildDescription(j["objects"], data.handle, file);
                else
                    Debug::LogError(fmt::format("{}: objects: a scene description needs an \"objects\" list", file));
            }
        }
    }
    if (mode == LoadSceneMode::Additive && previousActive != 0) w.activeScene = previousActive;
    if (mode == LoadSceneMode::Single) w.levelLoadTime = w.time;
    // The new scene's objects, and those its build moved into the kept scene, wake up now.
    std::vector<Ref<GameObject>> refs;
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
    auto op = w.sceneOps.front();
    if (op->unload) {
        w.sceneOps.erase(w.sceneOps.begin());
        UnloadScene(op->unloadHandle);
        op->Complete();
        return;
    }
    int total = std::max(1, reg.framesPerLoad);
    if (op->frames < total) {
        ++op->frames;
        op->SetProgress(0.9f * static_cast<float>(op->frames) / static_cast<float>(total));
        return;
    }
    if (!op->allowSceneActivation()) return;  // held at 0.9
    w.sceneOps.erase(w.sceneOps.begin());
    BuildScene(op->name, op->mode);
    op->Complete();
}

void RunPendingSceneLoads() {
    auto& reg = Registry();
    reg.inFrame = false;
    auto pending = std::move(reg.pendingSync);
    reg.pendingSync.clear();
    for (auto& [name, mode] : pending) BuildScene(name, mode);
}

void ResetSceneManager() {
    auto& reg = Registry();
    reg.framesPerLoad = 3;
    reg.pendingSync.clear();
    reg.inFrame = false;
}

void SetInFrame(bool inFrame) { Registry().inFrame = inFrame; }

}  // namespace detail

void SceneManager::RegisterScene(std::string name, Builder builder) { Registry().builders[std::move(name)] = std::move(builder); }
void SceneManager::SetBuildList(std::vector<std::string> names) { Registry().buildList = std::move(names); }
const std::vector<std::string>& SceneManager::buildList() { return Registry().buildList; }

bool SceneManager::SceneExists(std::string_view name) {
    if (Registry().builders.count(name)) return true;
    if (!SafeSceneName(name) || detail::ContentFolder().empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(DescriptionFile(name), ec);
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!CheckExists(name)) return false;
    auto& reg = Registry();
    if (reg.inFrame)
        reg.pendingSync.emplace_back(std::string(name), mode);  // at the end of this frame
    else
        BuildScene(std::string(name), mode);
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

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) { return UnloadSceneAsync(GetSceneByName(name)); }

Scene SceneManager::GetActiveScene() {
    World& w = World::Get();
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
    if (!s || !s->loaded || s == &w.keptScene) return false;
    Scene previous(w.activeScene);
    w.activeScene = scene.handle();
    activeSceneChanged().Invoke(previous, scene);
    return true;
}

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

Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Get().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
    return Scene(scenes[index].handle);
}

int SceneManager::sceneCount() { return static_cast<int>(World::Get().scenes.size()); }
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
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* d = Data(handle_);
    return d ? d->roots() : std::vector<GameObject*>();
}

}  // namespace Engine
