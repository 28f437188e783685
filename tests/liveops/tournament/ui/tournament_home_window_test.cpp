// The tournament home window's logic (UITournamentController) beside its tabbed window, in a small scene
// against the tournament server stand-in, with the recording navigator and start panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "liveops/tournament/identity/network_user.hpp"
#include "liveops/tournament/ui/tournament_rank_fetch_throttle.hpp"
#include "liveops/tournament/ui/ui_tournament_controller.hpp"
#include "tests/liveops/tournament/ui/tournament_view_scenes.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "tests/liveops/tournament/ui/tournament_windows_fixture.hpp"

namespace TournamentTests {
namespace {

using TournamentViewTests::Empty;
using TournamentViewTests::Json;
using TournamentViewTests::RankRowTemplate;
using TournamentViewTests::TierRowTemplate;

class TournamentHomeWindowTest : public TournamentWindowsTest {
protected:
    // The order matters: the country code is set before registering, and registration has ended
    // before the window is shown. An assertion that fails here or inside LoadHome is fatal, and
    // GoogleTest then skips the test body, so the tests may use the pointers without checking
    // them.
    void SetUp() override {
        TournamentWindowsTest::SetUp();
        user = NetworkUser::Current();
        ASSERT_NE(user, nullptr);
        user->SetCountryCode("de");
        user->StartCoroutine(user->RegisterPlayer());
        ASSERT_TRUE(Await([&] { return user->Registered(); }));
        // Must come before LoadHome. With the flag unset the showing would open the tutorial and
        // hold back the prize check that LoadHome waits for.
        manager->SetHasShowedTutorial(true);
        LoadHome();
    }

    void LoadHome() {
        // A reference is written as # and an object's id, followed by a colon and a component type
        // when a component on that object is wanted. Without the type, as in #tierRow, it means
        // the object itself. The ids must match the objects listed in the scene below.
        const Json rankFields = {{"_scrollView", "#scroll:Engine.UI.ScrollRect"}, {"_grid", "#grid:Engine.RectTransform"},
                                 {"_listItemInstance", "#tierRow"}, {"_playerRankListItemInstance", "#rankRow"},
                                 {"_listItemInterval", "#gapRow"}, {"_listItemLoading", "#loadingRow"},
                                 {"_rankFormatKey", "TournamentRankFormat"}, {"_scoreFormatKey", "TournamentScoreFormat"},
                                 {"_tournamentController", "#controller:Kestrova.UI.Menus.Tournament.UITournamentController"}};
        Json grid = Empty("grid", {{"rectTransform", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 2000}}}}});
        Json scroll = Object("scroll",
                             {{{"type", "Engine.UI.ScrollRect"}, {"fields", {{"content", "#grid:Engine.RectTransform"}, {"horizontal", false}}}},
                              {{"type", "Kestrova.UI.Menus.Tournament.UITournamentRankView"}, {"fields", rankFields}}},
                             {{"rectTransform", {{"sizeDelta", {400, 300}}}}, {"children", {grid}}});
        // The fields refer to this row by its id, loadingRow, while the object's own name is set
        // separately on the next line.
        Json loading = Empty("loadingRow", {{"active", false}});
        loading["name"] = "Loading Item";
        // Both tabs follow one pattern: a tab button component that refers to the plain button on
        // its own object, hence the id repeated in the reference.
        auto tab = [](const std::string& id) {
            return Object(id, {{{"type", "Engine.UI.Button"}}, {{"type", "Kestrova.UI.UITabButton"}, {"fields", {{"_button", "#" + id + ":Engine.UI.Button"}, {"_group", 5}}}}});
        };
        const Json homeFields = {{"_rankView", "#scroll:Kestrova.UI.Menus.Tournament.UITournamentRankView"},
                                 {"_buyEnergyView", "#buyEnergy:Kestrova.UI.Menus.Tournament.UITournamentBuyEnergyView"},
                                 {"_tabRanking", "#tabRanking:Kestrova.UI.UITabButton"}, {"_tabReward", "#tabReward:Kestrova.UI.UITabButton"},
                                 {"_tabBtns", {"#tabRanking:Kestrova.UI.UITabButton", "#tabReward:Kestrova.UI.UITabButton"}},
                                 {"_tabViews", {"#scroll"}}};
        const Json controllerFields = {{"_viewTournament", "#home:Kestrova.UI.Menus.Tournament.UITournament"},
                                       {"_tournamentRankController", "#rankModel:TournamentRankController"},
                                       {"_tournamentScreen", "#tournamentScreen:Kestrova.UI.Menus.UIScreen"},
                                       {"_modStoreScreen", "#modStoreScreen:Kestrova.UI.Menus.UIScreen"},
                                       {"_control", "#nav:Tests.StandInTournamentNavigator"},
                                       {"_missions", "#missions:Tests.StandInMissionStartPanel"},
                                       {"_dialogPopup", "#dialog:Kestrova.UI.Menus.UIDialogPopup"},
                                       {"_buyEnergyKey", "TournamentBuyEnergy"}, {"_notEnoughEnergyKey", "TournamentNotEnoughEnergy"},
                                       {"_tournamentTimeKey", "TournamentTimeLeft"}};
        // The home window and the dialog start inactive, so nothing is shown until Show is called,
        // after the lookups below have succeeded.
        const Json scene = {{"objects", {
            Object("nav", {{{"type", "Tests.StandInTournamentNavigator"}}}),
            Object("tournamentScreen", {{{"type", "Kestrova.UI.Menus.UIScreen"}}}),
            Object("modStoreScreen", {{{"type", "Kestrova.UI.Menus.UIScreen"}}}),
            Object("otherScreen", {{{"type", "Kestrova.UI.Menus.UIScreen"}}}),
            Object("missions", {{{"type", "Tests.StandInMissionStartPanel"}}}),
            Object("rankModel", {{{"type", "TournamentRankController"}}}),
            Object("dialog", {{{"type", "Kestrova.UI.Menus.UIDialogPopup"}}}, {{"active", false}}),
            Object("buyEnergy", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentBuyEnergyView"}, {"fields", {{"_labelTitle", TextRef("buyEnergyTitle")}}}}},
                   {{"active", false}, {"children", {Label("buyEnergyTitle")}}}),
            Object("canvas", {{{"type", "Engine.UI.Canvas"}}}, {{"children", {
                Object("home", {{{"type", "Kestrova.UI.Menus.Tournament.UITournament"}, {"fields", homeFields}}},
                       {{"active", false}, {"children", {scroll, tab("tabRanking"), tab("tabReward")}}})}}}),
            Object("controller", {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentController"}, {"fields", controllerFields}}}),
            TierRowTemplate("tierRow", "Kestrova.UI.Menus.Tournament.UITournamentRewardPerRankListItem"),
            RankRowTemplate("rankRow"), Empty("gapRow", {{"active", false}}), loading}}};
        // The scene text has to be stored before LoadScene runs, and the file name has to match
        // the scene name passed to it. Additive loading keeps the objects that already exist,
        // among them the manager and the network user.
        source->Set("scenes/TournamentHomeTest.json", scene.dump());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("TournamentHomeTest", Engine::LoadSceneMode::Additive));
        // The argument true includes inactive objects; the home window is still inactive at this
        // point and would otherwise be missed.
        controller = Engine::FindObjectOfType<UITournamentController>(true);
        home = Engine::FindObjectOfType<UITournament>(true);
        nav = Engine::FindObjectOfType<StandInTournamentNavigator>(true);
        missions = Engine::FindObjectOfType<StandInMissionStartPanel>(true);
        ASSERT_TRUE(controller && home && nav && missions);
        // Showing the window starts a prize request. Waiting for it here fixes the starting count
        // at one, so a late request cannot be mistaken for one caused by a test.
        home->Show();
        ASSERT_TRUE(Await([&] { return PrizeChecks() == 1; })) << "the showing checks for a prize";
        TestSupport::Driver::StepFrames(2);
    }
    // Counts the requests whose path ends in /prize. The length test comes first because the sizes
    // are unsigned: for a path shorter than six characters the subtraction would wrap to a huge
    // position, and compare would throw.
    int PrizeChecks() const {
        int n = 0;
        for (const auto& request : server->Requests())
            if (request.path.size() >= 6 && request.path.compare(request.path.size() - 6, 6, "/prize") == 0) ++n;
        return n;
    }
    std::string Id() const { return App::Instance()->UserId(); }
    // Works like PrizeChecks, with the five characters of /rank.
    int RankFetches() const {
        int n = 0;
        for (const auto& request : server->Requests())
            if (request.path.size() >= 5 && request.path.compare(request.path.size() - 5, 5, "/rank") == 0) ++n;
        return n;
    }
    // Presses the ranking tab and lets any fetch it started end.
    void PressRanking() {
        controller->OnPressTournamentRanking();
        // When the throttle refuses the fetch nothing is loading and the wait ends at once, so the
        // same helper serves both outcomes. A failed assertion leaves this helper but not the test
        // that called it.
        ASSERT_TRUE(Await([&] { return !controller->IsLoadingRanking(); }));
        TestSupport::Driver::StepFrames(2);
    }
    // Moves the clock forward from where it stands, so successive calls add up.
    void Later(double seconds) { SetNow(HVFramework::Core::AppDateTime::UtcNow() + TimeSpan::FromSeconds(seconds)); }

    NetworkUser* user = nullptr;
    UITournamentController* controller = nullptr;
    UITournament* home = nullptr;
    StandInMissionStartPanel* missions = nullptr;
};

// The limit is 300 seconds from the last stored fetch time, whichever window stored it. The
// assertions on the limit and on the empty list guard the numbers that the cases below depend on.
TEST_F(TournamentHomeWindowTest, TheRankingIsFetchedAtMostEveryRankUpdateTimeAcrossBothWindows) {
    ASSERT_EQ(manager->RankUpdateTime(), 300);
    ASSERT_FALSE(home->RankView()->IsFilled());
    // Removes any stored fetch time, so the first press meets the state of a first visit.
    Engine::PlayerPrefs::DeleteKey(TournamentRankFetchThrottle::PrefKey);
    PressRanking();
    EXPECT_EQ(RankFetches(), 1) << "a first visit with an empty list fetches although no time passed";
    EXPECT_TRUE(home->RankView()->IsFilled());

    struct Case {
        const char* name;
        double later;
        int fetches;
    };
    int expected = 1;
    // The delays add up. After the fetch at 0 s, presses at 0 s and 299 s do nothing, the one at
    // 302 s fetches and restarts the limit, and the one at 303 s does nothing. The expected total
    // therefore goes 1, 1, 2, 2.
    for (const Case& c : {Case{"a second press at once", 0, 0}, Case{"299 s later", 299, 0}, Case{"302 s after the fetch", 3, 1},
                          Case{"right after that", 1, 0}}) {
        SCOPED_TRACE(c.name);
        Later(c.later);
        PressRanking();
        expected += c.fetches;
        EXPECT_EQ(RankFetches(), expected);
    }
    // The ranking window's fetch counts too: it stored its time a moment ago.
    Later(400);
    // Writes the time in the way the other window leaves it. By the next press 411 seconds have
    // passed since this window's own last fetch, so without this stored time the press would
    // fetch.
    Engine::PlayerPrefs::SetString(TournamentRankFetchThrottle::PrefKey, HVFramework::Core::AppDateTime::UtcNow().ToString());
    Later(10);
    PressRanking();
    EXPECT_EQ(RankFetches(), expected);
}

TEST_F(TournamentHomeWindowTest, APullOnTheRankingListRefreshesThroughTheHomeWindow) {
    PressRanking();
    const int before = RankFetches();
    // One second past the limit, so the throttle lets the pull through. The view raises its event,
    // and the fetch that follows shows that the home window's logic listens to it.
    Later(301);
    home->RankView()->OnDragUpdateList.Invoke();
    ASSERT_TRUE(Await([&] { return !controller->IsLoadingRanking(); }));
    EXPECT_EQ(RankFetches(), before + 1);
}

TEST_F(TournamentHomeWindowTest, TheModStoreKeepsTheTournamentTopBarAndEnergyZeroShowsTheNotEnoughTitle) {
    using View = ITournamentNavigator::TopBarView;
    auto* tournament = Find("tournamentScreen")->GetComponent<Kestrova::UI::Menus::UIScreen>();
    auto* modStore = Find("modStoreScreen")->GetComponent<Kestrova::UI::Menus::UIScreen>();
    auto* other = Find("otherScreen")->GetComponent<Kestrova::UI::Menus::UIScreen>();
    struct Case {
        Engine::Component* screen;
        View view;
        int32_t energy;
        const char* title;
    };
    // The top bar depends on the screen and the title on the energy, independently of each other:
    // the unrelated screen gets the default bar but still the title for zero energy. The energies
    // 0, 1, 0, 5 make the title change at every step, so a title left from the row before would
    // fail.
    for (const Case& c : {Case{tournament, View::Tournament, 0, "TournamentNotEnoughEnergy"},
                          Case{modStore, View::Tournament, 1, "TournamentBuyEnergy"},
                          Case{other, View::Default, 0, "TournamentNotEnoughEnergy"},
                          Case{modStore, View::Tournament, 5, "TournamentBuyEnergy"}}) {
        SCOPED_TRACE(c.screen->gameObject()->name());
        // The energy is set before the screen changes, so the title is read with both in place.
        manager->SetEnergy(c.energy);
        nav->ShowScreenOf(c.screen);
        EXPECT_EQ(nav->topBar, c.view);
        EXPECT_EQ(home->BuyEnergy()->Title(), Engine::Localization::Get(c.title));
    }
}

// Both counts are read first, so the test checks the increase and does not depend on where they
// started.
TEST_F(TournamentHomeWindowTest, StartingTheMissionRecordsTheTournamentScreenAndAddsOneToBothPlayCounts) {
    const int32_t plays = manager->PlayCount();
    const int32_t total = manager->TotalPlayCount();
    missions->StartPanelMission();
    ASSERT_EQ(nav->remembered.size(), 1u);
    EXPECT_EQ(nav->remembered[0].get(), Find("tournamentScreen")->GetComponent<Kestrova::UI::Menus::UIScreen>());
    EXPECT_EQ(manager->PlayCount(), plays + 1);
    EXPECT_EQ(manager->TotalPlayCount(), total + 1);

    // Only while the home window's logic is enabled.
    controller->set_enabled(false);
    missions->StartPanelMission();
    // A controller that still listened would bring the count to plays + 2 and remember a second
    // screen.
    EXPECT_EQ(manager->PlayCount(), plays + 1);
    EXPECT_EQ(nav->remembered.size(), 1u);
}

TEST_F(TournamentHomeWindowTest, TheTutorialShowsOnceAndItsDismissalChecksForAPrizeAndSetsTheFlag) {
    auto prizeChecks = [&] { return PrizeChecks(); };
    const int before = prizeChecks();
    // SetUp has marked the tutorial as seen and shown the window once, so the flag is cleared and
    // the window closed and shown again to reach the tutorial.
    manager->SetHasShowedTutorial(false);
    home->Dismiss(true);
    home->Show();
    TestSupport::Driver::StepFrames(2);
    auto* tutorial = Find("dialog")->GetComponent<Kestrova::UI::Menus::UIDialogPopup>();
    EXPECT_TRUE(tutorial->gameObject()->activeSelf());
    // The flag stays unset while the dialog is open and changes at its dismissal, so a tutorial
    // that was opened but not dismissed does not count as seen.
    EXPECT_FALSE(manager->HasShowedTutorial());
    EXPECT_EQ(prizeChecks(), before) << "the prize waits for the tutorial";

    tutorial->Dismiss(true);
    EXPECT_TRUE(manager->HasShowedTutorial());
    ASSERT_TRUE(Await([&] { return prizeChecks() == before + 1; }));

    // The next showing goes straight to the prize check.
    home->Dismiss(true);
    home->Show();
    ASSERT_TRUE(Await([&] { return prizeChecks() == before + 2; }));
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TournamentTests
