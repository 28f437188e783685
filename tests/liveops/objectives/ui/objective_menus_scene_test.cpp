// The daily objective page, banner and hub icon in the shipped menus scene, opened by the real hub, with
// the feature running from the game's start and three recording test kinds authored in the pools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "liveops/objectives/ui/ui_daily_objective_banner_pop_up.hpp"
#include "liveops/objectives/ui/ui_daily_objective_icon.hpp"
#include "liveops/objectives/ui/ui_daily_objective_page.hpp"
#include "tests/liveops/objectives/recording_objective.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/remote_sections.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace MenusSceneTests {
namespace {

using DailyObjective::DailyObjectiveManager;
using DailyObjectiveTests::MakeObjective;
using DailyObjectiveTests::RandomTestObjective;

// Paths into the shipped menus scene. The tests append child names to them, so renaming or moving
// one of these objects in the scene breaks the lookups.
constexpr const char* kWindow = "Menus/Windows/DailyObjectiveWindow";
constexpr const char* kBanner = "Menus/TaskBanner";
constexpr const char* kIcon = "Menus/Windows/HubWindow/DailyObjective";
constexpr const char* kTopPin = "Menus/Windows/MissionModesWindow/MyTask";

// Runs the shipped menus with a small, known day: the remote section is set before the hub starts,
// the pools are replaced once the manager exists, and each test then calls OpenMenus, whose first
// menus load picks today's objectives.
class ObjectiveMenusSceneTest : public MenusSceneTest {
protected:
    // Must happen before the hub starts, as the feature runs from then on. With a start level of 0
    // the page shows its tasks and not its locked view.
    void BeforeHub() override {
        TestSupport::UseRemoteSection(DailyObjective::DailyObjectiveConfig::RemoteKey,
                                      HVFramework::Utilities::JsonValue{{"LevelStart", 0}});
    }
    void SetUp() override {
        MenusSceneTest::SetUp();
        manager = DailyObjectiveManager::Current();
        ASSERT_NE(manager, nullptr);
        // Both shipped pools are emptied before the test opens the menus; were it done after, the
        // day would already hold shipped objectives.
        manager->_fixedObjectives.clear();
        manager->_randomObjectives.clear();
        for (const char* id : {"ShopA", "ShopB", "ShopC"}) {
            // A required amount of 1 makes one step enough to complete an objective, and it is the
            // 1 in the "0/1" progress text.
            auto* kind = MakeObjective<RandomTestObjective>(id, 1);
            // The type decides where the Go button leads: the gold-spending kind opens the shop.
            kind->type = DailyObjective::DailyObjectiveType::GoldUsed;
            manager->_randomObjectives.emplace_back(kind);
        }
    }
    DailyObjectiveManager* manager = nullptr;
};

// Follows the page from opening to leaving it: the rows and the bonus for an untouched day, the Go
// button to another screen, then back to the page for its second tab.
TEST_F(ObjectiveMenusSceneTest, TheShippedPageListsTodaysObjectivesAndItsGoButtonOpensTheirScreen) {
    OpenMenus();
    ASSERT_EQ(manager->TotalObjectiveCount(), 3) << "the first menus load rolled the day";
    auto* page = Engine::FindObjectOfType<DailyObjective::UI::UIDailyObjectivePage>(true);
    ASSERT_NE(page, nullptr);
    Menus()->ShowScreen(App::MenusScreen::DailyObjective);
    Settle();
    EXPECT_EQ(CurrentName(), "DailyObjective");
    ASSERT_TRUE(Visible(kWindow));
    EXPECT_TRUE(Visible(std::string(kWindow) + "/Tasks"));
    EXPECT_FALSE(Visible(std::string(kWindow) + "/Locked"));
    int rows = 0;
    // Counts only rows that exist and are active in the hierarchy, since the list may hold entries
    // that are not on show.
    for (const auto& row : page->DailyTaskItemList()) rows += row && row->gameObject()->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(Text(std::string(kWindow) + "/Tasks/TaskList/TaskGrid/TaskRow/Progress"), "0/1");
    const std::string bonus = std::string(kWindow) + "/Tasks/DayBonus";
    // The count is split over two labels, "0" and "/3", and the 3 is the number of today's
    // objectives.
    EXPECT_EQ(Text(bonus + "/Finished"), "0");
    EXPECT_EQ(Text(bonus + "/Total"), "/3");
    EXPECT_TRUE(Visible(bonus + "/Slots/Slot0"));
    EXPECT_EQ(Text(bonus + "/Slots/Slot0/Num"), "10") << "the built-in bonus: 10 hard currency";
    // The built-in bonus has a single reward, so the second slot stays hidden.
    EXPECT_FALSE(Visible(bonus + "/Slots/Slot1"));
    EXPECT_EQ(Text(bonus + "/Tip"), Engine::Localization::Format("DailyLastRewardTip", {3}));

    EXPECT_TRUE(Click(std::string(kWindow) + "/Tasks/TaskList/TaskGrid/TaskRow/Go"));
    Settle();
    EXPECT_EQ(CurrentName(), "Shop") << "spending objectives go to the shop";

    // The Reward tab of the page.
    Menus()->ShowScreen(App::MenusScreen::DailyObjective);
    Settle();
    // Switching the tab has to swap the two views: the rewards appear and the tasks go away. The
    // recorded events are printed if the toggle cannot be set.
    EXPECT_TRUE(SetToggle(std::string(kWindow) + "/Tabs/Cells/RewardTab", true)) << testing::PrintToString(events.lines());
    EXPECT_TRUE(Visible(std::string(kWindow) + "/Rewards"));
    EXPECT_FALSE(Visible(std::string(kWindow) + "/Tasks"));
}

// Three displays follow the same items in different ways: the banner appears at a menus load, the
// mission modes' pin changes with each claim, and the hub icon changes when it is refreshed.
TEST_F(ObjectiveMenusSceneTest, TheBannerAnnouncesCompletedObjectivesAtTheNextMenusLoadAndTheHubIconCountsThem) {
    OpenMenus();
    ASSERT_EQ(manager->TotalObjectiveCount(), 3);
    EXPECT_FALSE(Visible(kBanner));
    EXPECT_TRUE(Visible(kIcon));
    EXPECT_FALSE(Visible(std::string(kIcon) + "/Mark"));
    // Sets the amounts directly, after the first menus load has passed. The banner therefore has
    // nothing to show until the second OpenMenus.
    for (const auto& item : manager->SelectedObjectiveItems()) item->SetCompletedAmount(1);

    OpenMenus();
    ASSERT_TRUE(Visible(kBanner)) << "three completed objectives to announce";
    EXPECT_TRUE(Visible(std::string(kIcon) + "/Mark"));
    EXPECT_EQ(Text(std::string(kIcon) + "/Mark/Count"), "3");
    // Steps the engine until no banner is found any more, for at most 900 steps, so a banner that
    // never closes fails the test and does not hang it.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return !Engine::FindObjectOfType<DailyObjective::UI::UIDailyObjectiveBannerPopUp>(); },
                                               60 * 15));
    // The notified flag is what keeps the banner from coming back: the objectives are still
    // unclaimed at the next menus load, yet they are not announced again.
    for (const auto& item : manager->SelectedObjectiveItems()) EXPECT_TRUE(item->ClaimedNotified());

    OpenMenus();
    EXPECT_FALSE(Visible(kBanner)) << "announced once";

    // The mission modes' objectives pin follows the claims while the hub shows.
    ASSERT_TRUE(Visible(std::string(kTopPin) + "/Tip"));
    EXPECT_EQ(Text(std::string(kTopPin) + "/Tip/Num"), "3");
    // No menus load or refresh call follows, so the pin must react to the claim itself: 3 becomes
    // 2, and after the last two claims its tip is hidden.
    ASSERT_TRUE(manager->ClaimObjective(manager->SelectedObjectiveItems()[0]));
    EXPECT_EQ(Text(std::string(kTopPin) + "/Tip/Num"), "2");
    ASSERT_TRUE(manager->ClaimObjective(manager->SelectedObjectiveItems()[1]));
    ASSERT_TRUE(manager->ClaimObjective(manager->SelectedObjectiveItems()[2]));
    EXPECT_FALSE(Visible(std::string(kTopPin) + "/Tip")) << "nothing left to claim";
    auto* icon = Engine::FindObjectOfType<UIDailyObjectiveIcon>();
    ASSERT_NE(icon, nullptr);
    icon->UpdateUI();  // the hub icon refreshes when shown and from authored events
    EXPECT_FALSE(Visible(std::string(kIcon) + "/Mark"));

    // The icon opens the page.
    EXPECT_TRUE(Click(kIcon));
    Settle();
    EXPECT_EQ(CurrentName(), "DailyObjective");
}

}  // namespace
}  // namespace MenusSceneTests
