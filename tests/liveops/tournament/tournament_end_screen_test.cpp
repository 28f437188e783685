// The tournament end screen built in code: its bar, its buttons, its reward cells and its won and lost
// action lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/memory_source.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "liveops/tournament/ui_tournament_end_screen.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"
#include "ui/framework/widgets/ui_reward_item.hpp"

namespace {

using Kestrova::UI::Game::GameScreen::UITournamentEndScreen;

// Loads a small scene from memory holding the end screen and the objects its fields refer to, then
// drives the screen through Setup and its other public calls. Results are read from the scene
// itself: the slider's value, the cells' text and active state, and two marker objects that reveal
// which action list ran. Setup comes first wherever progress or rewards matter, because it
// computes the bar's start and end from the scores, and StartAnimateProgress then moves between
// them.
class TournamentEndScreenTest : public TestSupport::EngineTest {
protected:
    // Runs in three steps: build the scene as JSON, load it additively, then look up the objects
    // the tests read. The asserts stop a test early when the screen or a marker failed to load.
    void SetUp() override {
        EngineTest::SetUp();
        // Comes before the scene load because the scene names its components by type, and those
        // names must be known by then.
        TestSupport::RegisterShippedTypes();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        // Describes one scene object whose id and name are the same, so references inside the JSON
        // and Find in the tests use one word. Keys in extra are merged last and would replace the
        // defaults.
        auto object = [](const std::string& id, nlohmann::json components, nlohmann::json extra = nlohmann::json::object()) {
            nlohmann::json o = {{"id", id}, {"name", id}, {"rect", true}, {"components", std::move(components)}};
            o.update(extra);
            return o;
        };
        // A reward cell carries its own Text and points its amount label at it, so the amount
        // shown can be read from the cell object.
        auto cell = [&](const std::string& id, int kind) {
            return object(id, {{{"type", "UIRewardItem"}, {"fields", {{"_rewardType", kind}, {"_amountLbl", "#" + id + ":Engine.UI.Text"}}}},
                               {{"type", "Engine.UI.Text"}}});
        };
        // A list with a single action aimed at one marker; running the list leaves that marker
        // active.
        auto activate = [](const std::string& id) { return nlohmann::json{{"actions", {{{"Type", 3}, {"Target", "#" + id}}}}}; };
        const nlohmann::json fields = {
            {"_loadingObj", "#loading"}, {"_rootObj", "#root"},
            {"_rewardProgress", "#bar:Engine.UI.Slider"}, {"_nextButton", "#next:Engine.UI.Button"},
            {"_nextRewardItems", {"#soft:UIRewardItem", "#hard:UIRewardItem"}},
            {"_onPlayWon", activate("wonMark")}, {"_onPlayLost", activate("lostMark")}};
        // Fields refer to objects by id, so each id used in fields above needs an object here with
        // the component named after the colon.
        const nlohmann::json scene = {{"objects", {
            object("screen", {{{"type", "Kestrova.UI.Game.GameScreen.UITournamentEndScreen"}, {"fields", fields}}}),
            object("loading", nlohmann::json::array()), object("root", nlohmann::json::array()),
            object("bar", {{{"type", "Engine.UI.Slider"}}}),
            object("next", {{{"type", "Engine.UI.Image"}}, {{"type", "Engine.UI.Button"}}}),
            cell("soft", 0), cell("hard", 1),
            object("wonMark", nlohmann::json::array()), object("lostMark", nlohmann::json::array())}}};
        source->Set("scenes/EndScreenTest.json", scene.dump());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("EndScreenTest", Engine::LoadSceneMode::Additive));
        screen = Engine::FindObjectOfType<UITournamentEndScreen>(true);
        ASSERT_NE(screen, nullptr);
        bar = Find("bar")->GetComponent<Engine::UI::Slider>();
        soft = Find("soft");
        hard = Find("hard");
        wonMark = Find("wonMark");
        lostMark = Find("lostMark");
        ASSERT_TRUE(wonMark && lostMark);
        // Both markers start inactive, so one that is active after Setup proves that its list ran.
        wonMark->SetActive(false);
        lostMark->SetActive(false);
    }
    void TearDown() override {
        // The time scale is global state. One test sets it to 0, and without this reset the tests
        // after it would run with scaled time stopped.
        Engine::Time::set_timeScale(1.0f);
        EngineTest::TearDown();
    }

    static Engine::GameObject* Find(const std::string& name) { return Engine::GameObject::Find(name); }

    // Only soft currency is set, which is what lets a test check that the hard currency cell stays
    // hidden.
    static Mission::TournamentScoreReward Milestone(int32_t score, int64_t soft) {
        Mission::TournamentScoreReward reward;
        reward.Score = score;
        reward.Currency.SetSoftCurrency(soft);
        return reward;
    }

    std::shared_ptr<Engine::MemorySource> source;
    UITournamentEndScreen* screen = nullptr;
    Engine::UI::Slider* bar = nullptr;
    Engine::GameObject* soft = nullptr;
    Engine::GameObject* hard = nullptr;
    Engine::GameObject* wonMark = nullptr;
    Engine::GameObject* lostMark = nullptr;
};

// The bar spans 500 to 1000. The total of 750 includes the run's 150, so it starts at (600 - 500)
// / 500 = 0.2 and ends at (750 - 500) / 500 = 0.5.
TEST_F(TournamentEndScreenTest, TheBarRunsFromTheScoreBeforeTheRunToTheScoreWithItOnUnscaledTime) {
    screen->Setup(3, Milestone(1000, 50), 500, 750, 1000, 150, true);
    EXPECT_FLOAT_EQ(bar->value(), 0.2f);
    // With scaled time stopped, any movement of the bar must come from unscaled time.
    Engine::Time::set_timeScale(0.0f);
    screen->StartAnimateProgress();
    TestSupport::Driver::StepSeconds(1.0f);
    // One second in, the bar must be on its way, near the middle value of 0.35; after 2.1 seconds
    // in all it has to rest on the end value.
    EXPECT_GT(bar->value(), 0.3f);
    EXPECT_LT(bar->value(), 0.4f);
    TestSupport::Driver::StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

// A cell is shown when the milestone holds an amount of its kind, so the soft cell reads 50 while
// the hard one is switched off. The run was won, so only the won list may have run.
TEST_F(TournamentEndScreenTest, CellsShowOnlyTheKindsTheMilestoneHolds) {
    screen->Setup(3, Milestone(1000, 50), 500, 750, 1000, 150, true);
    EXPECT_TRUE(soft->activeSelf());
    EXPECT_EQ(soft->GetComponent<Engine::UI::Text>()->text(), "50");
    EXPECT_FALSE(hard->activeSelf()) << "the milestone pays no hard currency";
    EXPECT_TRUE(wonMark->activeSelf());
    EXPECT_FALSE(lostMark->activeSelf());
}

// Same scores as the won case with the last argument false: only the choice of list changes, while
// the bar and the reward cell come out as before.
TEST_F(TournamentEndScreenTest, ALostRunRunsItsListAndStillShowsTheProgress) {
    screen->Setup(3, Milestone(1000, 50), 500, 750, 1000, 150, false);
    EXPECT_TRUE(lostMark->activeSelf());
    EXPECT_FALSE(wonMark->activeSelf());
    EXPECT_FLOAT_EQ(bar->value(), 0.2f);
    EXPECT_FLOAT_EQ(screen->NextProgressAmount(), 0.5f);
    EXPECT_TRUE(soft->activeSelf());
}

// With no milestone the scores 1000, 1300 and 1300 would still allow a start of (1150 - 1000) /
// 300 = 0.5, so the full bar follows from the missing reward. In the second case the span is 1000
// - 1000 = 0, which cannot be divided by.
TEST_F(TournamentEndScreenTest, NoNextMilestoneOrAZeroSpanShowsAFullBarAndNoReward) {
    struct Case {
        const char* name;
        std::optional<Mission::TournamentScoreReward> reward;
        int32_t past, next;
    };
    for (const Case& c : {Case{"every milestone reached", std::nullopt, 1000, 1300},
                          Case{"zero span", Milestone(1000, 50), 1000, 1000}}) {
        // Switched on again for every case, so that the cell hidden by the first case cannot make
        // the second one pass.
        soft->SetActive(true);
        screen->Setup(3, c.reward, c.past, 1300, c.next, 150, true);
        EXPECT_FLOAT_EQ(bar->value(), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(screen->NextProgressAmount(), 1.0f) << c.name;
        EXPECT_FALSE(soft->activeSelf()) << c.name;
    }
}

// The button click and the direct OnNext call are two ways to the same event; whichever comes
// second must be ignored.
TEST_F(TournamentEndScreenTest, NextIsRaisedOnce) {
    int raised = 0;
    Engine::Connection c = screen->Next.Subscribe([&] { ++raised; });
    Engine::UI::Button* next = Find("next")->GetComponent<Engine::UI::Button>();
    next->onClick.Invoke();
    screen->OnNext();
    EXPECT_EQ(raised, 1);
}

// The two objects are opposites: showing one hides the other, and turning loading off must bring
// the content back.
TEST_F(TournamentEndScreenTest, LoadingHidesTheContent) {
    Engine::GameObject* loading = Find("loading");
    Engine::GameObject* root = Find("root");
    screen->ShowLoading(true);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(root->activeSelf());
    screen->ShowLoading(false);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(root->activeSelf());
}

}  // namespace
