// The tournament's reward rows and its milestone list in small scenes: what a rank reward tier row
// shows for each kind of rank range, and the milestone list's rows, marker and scroll position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/scroll_rect.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_view.hpp"
#include "tests/liveops/tournament/tournament_fixture.hpp"
#include "tests/liveops/tournament/ui/tournament_view_scenes.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace TournamentViewTests {
namespace {

using Kestrova::UI::Menus::Tournament::UITournamentRewardPerRankListItem;
using Kestrova::UI::Menus::Tournament::UITournamentRewardPerTierListItem;
using Kestrova::UI::Menus::Tournament::UITournamentRewardPerTierView;

// Holds a single row with no list behind it, so the tests can call its setters directly. SetUp
// builds and loads the scene anew for each test.
class TournamentRewardRowTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        Json row = TierRowTemplate("tierRow", "Kestrova.UI.Menus.Tournament.UITournamentRewardPerRankListItem");
        // The template is authored inactive. Here the row itself is under test, so the flag is
        // overwritten before the scene is dumped to text.
        row["active"] = true;
        source->Set("scenes/RewardRowTest.json", Json{{"objects", {row}}}.dump());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("RewardRowTest", Engine::LoadSceneMode::Additive));
        item = Engine::FindObjectOfType<UITournamentRewardPerRankListItem>(true);
        ASSERT_NE(item, nullptr);
    }

    std::string Label() const { return Find("tierRowLabel")->GetComponent<Engine::UI::Text>()->text(); }
    // The rank backgrounds shown, by number (1 to 4).
    std::vector<int> Backgrounds() const {
        // Collecting every shown background, not just the first, lets a test tell none from one
        // and catch two at once.
        std::vector<int> shown;
        for (int k = 1; k <= 4; ++k)
            if (Find("tierRowBg" + std::to_string(k))->activeSelf()) shown.push_back(k);
        return shown;
    }

    std::shared_ptr<Engine::MemorySource> source;
    UITournamentRewardPerRankListItem* item = nullptr;
};

// Positions 1 and 3 show the background of their own number, 4 to 10 shows the fourth, and
// position 7 alone shows none. Percentage bounds are fractions: 0.1 and 0.5 read "TOP 10% - 50%".
TEST_F(TournamentRewardRowTest, TheRankTextAndBackgroundFollowTheRewardsRange) {
    struct Case {
        const char* name;
        std::unique_ptr<TournamentReward> reward;
        const char* label;
        std::vector<int> backgrounds;
    };
    // A plain array builds the cases in place. Each holds a unique_ptr and cannot be copied, which
    // rules out a vector filled from a braced list and a loop taking cases by value.
    Case cases[] = {
        {"position 1", PositionReward({1}), "1", {1}},
        {"position 3", PositionReward({3}), "3", {3}},
        {"positions 4 to 10", PositionReward({4, 10}), "4 - 10", {4}},
        {"position 7 alone", PositionReward({7}), "7", {}},
        {"a percentage", PercentageReward({0.05f}), "TOP 5%", {4}},
        {"two percentages", PercentageReward({0.1f, 0.5f}), "TOP 10% - 50%", {4}},
        {"no percentage bounds", PercentageReward({}), "unchanged", {4}},
        {"no positions", PositionReward({}), "unchanged", {1}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One row serves all the cases, so its label is reset each time. The two cases with empty
        // bounds expect this text to survive.
        item->SetRankingLabel("unchanged");
        // Starting from background 1 gives both outcomes a meaning: position 7 alone must turn it
        // off, while a reward with no positions must leave it showing.
        item->SetRankBg(1);
        item->SetRewardData(c.reward.get(), false, false, 0);
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(Backgrounds(), c.backgrounds);
    }
}

TEST_F(TournamentRewardRowTest, OnlyTheCellsOfKindsTheRewardPaysShow) {
    // The soft amount is passed as 0 because PositionReward pays 100 by default.
    auto reward = PositionReward({1}, 0, 25);
    item->SetRewardData(reward.get(), false, false, 0);
    EXPECT_FALSE(Find("tierRowSoft")->activeSelf()) << "no soft currency";
    EXPECT_TRUE(Find("tierRowHard")->activeSelf());
    EXPECT_EQ(Find("tierRowHard")->GetComponent<Engine::UI::Text>()->text(), "25");
}

// Fills a milestone list from the manager's own reward repository. A test sets the milestones and,
// where a next one is expected, the score; then it calls Fill and reads the outcome through Rows
// and the scroll position.
class TournamentMilestoneListTest : public TournamentTests::TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        repository = manager->RewardRepository();
        ASSERT_NE(repository, nullptr);
        const Json rowFields = {{"_labelScoreNeededValue", "#milestoneScore:Engine.UI.Text"},
                                {"_scorePointText", "TournamentScorePoints"},
                                {"_rewardItems", {"#milestoneSoft:UIRewardItem"}},
                                {"_defaultBg", "#milestoneDefaultBg"},
                                {"_nextBg", "#milestoneNextBg"}};
        // The order of the children matters to Rows, which reads them by index: 0 is the score
        // text, 2 the default background, 3 the next-milestone background.
        const Json row = Object("milestoneRow", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentRewardPerTierListItem"}, {"fields", rowFields}}},
                                {{"active", false},
                                 {"children", {Label("milestoneScore"), Cell("milestoneSoft", 0), Empty("milestoneDefaultBg"), Empty("milestoneNextBg")}}});
        // The content is taller than the viewport whatever the rows, so every scroll position can show.
        const Json grid = Empty("milestoneGrid", {{"rectTransform", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 1000}}}}});
        // The scroll rect and the list sit on one object, which is why SetUp can fetch the scroll
        // from the list's game object.
        const Json view = Object("milestones",
                                 {{{"type", "Engine.UI.ScrollRect"}, {"fields", {{"content", "#milestoneGrid:Engine.RectTransform"}, {"horizontal", false}}}},
                                  {{"type", "Kestrova.UI.Menus.Tournament.UITournamentRewardPerTierView"},
                                   {"fields", {{"_listItemInstance", "#milestoneRow"}, {"_grid", "#milestoneGrid:Engine.RectTransform"},
                                               {"_scroll", "#milestones:Engine.UI.ScrollRect"}}}}},
                                 {{"rectTransform", {{"sizeDelta", {400, 300}}}}, {"children", {grid}}});
        // The row template is a root beside the canvas, not a child of the grid, so it is never
        // among the grid's children that a test clears.
        const Json scene = {{"objects", {Object("milestoneCanvas", {{{"type", "Engine.UI.Canvas"}}}, {{"children", {view}}}), row}}};
        source->Set("scenes/MilestoneListTest.json", scene.dump());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("MilestoneListTest", Engine::LoadSceneMode::Additive));
        list = Engine::FindObjectOfType<UITournamentRewardPerTierView>(true);
        ASSERT_NE(list, nullptr);
        scroll = list->gameObject()->GetComponent<Engine::UI::ScrollRect>();
    }

    // Milestones of these scores, highest first as authored, each paying ten times its score.
    void UseMilestones(const std::vector<int32_t>& scores) {
        repository->_scoreRewards.clear();
        for (int32_t score : scores) {
            TournamentScoreReward milestone;
            milestone._score = score;
            milestone._currency.SetSoftCurrency(score * 10);
            repository->_scoreRewards.push_back(milestone);
        }
    }
    void SetScore(int32_t score) {
        manager->Player().SetAcceptedScore(score);
        manager->Player().SetUnsyncedEarnedPoints(0);
    }
    void Fill() {
        // Populating is a coroutine, so the engine has to be stepped until it ends. A failed
        // ASSERT here returns from Fill alone, and the calling test goes on.
        Engine::Coroutine task = list->PopulateRewardsList(repository->ScoreRewards());
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return task.done(); }, 10));
    }
    // Each row as its score text, with " next" on the player's next milestone.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (UITournamentRewardPerTierListItem* row : list->Rows()) {
            Engine::Transform* t = row->transform();
            std::string line = t->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->text();
            if (row->IsPlayerTier()) line += " next";
            // These two checks run on every read: the next background shows on the marked row, the
            // default one on the others.
            EXPECT_EQ(t->GetChild(3)->gameObject()->activeSelf(), row->IsPlayerTier());
            EXPECT_NE(t->GetChild(2)->gameObject()->activeSelf(), row->IsPlayerTier());
            rows.push_back(line);
        }
        return rows;
    }

    TournamentRewardRepository* repository = nullptr;
    UITournamentRewardPerTierView* list = nullptr;
    Engine::UI::ScrollRect* scroll = nullptr;
};

// The milestones are authored highest first but shown lowest first. The next milestone is the
// lowest one above the score: 4500 marks 5000 and 1500 marks 2000.
TEST_F(TournamentMilestoneListTest, FiveMilestonesMakeRowsFromTheLastEntryUpWithTheNextOneMarked) {
    UseMilestones({5000, 4000, 3000, 2000, 1000});
    struct Case {
        int32_t score;
        std::vector<std::string> rows;
        float scroll;
    };
    for (const Case& c : {Case{4500, {"1000 PTS", "2000 PTS", "3000 PTS", "4000 PTS", "5000 PTS next"}, 0.2f},
                          Case{1500, {"1000 PTS", "2000 PTS next", "3000 PTS", "4000 PTS", "5000 PTS"}, 0.8f},
                          Case{0, {"1000 PTS next", "2000 PTS", "3000 PTS", "4000 PTS", "5000 PTS"}, 1.0f}}) {
        SCOPED_TRACE(c.score);
        SetScore(c.score);
        // A copy: each destruction takes the row out of the grid's list of children.
        const std::vector<Engine::Transform*> made = list->gameObject()->transform()->Find("milestoneGrid")->children();
        // Clears the previous case's rows before refilling. On the first pass the grid is empty
        // and nothing is destroyed.
        for (Engine::Transform* row : made) Engine::DestroyImmediate(row->gameObject());
        Fill();
        EXPECT_EQ(Rows(), c.rows);
        // The index counts in authored order. For 4500 the next is 5000 at index 0, giving 1 / 5 =
        // 0.2; for 1500 it is 2000 at index 3, giving 4 / 5 = 0.8.
        EXPECT_NEAR(scroll->normalizedPosition().y, c.scroll, 1e-4f) << "(next index + 1) / 5";
    }
    EXPECT_TRUE(list->IsFilled());
}

TEST_F(TournamentMilestoneListTest, AnEmptyMilestoneListScrollsToTheTop) {
    UseMilestones({});
    // Starts at the bottom, so the final 1.0 has to come from Fill.
    scroll->set_normalizedPosition({0, 0});
    Fill();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(list->IsFilled());
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
}

TEST_F(TournamentMilestoneListTest, EnablingAFilledListScrollsBackToTheNextMilestone) {
    UseMilestones({5000, 4000, 3000, 2000, 1000});
    SetScore(4500);
    Fill();
    // Moves the list away from 0.2 first; otherwise the last check would pass even if enabling did
    // nothing.
    scroll->set_normalizedPosition({0, 1});
    // No frame is stepped between the toggle and the check, so the position must be put back
    // during SetActive itself.
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace TournamentViewTests
