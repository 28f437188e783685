// The banner that announces newly completed objectives, and the hub's objectives icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "liveops/objectives/ui/ui_daily_objective_banner_pop_up.hpp"
#include "liveops/objectives/ui/ui_daily_objective_icon.hpp"
#include "tests/liveops/objectives/ui/objective_screens_fixture.hpp"

namespace DailyObjectiveScreenTests {
namespace {

using DailyObjective::UI::UIDailyObjectiveBannerPopUp;
using TestSupport::Driver;

// Tests the banner and the icon on their own. BuildPage is not called here, so the base's `page`
// and `root` stay null.
class DailyObjectiveBannerTest : public ObjectiveScreensTest {
protected:
    void BuildBanner() {
        Engine::GameObject* go = Engine::GameObject::Create("TaskBanner");
        go->SetActive(false);
        banner = go->AddComponent<UIDailyObjectiveBannerPopUp>();
        tween = go->AddComponent<Engine::Tween>();
        tween->set_duration(0.5f);
        banner->_taskItem = tween;
        banner->_taskDesc = Child<Engine::UI::Text>(go, "Desc");
        banner->_taskIcon = Child<Engine::UI::Image>(go, "Icon");
        navigator = Engine::GameObject::Create("Menus")->AddComponent<DailyObjective::UI::StandInObjectiveNavigator>();
        banner->_menus = navigator;
    }

    // The hub icon with its button and mark, on an object left inactive for the test to finish wiring.
    static UIDailyObjectiveIcon* BuildIcon() {
        // The caller sets `_menus` where it needs it and activates the object last, so the icon
        // comes to life with its parts in place.
        Engine::GameObject* go = Engine::GameObject::Create("DailyObjective");
        go->SetActive(false);
        auto* icon = go->AddComponent<UIDailyObjectiveIcon>();
        icon->_button = go->AddComponent<Engine::UI::Button>();
        icon->_markGroup = Child(go, "Mark");
        icon->_markCountLabel = Child<Engine::UI::Text>(icon->_markGroup.get(), "Count");
        return icon;
    }

    UIDailyObjectiveBannerPopUp* banner = nullptr;
    Engine::Tween* tween = nullptr;
};

TEST_F(DailyObjectiveBannerTest, EachNewlyCompletedObjectiveIsShownForThreeSecondsThenTheBannerHides) {
    // Five kinds that need 5 each. Completing items 0, 2 and 4 leaves gaps, so the test also sees
    // that unfinished items are passed over.
    StartDay(5);
    const std::vector<ItemPtr> today = manager->SelectedObjectiveItems();
    for (int i : {0, 2, 4}) today[i]->SetCompletedAmount(5);
    ASSERT_EQ(manager->GetCompletedNotiflyObjectiveCount(), 3);
    BuildBanner();
    const float start = Engine::Time::time();
    banner->ShowDailyObjectiveBanner(manager->NotiflyObjectives());
    ASSERT_TRUE(banner->gameObject()->activeSelf());

    // (seconds since the call, description shown) at every change, and when the tween turns back.
    std::vector<std::pair<float, std::string>> shown;
    std::vector<float> backwards;
    bool wasBackwards = false;
    // Steps until the banner hides, with a limit of 2000 so that a banner that stays up fails the
    // test and does not loop forever.
    ASSERT_TRUE(Driver::StepUntil([&] {
        const std::string desc = banner->_taskDesc->text();
        // Notes the first text that is not empty, then each change. Two neighbours with equal
        // descriptions would merge into one entry, so the later check for three entries depends on
        // them being different.
        if (shown.empty() ? !desc.empty() : desc != shown.back().second)
            shown.emplace_back(Engine::Time::time() - start, desc);
        // Catches the moment the tween starts to run back and not every frame of it, as
        // `wasBackwards` holds the previous frame's answer.
        if (tween->isBackwards() && tween->isPlaying() && !wasBackwards) backwards.push_back(Engine::Time::time() - start);
        wasBackwards = tween->isBackwards() && tween->isPlaying();
        return !banner->gameObject()->activeSelf();
    }, 2000));
    const float hiddenAt = Engine::Time::time() - start;

    ASSERT_EQ(shown.size(), 3u);
    const float tolerance = 2 * Driver::kFrame;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Entry i belongs to item 2 * i, so entries 0, 1 and 2 map to items 0, 2 and 4, expected
        // at 0.6, 4.2 and 7.8 seconds.
        EXPECT_EQ(shown[i].second, today[2 * i]->ObjectiveDescription());
        EXPECT_NEAR(shown[i].first, 0.6f + 3.6f * i, tolerance) << "0.6 s in, then every 3.6 s";
    }
    ASSERT_EQ(backwards.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(backwards[i] - shown[i].first, 3.0f, tolerance) << "shown for 3 s";
    // The last turn back comes at 7.8 + 3 = 10.8 seconds and the hiding 0.6 later, at 11.4.
    EXPECT_NEAR(hiddenAt, 3 * 3.6f + 0.6f, tolerance);
    EXPECT_EQ(banner->_taskIcon->sprite(), today[4]->ObjectiveSprite());
    for (int i : {0, 2, 4}) EXPECT_TRUE(today[i]->ClaimedNotified());
    EXPECT_FALSE(today[1]->ClaimedNotified());
    EXPECT_TRUE(manager->NotiflyObjectives().empty()) << "announced once";
}

TEST_F(DailyObjectiveBannerTest, ItsButtonOpensTheObjectivesScreenAndHidesIt) {
    StartDay(2);
    manager->SelectedObjectiveItems()[0]->SetCompletedAmount(5);
    BuildBanner();
    auto* button = banner->gameObject()->AddComponent<Engine::UI::Button>();
    banner->Awake();  // the button came after the banner woke
    banner->ShowDailyObjectiveBanner(manager->NotiflyObjectives());
    // One second is past the 0.6 at which the first text appears, so the press lands while the
    // objective is on show.
    Driver::StepSeconds(1.0f);
    button->Press();
    EXPECT_EQ(navigator->shown, (std::vector<App::MenusScreen>{App::MenusScreen::DailyObjective}));
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // Five seconds in total go beyond the 4.2 at which a single objective's cycle would have
    // ended, so a leftover step would have run by now.
    Driver::StepSeconds(4.0f);
    EXPECT_FALSE(banner->gameObject()->activeSelf()) << "the cycle stopped with it";
}

// The first `completed` items are finished and the first `claimed` of them collected, so the mark
// should show the difference: 3 and 1 give "2". An empty count means that the label is not
// written.
struct IconCase {
    const char* name;
    int completed, claimed;
    bool interactable, marked;
    const char* count;
};

TEST_F(DailyObjectiveBannerTest, TheHubIconMarksTheCompletedUnclaimedCount) {
    const IconCase cases[] = {
        {"nothing completed", 0, 0, true, false, ""},
        {"three completed, one claimed", 3, 1, true, true, "2"},
        {"all completed ones claimed", 2, 2, true, false, ""},
    };
    StartDay(5);
    UIDailyObjectiveIcon* icon = BuildIcon();
    Engine::GameObject* go = icon->gameObject();
    auto* nav = go->AddComponent<DailyObjective::UI::StandInObjectiveNavigator>();
    icon->_menus = nav;
    go->SetActive(true);
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& today = manager->SelectedObjectiveItems();
        for (int i = 0; i < 5; ++i) {
            today[i]->SetCompletedAmount(i < c.completed ? 5 : 0);
            today[i]->SetClaimed(i < c.claimed);
        }
        // The second case leaves "2" in the label; clearing it lets the third show that no new
        // text was written.
        icon->_markCountLabel->set_text("");
        icon->UpdateUI();
        EXPECT_EQ(icon->_button->interactable(), c.interactable);
        EXPECT_EQ(Shown(icon->_markGroup.get()), c.marked);
        EXPECT_EQ(icon->_markCountLabel->text(), c.count);
    }
    icon->_button->Press();
    EXPECT_EQ(nav->shown, (std::vector<App::MenusScreen>{App::MenusScreen::DailyObjective}));
}

TEST_F(DailyObjectiveBannerTest, BelowTheStartLevelTheHubIconIsNeitherMarkedNorInteractable) {
    // The pool is filled by hand because StartDay would set the start level to 0 and enable the
    // feature.
    for (int i = 0; i < 3; ++i) manager->_randomObjectives.emplace_back(MakeObjective<RandomTestObjective>(std::string("R").append(std::to_string(i)), 5));
    LoadDay({{"R0", 5}, {"R1", 5}, {"R2", 0}});
    ASSERT_FALSE(manager->Enabled());
    // Two finished, unclaimed items would earn a mark once the feature is enabled, so its absence
    // below comes from the level and not from the count.
    ASSERT_EQ(manager->GetCompletedObjectivesCount(), 2);
    UIDailyObjectiveIcon* icon = BuildIcon();
    Engine::GameObject* go = icon->gameObject();
    go->SetActive(true);
    EXPECT_FALSE(icon->_button->interactable());
    EXPECT_FALSE(Shown(icon->_markGroup.get()));
}

}  // namespace
}  // namespace DailyObjectiveScreenTests
