// The tournament menu in the shipped menus scene, with the tournament switch on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/ui/ui_tournament_menu.hpp"
#include "liveops/tournament/ui/ui_tournament_pin.hpp"
#include "liveops/tournament/ui/ui_tournament_screen.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/top_bar/ui_top_bar.hpp"

namespace MenusSceneTests {
namespace {

using Kestrova::UI::Menus::Tournament::UITournamentMenu;
using Kestrova::UI::Menus::Tournament::UITournamentPin;

// Opens the shipped menus scene with tournaments enabled and the network unreachable, and drives
// the tournament menu, the rank window and the navigator interface through the real menu control.
// Calls that change screens are followed by Settle before the result is read. Tests that show the
// ranking announce the failing fetch before they open the menus and wait for its error as their
// last step. The switch and the chosen difficulty are static, so they are set before and put back
// after a test.
constexpr const char* kDialog = "Menus/Popups/DialogPopup";

class TournamentMenusSceneTest : public MenusSceneTest {
protected:
    void SetUp() override {
        MenusSceneTest::SetUp();
        App::ZevadEreEnabled = true;
        // With -1 no choice is carried over from an earlier test, so the difficulty shown on the
        // first visit is the menu's own pick.
        UITournamentMenu::SelectedDifficultyLevel() = -1;
        Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    }
    void TearDown() override {
        App::ZevadEreEnabled = false;
        UITournamentMenu::SelectedDifficultyLevel() = -1;
        MenusSceneTest::TearDown();
    }

    // Showing the ranking fetches it; the shipped client has no address, so the fetch fails on the
    // network's thread and logs its error in real time: announced, and waited for before the test ends.
    static constexpr const char* kNoServer = "is not an absolute http or https address";
    // Call this before OpenMenus, so that the error is already expected whenever the network
    // thread logs it.
    static void ExpectTheRankFetchToFail() { TestSupport::ExpectError(kNoServer); }
    static void AwaitTheRankFetch() {
        // Waits in real time, up to ten seconds, because stepping the game's frames does not hurry
        // the network thread. Ending the test sooner could let the error land in the next one,
        // which has not announced it.
        EXPECT_TRUE(TestSupport::Driver::AwaitReal(
            [] { return TestSupport::LogCapture::Get().Contains(Engine::LogType::Error, kNoServer); },
            std::chrono::seconds(10)));
    }
};

// The tutorial flag tells the two visits apart. While it is unset the menu opens without
// registering, so being offline does no harm, and the visit sets the flag. The second visit finds
// it set, tries to register, fails for lack of a network and returns to the hub with the
// connection dialog.
TEST_F(TournamentMenusSceneTest, TheFirstVisitShowsTheMenuWithTheChosenDifficultyAndALaterOfflineVisitGoesBack) {
    TournamentManager* manager = TournamentManager::Current();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->HasShowedTutorial());
    OpenMenus();
    UIControl* menus = Menus();
    menus->ShowScreen(App::MenusScreen::TournamentMenu);
    Settle();
    EXPECT_EQ(CurrentName(), "TournamentMenu");
    EXPECT_TRUE(Visible("Menus/Windows/TournamentMenuWindow"));
    EXPECT_TRUE(manager->HasShowedTutorial());
    EXPECT_FALSE(Visible(kDialog)) << "the first visit registers nothing";
    ASSERT_NE(UITournamentPin::Current(), nullptr);
    EXPECT_EQ(UITournamentPin::Current()->Index(), 0) << "only the first difficulty is open to a new player";
    EXPECT_EQ(Text("Menus/Windows/TournamentMenuWindow/MissionPanel/TargetScore"),
              Engine::Localization::Format("TournamentTargetScore", {manager->GetDifficultyData(0)->TargetScore()}));
    EXPECT_EQ(Text("Menus/Windows/TournamentMenuWindow/Rank"), "-");

    // Offline, the next visit cannot register: the connection dialog, and back to the hub.
    menus->GoBack();
    Settle();
    menus->ShowScreen(App::MenusScreen::TournamentMenu);
    Settle();
    EXPECT_TRUE(Visible(kDialog));
    EXPECT_EQ(Text(std::string(kDialog) + "/Panel/Title"), Engine::Localization::Get("TournamentErrorConnectionTitle"));
    EXPECT_EQ(CurrentName(), "Hub");
    // The failed registration must also take the loading overlay away, or it would cover the hub.
    EXPECT_FALSE(menus->IsShowLoading());
}

TEST_F(TournamentMenusSceneTest, TheMilestoneButtonOpensTheRankWindowOnItsMilestonesOnceAndTheTabsSwitchViews) {
    // Marks this as a later visit, so the first-visit path of the menu plays no part.
    TournamentManager::Current()->SetHasShowedTutorial(true);
    ExpectTheRankFetchToFail();
    OpenMenus();
    // The hub is open and the menu's window is not, so the search has to include inactive objects.
    // The button's handler is then called directly.
    auto* menu = Engine::FindObjectOfType<UITournamentMenu>(true);
    ASSERT_NE(menu, nullptr);
    menu->OnMileStoneButtonClicked();
    Settle();
    constexpr const char* kRank = "Menus/Windows/TournamentRankWindow";
    EXPECT_EQ(CurrentName(), "TournamentRank");
    EXPECT_TRUE(Visible(std::string(kRank) + "/MilestonesView"));
    EXPECT_FALSE(Visible(std::string(kRank) + "/RankingView"));
    // The button's choice of the milestones holds for one opening. The default is back at the
    // ranking by now, so the next ordinary opening starts there.
    EXPECT_EQ(Kestrova::UI::Menus::Tournament::RankWindowDefaultScreen(), Kestrova::UI::Menus::Tournament::UITournamentScreen::Ranking);

    // The ranking tab, pressed as a player would.
    EXPECT_TRUE(Click(std::string(kRank) + "/RankingTab")) << ::testing::PrintToString(events.lines());
    Settle();
    EXPECT_TRUE(Visible(std::string(kRank) + "/RankingView"));
    EXPECT_FALSE(Visible(std::string(kRank) + "/MilestonesView"));
    AwaitTheRankFetch();
}

TEST_F(TournamentMenusSceneTest, TheRankingButtonOpensTheRankScreen) {
    TournamentManager::Current()->SetHasShowedTutorial(true);
    ExpectTheRankFetchToFail();
    OpenMenus();
    auto* menu = Engine::FindObjectOfType<UITournamentMenu>(true);
    ASSERT_NE(menu, nullptr);
    menu->OnRankButtonClicked();
    Settle();
    EXPECT_EQ(CurrentName(), "TournamentRank");
    EXPECT_TRUE(Visible("Menus/Windows/TournamentRankWindow"));
    // Even with the network unreachable, the rank screen opens without the connection dialog.
    EXPECT_FALSE(Visible(kDialog));
    AwaitTheRankFetch();
}

TEST_F(TournamentMenusSceneTest, TheNavigatorAnswersTheTournamentWindowsFace) {
    using Kestrova::UI::Menus::Tournament::ITournamentNavigator;
    ExpectTheRankFetchToFail();
    OpenMenus();
    UIControl* menus = Menus();
    // The interface and the control are the same object, so calls through one show up in the
    // other.
    ITournamentNavigator& face = *menus;
    std::vector<Engine::Component*> changed;
    // Subscribed after the menus have opened, so the screen changes of the opening are not counted
    // and the list holds just the change to the rank screen.
    Engine::Connection hook = face.ScreenComponentChanged.Subscribe([&](Engine::Component* screen) { changed.push_back(screen); });
    menus->ShowScreen(App::MenusScreen::TournamentRank);
    Settle();
    ASSERT_EQ(changed.size(), 1u) << "raised with every screen change";
    EXPECT_EQ(changed[0], ScreenNamed("TournamentRank"));

    face.SetTopBarView(ITournamentNavigator::TopBarView::Tournament);
    EXPECT_EQ(Kestrova::UI::Menus::UITopBar::ViewState(), Kestrova::UI::Menus::UITopBar::CurrentTopBarViewState::Tournament);
    face.SetTopBarView(ITournamentNavigator::TopBarView::Default);
    EXPECT_EQ(Kestrova::UI::Menus::UITopBar::ViewState(), Kestrova::UI::Menus::UITopBar::CurrentTopBarViewState::Default);

    // Remembering stores the screen's name and the types of its windows in static navigation data,
    // which is how the choice can be found again after a mission.
    face.RememberScreenForReturn(ScreenNamed("TournamentMenu"));
    EXPECT_TRUE(App::MenusNavigationInfo().HasScreenToShowFromGame);
    EXPECT_EQ(App::MenusNavigationInfo().NextScreenToShow.gameObjctName, "TournamentMenu");
    EXPECT_FALSE(App::MenusNavigationInfo().NextScreenToShow.windowTypeList.empty());
    // Clears the request by hand, because the static data would otherwise send a later opening of
    // the menus to the tournament screen.
    App::MenusNavigationInfo().HasScreenToShowFromGame = false;

    // While the overlay covers the screen, a guard member that asks for it keeps the screen.
    face.AddBackGuard([&face] { return !face.LoadingShown(); });
    // The guard returns false while the overlay is up, which holds the screen; once the overlay is
    // gone it returns true and the same call goes back to the hub.
    face.SetLoadingShown(true);
    face.NavigateBack();
    EXPECT_EQ(CurrentName(), "TournamentRank");
    face.SetLoadingShown(false);
    face.NavigateBack();
    EXPECT_EQ(CurrentName(), "Hub");
    EXPECT_NE(face.LoadingPopup(), nullptr);
    AwaitTheRankFetch();
}

}  // namespace
}  // namespace MenusSceneTests
