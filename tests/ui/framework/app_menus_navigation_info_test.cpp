/*
 * Checks that the record naming the menus screen to show after a game outlives a scene change. The
 * test fills it from a live screen as a game object name and window type ids, loads the menus
 * again and reads the same values back.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/navigation/ui_back_button_window.hpp"
#include "ui/menus/mission/ui_mission_type_window.hpp"

namespace MenusSceneTests {
namespace {

using Kestrova::UI::Menus::AppMenusNavigationInfo;

TEST_F(MenusSceneTest, TheHubKeepsOneNavigationRecordThatRemembersAScreenByNameAndWindowClasses) {
    OpenMenus();
    AppMenusNavigationInfo& info = App::MenusNavigationInfo();
    EXPECT_EQ(&info, &App::MenusNavigationInfo()) << "one record for the run";
    EXPECT_FALSE(info.HasScreenToShowFromGame);
    info.SetNextScreenToShow(*ScreenNamed("Map"));
    info.HasScreenToShowFromGame = true;
    EXPECT_EQ(info.NextScreenToShow.gameObjctName, "Map");
    EXPECT_EQ(info.NextScreenToShow.windowTypeList,
              (std::vector<std::type_index>{typeid(Kestrova::UI::Menus::Mission::UIMissionTypeWindow),
                                            typeid(Kestrova::UI::Menus::UIBackButtonWindow)}));

    // The record outlives the menus scene (a level is played in between).
    App::GotoMenus(App::MenusScreen::Hub);
    // OpenMenus has already counted one load, so this waits for a second; with `> 0` the wait
    // would end at once and the checks would run before the menus came up again.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return menusLoads > 1; }, 2000));
    EXPECT_TRUE(App::MenusNavigationInfo().HasScreenToShowFromGame);
    EXPECT_EQ(App::MenusNavigationInfo().NextScreenToShow.gameObjctName, "Map");
}

}  // namespace
}  // namespace MenusSceneTests
