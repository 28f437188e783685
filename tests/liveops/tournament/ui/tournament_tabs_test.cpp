// The tournament window's tab buttons and labels, built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/clock/app_date_time.hpp"
#include "liveops/tournament/ui/ui_tab_button.hpp"
#include "liveops/tournament/ui/ui_tournament.hpp"
#include "tests/liveops/tournament/tournament_fixture.hpp"

namespace TournamentTests {
namespace {

using Kestrova::UI::UITabButton;
using Kestrova::UI::Menus::Tournament::UITournament;

// The two colours differ in red, green and blue, so a label left in the wrong state cannot compare
// equal by chance.
const Engine::Color kNormal{0.2f, 0.3f, 0.4f, 1.0f};
const Engine::Color kSelected{1.0f, 0.8f, 0.0f, 1.0f};

class TournamentTabsTest : public TournamentTest {
protected:
    // A tab of `group` with its button, label (authored in the normal colour) and selected mark.
    UITabButton* Tab(const std::string& name, int32_t group) {
        Engine::GameObject* go = Engine::GameObject::Create(name, true);
        // The object stays inactive while its fields are filled in. A tab belongs to its group
        // while enabled, so the group, button and label must be in place before the activation at
        // the end.
        go->SetActive(false);
        auto* tab = go->AddComponent<UITabButton>();
        tab->_button = go->AddComponent<Engine::UI::Button>();
        Engine::GameObject* label = Engine::GameObject::Create(name + "Label", true);
        label->transform()->SetParent(go->transform());
        auto* text = label->AddComponent<Engine::UI::Text>();
        // The tab is given a selected colour but no normal one. The label's own colour is the one
        // it must return to when unselected, so it is set before the tab is enabled.
        text->set_color(kNormal);
        tab->_text = text;
        Engine::GameObject* mark = Engine::GameObject::Create(name + "Selected", true);
        mark->transform()->SetParent(go->transform());
        mark->SetActive(false);
        tab->_selected = mark;
        tab->_selectedTextColor = kSelected;
        tab->_group = group;
        go->SetActive(true);
        return tab;
    }
};

TEST_F(TournamentTabsTest, SelectingOneTabOfThreeUnselectsTheOthersWithTheirNormalColour) {
    std::vector<UITabButton*> tabs = {Tab("Ranking", 7), Tab("Milestones", 7), Tab("Clan", 7)};
    // Selected before the loop starts, so the checks after it show that three selections in group
    // 7 left group 8 alone.
    UITabButton* elsewhere = Tab("OtherGroup", 8);
    elsewhere->SetSelected(true);
    // The order starts with nothing selected in the group, then jumps from the first tab to the
    // last and back to the middle, so each tab is chosen once and the selection moves both ways.
    for (int chosen : {0, 2, 1}) {
        tabs[chosen]->SetSelected(true);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("chosen " + std::to_string(chosen) + ", tab " + std::to_string(i));
            EXPECT_EQ(tabs[i]->Selected(), i == chosen);
            EXPECT_EQ(tabs[i]->_selected->activeSelf(), i == chosen);
            EXPECT_EQ(tabs[i]->TextColor(), i == chosen ? kSelected : kNormal);
        }
    }
    EXPECT_TRUE(elsewhere->Selected()) << "another group keeps its selection";
    EXPECT_EQ(elsewhere->TextColor(), kSelected);
}

TEST_F(TournamentTabsTest, GroupsChangeTheirOwnEnabledTabsAndAGroupWithoutTabsIsIgnored) {
    UITabButton* a = Tab("A", 3);
    UITabButton* b = Tab("B", 3);
    UITabButton* other = Tab("C", 4);
    UITabButton::DisableGroup(3);
    EXPECT_FALSE(a->Interactable());
    EXPECT_FALSE(b->Interactable());
    EXPECT_TRUE(other->Interactable());

    // Both calls run while group 3 is disabled and group 4 enabled, so a call that wrongly reached
    // either group would show in the checks below.
    UITabButton::DisableGroup(99);
    UITabButton::EnableGroup(99);
    EXPECT_FALSE(a->Interactable()) << "a group with no tabs changes nothing";
    EXPECT_TRUE(other->Interactable());
    // Uses count because indexing a standard map with a missing key would itself add the entry.
    EXPECT_EQ(UITabButton::TabsList().count(99), 0u) << "asking about a group does not create it";

    // A disabled tab leaves its group, and selecting within the group no longer touches it.
    b->gameObject()->SetActive(false);
    // The tab b was disabled along with its group earlier and has since left it, so this call
    // reaches a alone and b stays unpressable.
    UITabButton::EnableGroup(3);
    EXPECT_TRUE(a->Interactable());
    EXPECT_FALSE(b->Interactable());
    // The order matters: b is selected first, so selecting a would clear it if b were still in the
    // group.
    b->SetSelected(true);
    a->SetSelected(true);
    EXPECT_TRUE(b->Selected());

    // A destroyed tab is gone from the list at once.
    Engine::DestroyImmediate(a->gameObject());
    // With b already out of the group and a destroyed, nothing is left in it. No frame is stepped
    // in between, so removal cannot wait for a later update.
    EXPECT_TRUE(UITabButton::TabsList()[3].empty());
    // Runs over the now empty group; the check is simply that the call returns without touching
    // the destroyed tab.
    UITabButton::DisableGroup(3);
}

// The time away is cut to whole hours and then held between 1 and 360. So 30 minutes gives 0 and
// is raised to 1h, 5 h 59 min gives 5h, and 400 hours is lowered to 360, shown as 15d.
TEST_F(TournamentTabsTest, TheServerReturnReadsInWholeHoursBetweenOneAndThreeHundredSixty) {
    Engine::GameObject* go = Engine::GameObject::Create("Tournament", true);
    go->SetActive(false);
    auto* window = go->AddComponent<UITournament>();
    Engine::GameObject* labelGo = Engine::GameObject::Create("Return", true);
    labelGo->transform()->SetParent(go->transform());
    auto* label = labelGo->AddComponent<Engine::UI::Text>();
    // Hidden at first, so the first case also shows that setting the return time turns the label
    // on.
    labelGo->SetActive(false);
    window->_labelZevadEreReturnLabel = label;
    window->_zevadEreReturnKey = "TournamentServerReturn";
    go->SetActive(true);

    struct Case {
        const char* name;
        TimeSpan away;
        const char* shown;
    };
    const Case cases[] = {
        {"30 minutes away", TimeSpan::FromMinutes(30), "1h"},
        {"in the past", TimeSpan::FromHours(-5), "1h"},
        {"5 h 59 min away, cut toward zero", TimeSpan::FromMinutes(5 * 60 + 59), "5h"},
        {"exactly 15 days away", TimeSpan::FromHours(360), "15d"},
        {"400 hours away", TimeSpan::FromHours(400), "15d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neighbouring cases expect the same text, such as 15d twice, so the label is cleared to
        // keep an old result from passing for a new one.
        label->set_text("");
        window->SetZevadEreReturnLable(HVFramework::Core::AppDateTime::UtcNow() + c.away);
        EXPECT_TRUE(labelGo->activeSelf());
        EXPECT_EQ(label->text(), Engine::Localization::Format("TournamentServerReturn", {std::string(c.shown)}));
    }
}

TEST_F(TournamentTabsTest, TheWindowsTabsAreLeftPressableExceptTheSelectedOneAndTheDifficultyButtonsFollowTheRange) {
    Engine::GameObject* go = Engine::GameObject::Create("Tournament", true);
    go->SetActive(false);
    auto* window = go->AddComponent<UITournament>();
    window->_tabRanking = Tab("Ranking", 1);
    window->_tabReward = Tab("Reward", 1);
    // The tabs and the views are listed in the same order: ranking first, reward second.
    window->_tabBtns = {window->_tabRanking, window->_tabReward};
    Engine::GameObject* rankView = Engine::GameObject::Create("RankView", true);
    Engine::GameObject* tierView = Engine::GameObject::Create("TierView", true);
    window->_rankView = rankView->AddComponent<Kestrova::UI::Menus::Tournament::UITournamentRankView>();
    window->_rewardPerTierView = tierView->AddComponent<Kestrova::UI::Menus::Tournament::UITournamentRewardPerTierView>();
    window->_tabViews = {rankView, tierView};
    window->_buttonDecreaseDifficutly = Engine::GameObject::Create("Down", true)->AddComponent<Engine::UI::Button>();
    window->_buttonIncreaseDifficulty = Engine::GameObject::Create("Up", true)->AddComponent<Engine::UI::Button>();
    go->SetActive(true);

    // The reward view comes first and the ranking view after it, so the switch is checked in both
    // directions.
    window->ShowRewardPerTierView();
    EXPECT_FALSE(rankView->activeSelf());
    EXPECT_TRUE(tierView->activeSelf());
    EXPECT_TRUE(window->_tabRanking->Interactable());
    EXPECT_FALSE(window->_tabReward->Interactable());
    EXPECT_TRUE(window->_tabReward->Selected());

    window->ShowRankingView();
    EXPECT_TRUE(rankView->activeSelf());
    EXPECT_FALSE(tierView->activeSelf());
    EXPECT_FALSE(window->_tabRanking->Interactable());
    EXPECT_TRUE(window->_tabReward->Interactable());
    EXPECT_FALSE(window->_tabReward->Selected());

    // The ranking tab is already unpressable as the selected one, so the reward tab is the one
    // that shows the effect.
    window->DisableTabs();
    EXPECT_FALSE(window->_tabReward->Interactable());

    struct Case {
        int32_t d, max;
        bool down, up;
    };
    // Covers the bottom, middle and top of a range and a range with a single level. Down needs a
    // level above 0 and up a level below the maximum, so 2 of 3 allows both and 0 of 0 neither.
    for (const Case& c : {Case{0, 3, false, true}, Case{2, 3, true, true}, Case{3, 3, true, false}, Case{0, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.d) + " of " + std::to_string(c.max));
        window->OnChangedDifficulty(c.d, c.max);
        EXPECT_EQ(window->_buttonDecreaseDifficutly->interactable(), c.down);
        EXPECT_EQ(window->_buttonIncreaseDifficulty->interactable(), c.up);
    }
}

}  // namespace
}  // namespace TournamentTests
