// The social window's way to the options screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "services/social/ui_social_window.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace ServicesTests {
namespace {

using Kestrova::UI::Menus::UISocialWindow;

// Records the screens it was asked to show.
class RecordingNavigator : public Engine::Behaviour, public HVFramework::Menu::IMenuNavigator {
public:
    // The body is empty, so a template has no fields to fill in on this component.
    static void Reflect(auto&) {}
    void ShowScreenComponent(Engine::Component* screen) override { shown.push_back(screen); }
    // Kept in call order, one entry for each request, so the size tells how often a screen was
    // asked for.
    std::vector<Engine::Component*> shown;
};

// Serves as the options screen in the authored page. It is no navigator, which also makes it the
// wrong component to put into the window's menu field.
class Screen : public Engine::Behaviour {
public:
    static void Reflect(auto&) {}
};

class SocialWindowTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        // The two names must match the type strings in the page template, and they have to be
        // registered before Page instantiates it.
        Engine::RegisterType<RecordingNavigator>("Tests.RecordingNavigator");
        Engine::RegisterType<Screen>("Tests.Screen");
        ASSERT_NE(App::Instance(), nullptr);
        if (auto* real = dynamic_cast<Engine::Component*>(App::MenuMusic())) Engine::DestroyImmediate(real);
        music = App::Instance()->gameObject()->AddComponent<Hub::StandInMenuMusic>();
    }
    // The social page as authored: the window with the given references, beside a navigator and a screen.
    static UISocialWindow* Page(const std::string& menus, const std::string& screen) {
        // Templates are kept by name, so each page has its own.
        static int pages = 0;
        const std::string name = "SocialPage" + std::to_string(++pages);
        auto source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        // Both arguments are ready-made JSON fields. The comma goes in only when both are present,
        // since a stray one would make the template invalid: with an empty menus argument the
        // fields hold just the _optionScreen entry.
        source->Set("resources/" + name + ".json", R"({"object": {"name": "Page", "children": [
            {"id": "nav", "name": "Menus", "components": [{"type": "Tests.RecordingNavigator"}]},
            {"id": "opt", "name": "Options", "components": [{"type": "Tests.Screen"}]},
            {"name": "Social", "components": [{"type": "Kestrova.UI.Menus.UISocialWindow", "fields": {)" +
                                                          menus + (menus.empty() || screen.empty() ? "" : ", ") + screen +
                                                          R"(}}]}]}})");
        Engine::GameObject* page = Engine::Instantiate(Engine::Resources::LoadTemplate(name));
        // The page is already instantiated, so its content source can go and does not pile up with
        // those of later pages.
        Engine::Content::RemoveSource(source);
        return page ? page->GetComponentInChildren<UISocialWindow>() : nullptr;
    }
    // The window and the navigator sit on sibling objects, so the search climbs to their common
    // parent and looks down from there.
    static RecordingNavigator* NavigatorOf(UISocialWindow* window) {
        return window->transform()->parent()->GetComponentInChildren<RecordingNavigator>();
    }

    Hub::StandInMenuMusic* music = nullptr;
};

TEST_F(SocialWindowTest, OpeningTheOptionsShowsTheirScreenWithTheOptionsSoundAndNeedsBothReferences) {
    constexpr const char* kMenus = R"("_menu": "#nav:Tests.RecordingNavigator")";
    constexpr const char* kScreen = R"("_optionScreen": "#opt:Tests.Screen")";
    UISocialWindow* window = Page(kMenus, kScreen);
    ASSERT_NE(window, nullptr);
    window->OpenOptionsWindow();
    RecordingNavigator* navigator = NavigatorOf(window);
    ASSERT_EQ(navigator->shown.size(), 1u);
    EXPECT_EQ(navigator->shown[0]->gameObject()->name(), "Options");
    EXPECT_EQ(music->optionsSounds, 1);

    // Without a screen, without a navigator, or with a component that navigates nothing, nothing opens.
    for (auto [menus, screen] : {std::pair{kMenus, ""}, std::pair{"", kScreen},
                                 std::pair{R"("_menu": "#opt:Tests.Screen")", kScreen}}) {
        // Every combination gets a page and a navigator of its own, so an empty list speaks for
        // that page alone. The third one points the menu field at the Options screen, a component
        // that exists but cannot navigate.
        UISocialWindow* lacking = Page(menus, screen);
        ASSERT_NE(lacking, nullptr);
        lacking->OpenOptionsWindow();
        EXPECT_TRUE(NavigatorOf(lacking)->shown.empty()) << menus << " " << screen;
    }
    EXPECT_EQ(music->optionsSounds, 1);
}

}  // namespace
}  // namespace ServicesTests
