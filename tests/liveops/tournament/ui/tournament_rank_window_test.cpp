// The tournament's ranking window in a small scene over the tournament server stand-in: the tab its
// showing opens, the milestone tab's fill, and the leaderboard fetch with its shared throttle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "engine/localization/localization.hpp"
#include "game/state/timed/time_utils.hpp"
#include "liveops/tournament/ui/tournament_rank_fetch_throttle.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_controller.hpp"
#include "tests/liveops/tournament/tournament_server_fixture.hpp"
#include "tests/liveops/tournament/ui/tournament_view_scenes.hpp"

namespace TournamentTests {
namespace {

using namespace TournamentViewTests;
using Kestrova::UI::UITabButton;
using Kestrova::UI::Menus::Tournament::UITournamentRankController;
using Kestrova::UI::Menus::Tournament::UITournamentScreen;
using Op = TestSupport::TournamentServerStandIn::Operation;

// These tests run the whole window: its scene is built from JSON, a scripted server answers the
// rank request, and SetNow moves the clock. A test scripts the answer, picks the default screen if
// it needs one, shows the window, and then reads the tabs, the rows and the number of rank
// requests.
class TournamentRankWindowTest : public TournamentServerTest {
protected:
    void SetUp() override {
        TournamentServerTest::SetUp();
        source->Set("scenes/RankWindowTest.json", Scene().dump());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("RankWindowTest", Engine::LoadSceneMode::Additive));
        // The scene holds the window switched off, so the search has to include inactive objects.
        window = Engine::FindObjectOfType<UITournamentRankController>(true);
        ASSERT_NE(window, nullptr);
        TestSupport::Driver::StepFrames(1);
    }
    void TearDown() override {
        // The default screen is shared by all windows and outlives the scene. Without this reset a
        // test that chose another tab could change the first tab of the next test.
        UITournamentRankController::DefaultScreen() = UITournamentScreen::Ranking;
        TournamentServerTest::TearDown();
    }

    // The "#id:type" string points at a component on the object with that id, here the button on
    // the tab itself. The tabs share one group number.
    static Json Tab(const std::string& id) {
        return Object(id, {{{"type", "Engine.UI.Image"}}, {{"type", "Engine.UI.Button"}},
                           {{"type", "Kestrova.UI.UITabButton"}, {"fields", {{"_button", "#" + id + ":Engine.UI.Button"}, {"_group", 7}}}}});
    }
    static Json Scene() {
        // The views in _tabViews stand in the same order as the tabs above them: ranking,
        // milestones, clan.
        const Json windowFields = {{"_rankController", "#rankWindow:TournamentRankController"},
                                   {"_tabRanking", "#tabRanking:Kestrova.UI.UITabButton"},
                                   {"_tabMilestones", "#tabMilestones:Kestrova.UI.UITabButton"},
                                   {"_tabClanning", "#tabClan:Kestrova.UI.UITabButton"},
                                   {"_tabViews", {"#scroll", "#milestones", "#clan"}},
                                   {"_rankView", "#scroll:Kestrova.UI.Menus.Tournament.UITournamentRankView"},
                                   {"_milestonesView", "#milestones:Kestrova.UI.Menus.Tournament.UITournamentRewardPerTierView"},
                                   {"_clanView", "#clan:Kestrova.UI.Menus.Tournament.UITournamentClanView"}};
        // The template is inactive and lies outside the grid, so the grid's child count is the
        // number of milestone rows made.
        const Json milestoneRow = Object("milestoneRow", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentRewardPerTierListItem"}}},
                                         {{"active", false}});
        const Json milestones = Object("milestones", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentRewardPerTierView"},
                                                       {"fields", {{"_listItemInstance", "#milestoneRow"}, {"_grid", "#milestoneGrid:Engine.RectTransform"}}}}},
                                       {{"children", {Empty("milestoneGrid")}}});
        const Json clan = Object("clan", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentClanView"}}});
        // The window starts inactive, so nothing opens until a test shows it. Its object carries
        // two components, and _rankController points from the one to the other; the list inside
        // points back to the window by the same id.
        const Json window = Object("rankWindow",
                                   {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentRankController"}, {"fields", windowFields}},
                                    {{"type", "TournamentRankController"}}},
                                   {{"active", false},
                                    {"children", {Tab("tabRanking"), Tab("tabMilestones"), Tab("tabClan"),
                                                  RankListObject({{"_tournamentController", "#rankWindow:Kestrova.UI.Menus.Tournament.UITournamentRankController"},
                                                                  {"_labelTimeLeft", "#timeLeft:Engine.UI.Text"},
                                                                  {"_tournamentTimeLeftKey", "TournamentRankTimeLeft"}}),
                                                  Label("timeLeft"),
                                                  milestones, clan}}});
        Json objects = Json::array({Object("canvas", {{{"type", "Engine.UI.Canvas"}}}, {{"children", {window}}}), milestoneRow});
        for (Json& t : RankListTemplates()) objects.push_back(std::move(t));
        return {{"objects", objects}};
    }

    // Shows the window and waits until no load is under way.
    void ShowWindow() {
        // The wait ends at once if the showing starts no load, so this also serves the milestone
        // tab. The two frames after it let the rows settle before they are read.
        window->Show();
        ASSERT_TRUE(Await([&] { return !window->IsLoadingRanking(); }));
        TestSupport::Driver::StepFrames(2);
    }
    // Counts the requests whose target ends in "/rank". The length is tested first, because size()
    // - 5 would wrap round for a shorter target.
    int RankRequests() const {
        int n = 0;
        for (const auto& r : server->Requests())
            if (r.target.size() >= 5 && r.target.compare(r.target.size() - 5, 5, "/rank") == 0) ++n;
        return n;
    }
    static bool Shown(const std::string& id) { return Find(id)->activeSelf(); }
    static UITabButton* TabOf(const std::string& id) { return Find(id)->GetComponent<UITabButton>(); }

    UITournamentRankController* window = nullptr;
};

TEST_F(TournamentRankWindowTest, AFirstShowingWithAnEmptyListFetchesAndFillsTheRankingTab) {
    // The reward numbers pick the tier: 0 puts rank 1 under the first heading and 1 puts rank 2
    // under the second. The player object names rank 2, which makes that row the player's own.
    server->ForceStatus(Op::Rank, 200,
                        R"({"top":[{"rank":1,"name":"ann","socre":900,"reward":0},{"rank":2,"name":"bo","socre":800,"reward":1}],)"
                        R"("player":{"rank":2,"reward":1,"nextPrizeScore":100}})");
    ShowWindow();
    EXPECT_EQ(RankRequests(), 1);
    EXPECT_TRUE(Shown("scroll"));
    EXPECT_FALSE(Shown("milestones"));
    EXPECT_TRUE(TabOf("tabRanking")->Selected());
    // The open tab takes no press, while the other two do.
    EXPECT_FALSE(TabOf("tabRanking")->Interactable());
    EXPECT_TRUE(TabOf("tabMilestones")->Interactable());
    EXPECT_TRUE(TabOf("tabClan")->Interactable());
    const std::vector<std::string> list = ListOf(window->RankView()->Grid());
    // Stops the test here on a short list, since the lines below read up to index 3.
    ASSERT_GE(list.size(), 4u) << "a tier row for each shipped rank reward";
    EXPECT_EQ(list[0], "tier 1 - 1") << "the shipped rows name their positions as ranges";
    EXPECT_EQ(list[1], "row 1 score");
    EXPECT_EQ(list[2], "tier 2 - 3");
    // Only the start is compared, because this is the player's row and its text goes on with
    // further marks.
    EXPECT_EQ(list[3].rfind("row 2", 0), 0u) << list[3];
    // The value is the answer's nextPrizeScore.
    EXPECT_EQ(window->PointsForNextReward(), 100);
    EXPECT_TRUE(window->RankView()->Interactable()) << "the loading row is gone";
}

TEST_F(TournamentRankWindowTest, ASecondPressWithinTheThrottleFetchesNothingAndOneAfterItFetchesAgain) {
    server->ForceStatus(Op::Rank, 200, R"({"top":[{"rank":1,"name":"ann","socre":900,"reward":0}],"player":{"rank":1,"reward":0,"nextPrizeScore":0}})");
    ShowWindow();
    ASSERT_EQ(RankRequests(), 1);
    // The first fetch was made at startTime, so this is exactly the limit, and the limit still
    // blocks.
    SetNow(startTime + TimeSpan::FromSeconds(300));
    window->OnPressTournamentRanking();
    ASSERT_TRUE(Await([&] { return !window->IsLoadingRanking(); }));
    EXPECT_EQ(RankRequests(), 1) << "300 s are not more than the throttle";
    SetNow(startTime + TimeSpan::FromSeconds(301));
    window->OnPressTournamentRanking();
    // Waiting for the loading flag alone could end before the request has been counted, so the
    // wait also asks for the second request.
    ASSERT_TRUE(Await([&] { return !window->IsLoadingRanking() && RankRequests() == 2; }));
    EXPECT_EQ(RankRequests(), 2);
}

TEST_F(TournamentRankWindowTest, AFetchByTheOtherWindowThrottlesThisOne) {
    using Kestrova::UI::Menus::Tournament::TournamentRankFetchThrottle;
    server->ForceStatus(Op::Rank, 200, R"({"top":[{"rank":1,"name":"ann","socre":900,"reward":0}],"player":{"rank":1,"reward":0,"nextPrizeScore":0}})");
    ShowWindow();
    ASSERT_EQ(RankRequests(), 1);
    // At 400 s this window's own fetch no longer blocks a press, as the limit is 300 s. Only the
    // mark set on the next line can stop the request.
    SetNow(startTime + TimeSpan::FromSeconds(400));
    TournamentRankFetchThrottle::MarkFetched();  // the home window fetched
    window->OnPressTournamentRanking();
    // There is no load to wait for, so a few frames give an unwanted request time to show up.
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(RankRequests(), 1);
}

TEST_F(TournamentRankWindowTest, TheMilestoneButtonOpensThatTabOnceAndFillsIt) {
    server->ForceStatus(Op::Rank, 200, R"({"top":[],"player":{"rank":0,"reward":0,"nextPrizeScore":0}})");
    // The choice is read by the next showing, so it has to be made before ShowWindow().
    UITournamentRankController::DefaultScreen() = UITournamentScreen::MileStone;
    ShowWindow();
    EXPECT_TRUE(Shown("milestones"));
    EXPECT_FALSE(Shown("scroll"));
    EXPECT_TRUE(TabOf("tabMilestones")->Selected());
    EXPECT_FALSE(TabOf("tabRanking")->Selected());
    // One row for each shipped milestone.
    EXPECT_EQ(Find("milestoneGrid")->transform()->childCount(), static_cast<int>(repository->ScoreRewards().size()));
    EXPECT_EQ(RankRequests(), 0);
    // The showing used up the choice and put the default back to the ranking tab.
    EXPECT_EQ(UITournamentRankController::DefaultScreen(), UITournamentScreen::Ranking);

    window->Dismiss(true);
    ShowWindow();
    EXPECT_TRUE(Shown("scroll")) << "the next showing opens the ranking tab";
    EXPECT_FALSE(Shown("milestones"));
    // The first showing fetched nothing, so this single request belongs to the second one.
    EXPECT_EQ(RankRequests(), 1);
}

TEST_F(TournamentRankWindowTest, TheTimeLeftReadsTheWeeksRemainderAndFollowsItEverySecond) {
    // Worked out anew at each call, so it follows the clock when SetNow moves it.
    auto expected = [&] {
        return Engine::Localization::Format("TournamentRankTimeLeft", {TimeUtils::FormatTimeSpanShorter(manager->TournamentTimeLeft())});
    };
    server->ForceStatus(Op::Rank, 200, R"({"top":[],"player":{"rank":0,"reward":0,"nextPrizeScore":0}})");
    ShowWindow();
    Engine::UI::Text* label = Find("timeLeft")->GetComponent<Engine::UI::Text>();
    const std::string first = label->text();
    EXPECT_EQ(first, expected());
    // The label and expected() use the same formatter and would agree even on a wrong text, so the
    // shipped wording is checked as well.
    EXPECT_EQ(first.rfind("ENDS IN ", 0), 0u) << first;
    SetNow(startTime + TimeSpan::FromHours(2));
    // A little over one second of frames, enough for one update of the label.
    TestSupport::Driver::StepSeconds(1.1f);
    EXPECT_EQ(label->text(), expected());
    // Shows that the label moved on and did not just match an unchanged remainder.
    EXPECT_NE(label->text(), first);
}

TEST_F(TournamentRankWindowTest, TheClanTabShowsItsViewAlone) {
    UITournamentRankController::DefaultScreen() = UITournamentScreen::Clan;
    // Called directly and not through ShowWindow(), as no ranking load is expected here.
    window->Show();
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(RankRequests(), 0) << "a showing on the clan tab opens nothing";
    // Choosing the clan screen beforehand does not open the tab, so the test presses it.
    window->OnPressTournamentClan();
    EXPECT_TRUE(Shown("clan"));
    EXPECT_FALSE(Shown("scroll"));
    EXPECT_FALSE(Shown("milestones"));
    EXPECT_TRUE(TabOf("tabClan")->Selected());
    EXPECT_FALSE(TabOf("tabClan")->Interactable());
}

}  // namespace
}  // namespace TournamentTests
