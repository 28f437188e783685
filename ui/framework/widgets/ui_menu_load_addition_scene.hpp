#pragma once
// UIMenuLoadAdditionScene: loads a scene beside the menus on its first frame (through the application
// base, which skips a scene already loaded or loading) and, with `_setActive`, makes it the active scene
// once it has loaded: the loaded scene whose path equals the name ignoring case, or whose name equals it.
//
// Authored fields: "_additionSceneName", "_setActive" (true).
#include <string>

#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"

class UIMenuLoadAdditionScene : public Engine::Behaviour {
public:
    void Setup(std::string sceneName, bool setActive) {
        _additionSceneName = std::move(sceneName);
        _setActive = setActive;
    }

    void Awake() override;
    void Start() override;

    static void Reflect(auto& t) {
        t.Field("_additionSceneName", &UIMenuLoadAdditionScene::_additionSceneName).Field("_setActive", &UIMenuLoadAdditionScene::_setActive);
    }

private:
    Engine::IEnumerator Load();

    std::string _additionSceneName;
    bool _setActive = true;
    Engine::Connection _sceneLoaded;
};
