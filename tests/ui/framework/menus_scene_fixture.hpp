#pragma once
// The shipped menus scene opened by the real hub, as a player past the tutorial reaches it: the hub's
// template, the profile with the first three missions won, App::GotoMenus, and a recorder of the
// navigator's screen changes ("<frame> <screen>", "none" for no screen) from the moment the scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "ui/framework/navigation/ui_control.hpp"

namespace MenusSceneTests {

using Kestrova::UI::Menus::UIControl;
using Kestrova::UI::Menus::UIScreen;

class MenusSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        BeforeHub();
        ASSERT_NE(App::Instance(), nullptr);
        for (int i = 0; i < 3; ++i) App::User()->Regions().At(0)->NormalLevels()->At(i)->SetIsCompleted(true);
        ASSERT_FALSE(App::User()->TutorialBlockMenuAccess());
        menusLoaded = App::MenusLoaded().Subscribe([this] { ++menusLoads; });
        sceneLoaded = Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene scene, Engine::LoadSceneMode) {
            if (scene.name() != "Menus") return;
            UIControl* menus = Engine::FindObjectOfType<UIControl>();
            ASSERT_NE(menus, nullptr);
            screenChanges = menus->ScreenChanged.Subscribe([this](UIScreen* screen) {
                screens.push_back(std::to_string(Engine::Time::frameCount()) + " " +
                                  (screen ? screen->gameObject()->name() : std::string("none")));
            });
        });
    }
    // Content and settings a test puts in place before the hub starts and reads them.
    virtual void BeforeHub() {}
    // Opens the menus at the screen and plays until the hub announced them and every window settled.
    void OpenMenus(App::MenusScreen screen = App::MenusScreen::Hub) {
        const int before = menusLoads;
        App::GotoMenus(screen);
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return menusLoads > before; }, 2000));
        ASSERT_NE(Menus(), nullptr);
        Settle();
    }
    // Plays until both window managers are idle and the navigator's start-up has run.
    static void Settle() {
        TestSupport::Driver::StepFrames(2);
        ASSERT_TRUE(TestSupport::Driver::StepUntil([] {
            UIControl* menus = Menus();
            return menus && menus->WindowsManager()->Idle() && menus->PopupWindowsManager()->Idle();
        }, 600));
    }
    static UIControl* Menus() { return Engine::FindObjectOfType<UIControl>(); }
    static UIScreen* ScreenNamed(const std::string& name) {
        Engine::Transform* found = Menus()->transform()->Find("Screens/" + name);
        return found ? found->gameObject()->GetComponent<UIScreen>() : nullptr;
    }
    static std::string CurrentName() {
        UIScreen* screen = Menus()->CurrentScreen();
        return screen ? screen->gameObject()->name() : "none";
    }
    static std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (const auto& screen : Menus()->ScreenStack()) names.push_back(screen ? screen->gameObject()->name() : "gone");
        return names;
    }
    // The screen names of the recorded changes, without their frames.
    std::vector<std::string> ChangedTo() const {
        std::vector<std::string> names;
        for (const std::string& line : screens) names.push_back(line.substr(line.find(' ') + 1));
        return names;
    }

    int menusLoads = 0;
    std::vector<std::string> screens;
    Engine::Connection menusLoaded;
    Engine::Connection sceneLoaded;
    Engine::Connection screenChanges;
};

}  // namespace MenusSceneTests
