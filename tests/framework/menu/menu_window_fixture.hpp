#pragma once
// Small described window scenes built in code: a window object with tweens of `seconds` each (real
// time), hidden until shown, and a recorder of its four events and its close callback in order.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "framework/menu/ui_window.hpp"
#include "tests/support/engine_driver.hpp"

namespace MenuWindowTests {

using HVFramework::Menu::UIWindow;

class MenuWindowTest : public TestSupport::EngineTest {
protected:
    static Engine::Tween* AddTween(Engine::GameObject* go, float seconds) {
        auto* tween = go->AddComponent<Engine::Tween>();
        tween->SetScales(Engine::Vector3(0.5f, 0.5f, 1), Engine::Vector3(1, 1, 1));
        tween->set_duration(seconds);
        tween->set_ignoreTimeScale(true);
        return tween;
    }
    // A hidden window of type W on a new object, with `tweens` tweens of `seconds` on its object.
    template <class W = UIWindow>
    W* MakeWindow(const std::string& name, int tweens = 1, float seconds = 0.3f) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        for (int i = 0; i < tweens; ++i) AddTween(go, seconds);
        W* window = go->AddComponent<W>();
        go->SetActive(false);
        return window;
    }
    // Records "<event> <window name>" for the four events.
    void Watch(UIWindow* window) {
        const std::string name = window->gameObject()->name();
        connections.push_back(window->WillShow.Subscribe([this, name](UIWindow*) { recorder.Add("WillShow " + name); }));
        connections.push_back(window->Shown.Subscribe([this, name](UIWindow*) { recorder.Add("Shown " + name); }));
        connections.push_back(window->WillDismiss.Subscribe([this, name](UIWindow*) { recorder.Add("WillDismiss " + name); }));
        connections.push_back(window->Dissmissed.Subscribe([this, name](UIWindow*) { recorder.Add("Dissmissed " + name); }));
    }
    UIWindow::CloseCallback Callback(const std::string& label) {
        return [this, label](UIWindow*) { recorder.Add("callback " + label); };
    }
    using Lines = std::vector<std::string>;

    std::vector<Engine::Connection> connections;
};

}  // namespace MenuWindowTests
