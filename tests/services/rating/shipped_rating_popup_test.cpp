// The rating prompt on the shipped menus scene: the popup is found among the menu's popups, and its stars,
// action buttons and the options screen's two buttons lead to the authored links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "services/rating/app_rater.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace ServicesTests {
namespace {

using HVFramework::Misc::AppRater;

// Scene path of the popup on the menus scene. Child paths are built by appending to it, and it is
// wrapped in std::string first because two C strings cannot be joined with +.
constexpr const char* kPopup = "Menus/Popups/RatingPopup";

class ShippedRatingPopupTest : public MenusSceneTests::MenusSceneTest {
protected:
    // The prompt is asked for with the network reported as reachable, whatever the host machine's
    // own connection is. The in-level fixture further down sets the same state in its SetUp.
    void BeforeHub() override {
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

TEST_F(ShippedRatingPopupTest, FourStarsOnTheMenusPopupOpenTheStorePageAndCloseIt) {
    OpenMenus();
    int dismissals = 0;
    // The handler writes to dismissals by reference, so the counter is declared before the hook
    // and outlives it: locals are destroyed in reverse order.
    auto hook = AppRater::OnPupupDismissed().Subscribe([&] { ++dismissals; });
    ASSERT_TRUE(AppRater::AskForRating(5));
    ASSERT_TRUE(WaitForVisible(kPopup, 2));
    // No action is offered until a star has been chosen.
    EXPECT_FALSE(Visible(std::string(kPopup) + "/Panel/Actions"));

    // The fourth star lights itself and leaves the fifth dark. With four stars the Rate action can
    // be clicked while Write stays hidden.
    ASSERT_TRUE(Click(std::string(kPopup) + "/Panel/Stars/4"));
    EXPECT_TRUE(Visible(std::string(kPopup) + "/Panel/Stars/4/Lit"));
    EXPECT_FALSE(Visible(std::string(kPopup) + "/Panel/Stars/5/Lit"));
    EXPECT_FALSE(Visible(std::string(kPopup) + "/Panel/Actions/Write"));
    ASSERT_TRUE(Click(std::string(kPopup) + "/Panel/Actions/Rate"));
    EXPECT_TRUE(WaitFor([&] { return dismissals == 1; }, 2));
    EXPECT_FALSE(Visible(kPopup));
    // Comparing the whole list also proves that no second link was opened along the way.
    EXPECT_EQ(Engine::Application::openedURLs(), std::vector<std::string>{"market://details?id=com.halvane.kestrova"});
    // The fallback is 0, so reading 1 shows that the key was really written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("AppRaterHasRated", 0), 1);
}

// Both clicks go into one list of opened links, so the expected order is the click order. In the
// mail link %40 stands for the at sign and %20 for a space, and the body is left empty.
TEST_F(ShippedRatingPopupTest, TheOptionsScreenButtonsOpenTheStorePageAndTheFeedbackMail) {
    OpenMenus(App::MenusScreen::Options);
    ASSERT_TRUE(Click("Menus/Windows/OptionsWindow/RateUs"));
    ASSERT_TRUE(Click("Menus/Windows/OptionsWindow/Feedback"));
    EXPECT_EQ(Engine::Application::openedURLs(),
              (std::vector<std::string>{"market://details?id=com.halvane.kestrova",
                                        "mailto:feedback%40halvane.example?subject=Kestrova%20feedback&body="}));
}

}  // namespace
}  // namespace ServicesTests

namespace ServicesTests {
namespace {

// Unlike the menus fixture above, this one opens no scene by itself. It registers the shipped
// types, and the test then loads the in-level scene.
class InLevelRatingPopupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

// The mission flow asks after a won mission, in the in-level interface: the prompt shows the popup the
// flow then waits on.
TEST_F(InLevelRatingPopupTest, TheInLevelInterfaceShowsThePopupTheMissionFlowWaitsOn) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("UIGameUI"));
    TestSupport::Driver::StepFrames(2);
    auto* screens = Engine::FindObjectOfType<Kestrova::UI::Game::GameScreen::UIScreenManager>();
    ASSERT_NE(screens, nullptr);
    // The popup is looked up by its interface, and the same pointer is checked before and after
    // the prompt. That ties the prompt to the very object this lookup returns, not to a second
    // popup elsewhere.
    Mission::IRatingPopup* waitedOn = screens->GetPopup<Mission::IRatingPopup>();
    ASSERT_NE(waitedOn, nullptr);
    EXPECT_FALSE(Mission::IsShowing(waitedOn));
    ASSERT_TRUE(AppRater::AskForRating(5));
    // The popup has to count as showing as soon as AskForRating returns, with no frame stepped
    // between, while its visibility in the scene is given time to follow.
    EXPECT_TRUE(Mission::IsShowing(waitedOn));
    EXPECT_TRUE(WaitForVisible("GameUICanvas/Popups/RatingPopup", 2));
}

}  // namespace
}  // namespace ServicesTests
