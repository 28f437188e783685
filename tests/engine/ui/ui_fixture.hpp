#pragma once
// A screen built in code for the widget tests: a 1280 x 720 canvas and helpers that add nodes to it.
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_driver.hpp"
#include "tests/support/engine_driver.hpp"

namespace UITest {

class UIFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasObject = Engine::GameObject::Create("Canvas", true);
        canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    }
    // A node under `parent` (the canvas when null), anchored at the parent's centre by default.
    Engine::GameObject* Node(const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                             Engine::GameObject* parent = nullptr, bool image = true) {
        Engine::GameObject* go = Engine::GameObject::Create(name, true);
        go->transform()->SetParent((parent ? parent : canvasObject)->transform(), false);
        go->rectTransform()->anchoredPosition = position;
        go->rectTransform()->set_sizeDelta(size);
        if (image) go->AddComponent<Engine::UI::Image>();
        return go;
    }
    Engine::GameObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

}  // namespace UITest
