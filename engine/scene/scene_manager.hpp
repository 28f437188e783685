#pragma once
// Scenes by name: each is a C++ builder registered under its name or a JSON description
// content/scenes/<name>.json (objects, components, authored fields). A build list orders them.
//
// A single load unloads every loaded scene (objects kept with DontDestroyOnLoad stay), then builds the
// new one; an additive load adds it. Asynchronous loads take `framesPerLoad` frames: progress climbs to
// 0.9, holds there while allowSceneActivation is false, then the scene is built (Awake, OnEnable inside
// the activation), the loaded notice runs and the operation completes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/async_operation.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/scene.hpp"

namespace Engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    static void RegisterScene(std::string name, Builder builder);
    // The build list; a scene's build index is its place in it (-1 when not listed).
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    // True when the name is registered or has a description file.
    static bool SceneExists(std::string_view name);

    // Answer false (logged) when the scene is unknown.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Answer nullptr (logged) when the scene is unknown.
    static AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    static AsyncOperationPtr UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByPath(std::string_view path);
    static Scene GetSceneAt(int index);
    static int sceneCount();  // loaded scenes, the kept-across-loads one excluded
    // Frames an asynchronous load takes to reach 0.9 (at least 1).
    static void set_framesPerLoad(int frames);
    static int framesPerLoad();

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace Engine
