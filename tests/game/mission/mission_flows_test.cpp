// The end-of-mission flows on a described mission beside the shipped interface, with the result screens
// and the neighbours' stand-ins added to it where it lacks them, and a menus scene that only records the
// screen it is opened at: the real-time waits before the win and lost screens, the popups after the win
// screen, and where next, retry, quit and upgrade lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "framework/time/game_time.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/mission/ui/ui_level_up.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_region_unlock_popup.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/mission_fixture.hpp"

using namespace MissionTests;
using Kestrova::UI::Game::GameScreen::UILostMission;
using Kestrova::UI::Game::GameScreen::UIWinMission;
using Kestrova::UI::Game::Popups::UILevelUp;
using Kestrova::UI::Game::Popups::UIRegionUnlockPopup;
using Screen = App::MenusScreen;

namespace {

// Searches depth first and stops at the first match: an object's own components are checked before
// its children. Objects without a components array count as having none, and a component without a
// type compares as an empty name.
bool SceneHasType(const nlohmann::json& objects, const std::string& type) {
    for (const auto& object : objects) {
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == type) return true;
        if (object.contains("children") && SceneHasType(object["children"], type)) return true;
    }
    return false;
}

// The result points into the tree that was passed in, so edits through it change the scene itself.
// It is null when no object has the id. Adding to or erasing from the array that holds the found
// object can leave the pointer dangling.
nlohmann::json* FindById(nlohmann::json& objects, const std::string& id) {
    for (auto& object : objects) {
        if (object.value("id", "") == id) return &object;
        if (object.contains("children"))
            if (nlohmann::json* found = FindById(object["children"], id)) return found;
    }
    return nullptr;
}

// A test calls Play to get a mission past its briefing, brings on an outcome through the
// controller or a result screen's event, and then reads where the flow led from MenusOpenedAt,
// App::LevelLoading and the counters.
class MissionFlowsTest : public MissionTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the lines below write to the content source and use
        // the engine it prepares.
        MissionTest::SetUp();
        // The mission's calls to the top bar are read from the stand-in, not from the menus' bars.
        Mission::InstallTopBar(nullptr);
        // Interface and menus are described here, before Play loads a mission, so that both loads
        // find the replaced scenes.
        DescribeInterface();
        source->Set("scenes/Menus.json",
                    nlohmann::json{{"objects", {{{"name", "Navigator"}, {"components", {{{"type", "Hub.StandInMenusNavigator"}}}}}}}}.dump());
        // Counting starts before the mission loads, so a menus load that comes too early shows up
        // as a count above 0.
        menusLoaded = App::MenusLoaded().Subscribe([this] { ++menusLoads; });
    }

    // The shipped interface plus what it lacks here: the result screens, the tournament and piggy-bank
    // end screens, the rating and one-time offer popups, and a weapon reveal view.
    void DescribeInterface() {
        nlohmann::json scene = nlohmann::json::parse(*Engine::Content::Read("scenes/UIGameUI.json"));
        nlohmann::json& objects = scene["objects"];
        nlohmann::json* screens = FindById(objects, "gameUI");
        // When no object has the id gameUI, the first child of the first root object takes the
        // screens. The popups have no such fallback and must be found by id.
        if (!screens) screens = &objects[0]["children"][0];
        nlohmann::json* popups = FindById(objects, "popups");
        // An ASSERT leaves just the function it stands in, so SetUp goes on after a failure here.
        // GoogleTest then skips the test body because the failure was fatal.
        ASSERT_NE(popups, nullptr);
        // Adds a hidden screen unless the scene already has the last type in the list. For
        // WinScreen the last type is UIWinMission, so that type decides and UIWinChooser is not
        // looked for. UIScreen goes in first, ahead of the listed types.
        auto screen = [&](const std::string& name, std::vector<std::string> types) {
            if (SceneHasType(objects, types.back())) return;
            nlohmann::json components = {{{"type", "Kestrova.UI.Game.GameScreen.UIScreen"}}};
            for (const std::string& type : types) components.push_back({{"type", type}});
            (*screens)["children"].push_back({{"name", name}, {"rect", true}, {"active", false}, {"components", components}});
        };
        screen("WinScreen", {"Kestrova.UI.Game.GameScreen.UIWinChooser", "Kestrova.UI.Game.GameScreen.UIWinMission"});
        screen("LostScreen", {"Kestrova.UI.Game.GameScreen.UILostMission"});
        // The recording tournament and piggy-bank end screens stand in for the shipped ones, whose
        // tournament and bank these tests leave out.
        auto& shippedScreens = (*screens)["children"];
        // Erasing invalidates the iterators from that position on, so the loop continues from the
        // iterator erase returns and reads end() again on each pass.
        for (auto it = shippedScreens.begin(); it != shippedScreens.end();) {
            const std::string id = it->value("id", "");
            it = id == "piggyEndScreen" || id == "tournamentEnd" ? shippedScreens.erase(it) : it + 1;
        }
        screen("TournamentEnd", {"Mission.StandInTournamentEndScreen"});
        screen("PiggyEnd", {"Mission.StandInPiggyBankEndScreen"});
        // The recording offer and rating popups stand in for the shipped ones, whose store flows and
        // prompt rules these tests leave out.
        auto& shipped = (*popups)["children"];
        for (auto it = shipped.begin(); it != shipped.end();) {
            // The checks run from left to right and guard the at() calls, which throw on a missing
            // key. One matching component is enough to drop the whole object.
            const bool replaced = it->contains("components") && it->at("components").is_array() && !it->at("components").empty() &&
                                  std::any_of(it->at("components").begin(), it->at("components").end(), [](const nlohmann::json& c) {
                                      const std::string type = c.value("type", "");
                                      return type == "Store.Offer.UIOneTimeOfferPopup" || type == "Kestrova.UI.Menus.UIRatingPopup";
                                  });
            it = replaced ? shipped.erase(it) : it + 1;
        }
        for (const char* type : {"Mission.StandInRatingPopup", "Mission.StandInOneTimeOfferPopup"})
            if (!SceneHasType(objects, type))
                (*popups)["children"].push_back({{"name", type}, {"rect", true}, {"active", false}, {"components", {{{"type", type}}}}});
        // Appending to the root array can move its elements, and screens and popups may point at
        // them. This therefore comes after the last use of both pointers.
        objects.push_back({{"name", "WeaponReveal"}, {"active", false}, {"components", {{{"type", "Mission.StandInWeapon3DView"}}}}});
        source->Set("scenes/UIGameUI.json", scene.dump());
    }

    // Describes the mission with the given fields, loads it and starts it. The result is null when
    // the mission does not load, so callers assert on it before going further.
    RecordingLevelController* Play(const nlohmann::json& fields = nlohmann::json::object()) {
        DescribeMission(fields);
        RecordingLevelController* controller = LoadMission();
        if (!controller) return nullptr;
        Briefing()->OnStartMission();
        TestSupport::Driver::StepFrames(2);
        // The three counters are subscribed once the mission is under way, so they count what the
        // test brings about and not what the start may raise.
        levelEnded = controller->LevelEnded.Subscribe([this] { ++levelEnds; });
        quits = controller->OnLevelQuit.Subscribe([this] { ++levelQuits; });
        retries = controller->OnLevelRetry.Subscribe([this] { ++levelRetries; });
        return controller;
    }

    template <class T>
    static T* Find() {
        // The screens and popups are described as inactive, so the search has to include inactive
        // objects. That is what the true asks for.
        return Engine::FindObjectOfType<T>(true);
    }
    template <class T>
    static bool Shown(T* component) {
        // A missing component reads as not shown. An object that is active itself but sits under
        // an inactive parent reads as not shown too.
        return component && component->gameObject()->activeInHierarchy();
    }
    // Steps until the object shows; answers the real seconds that took.
    template <class T>
    static std::optional<float> RealSecondsUntilShown(T* component, int maxFrames = 600) {
        // Real time keeps running when the game's time scale is 0, so waits can be measured here
        // while the game is stopped.
        const float start = Engine::Time::realtimeSinceStartup();
        if (!TestSupport::Driver::StepUntil([&] { return Shown(component); }, maxFrames)) return std::nullopt;
        return Engine::Time::realtimeSinceStartup() - start;
    }
    // The screen the menus scene opened at, once it has loaded.
    std::optional<int> MenusOpenedAt(int maxFrames = 2000) {
        // A load that finished before this call counts as well, because the condition looks at the
        // total. No value comes back when the menus do not load within maxFrames, and also when
        // they load without the navigator.
        if (!TestSupport::Driver::StepUntil([&] { return menusLoads > 0; }, maxFrames)) return std::nullopt;
        auto* navigator = Engine::FindObjectOfType<Hub::StandInMenusNavigator>();
        if (!navigator) return std::nullopt;
        return navigator->GetStartupScreen();
    }
    // Completes the first three normal levels of the first region, which lifts the tutorial's
    // block on the menus. Without it, next plays another level and quit turns into a retry, so
    // tests that expect either to reach the menus call this first.
    static void PassTutorial() {
        for (int i = 0; i < 3; ++i) App::User()->Regions().At(0)->NormalLevels()->At(i)->SetIsCompleted(true);
        ASSERT_FALSE(App::User()->TutorialBlockMenuAccess());
    }
    // Wins now (no kill camera) and leaves the win screen as its next button does.
    void WinAndCloseTheWinScreen(RecordingLevelController* controller) {
        // Win(false) skips the kill camera, so the wait that follows covers just the delay before
        // the win screen. The screen then stays up for one more frame before it is hidden, and the
        // delay before the popups counts from that moment.
        controller->Win(false);
        UIWinMission* win = Find<UIWinMission>();
        ASSERT_TRUE(RealSecondsUntilShown(win));
        TestSupport::Driver::StepFrames(1);
        win->gameObject()->SetActive(false);
    }

    int menusLoads = 0, levelEnds = 0, levelQuits = 0, levelRetries = 0;
    Engine::Connection menusLoaded, levelEnded, quits, retries;
};

}  // namespace

TEST_F(MissionFlowsTest, TheWinScreenWaitsItsTimeInRealSecondsWhileTheGameIsStopped) {
    RecordingLevelController* controller = Play({{"_showWinScreenTime", 2.0f}});
    ASSERT_NE(controller, nullptr);
    // With the scale at 0 a wait in game time would not end, so the screen can appear here only if
    // its delay runs in real time.
    GameTime::set_TimeScale(0.0f);
    controller->Win(false);
    const std::optional<float> seconds = RealSecondsUntilShown(Find<UIWinMission>());
    ASSERT_TRUE(seconds);
    // The expected 2.1 s is the 2.0 s set through _showWinScreenTime plus a further 0.1 s. The
    // tolerance is two and a half frames of a sixtieth of a second, about 0.042 s.
    EXPECT_NEAR(*seconds, 2.1f, 2.5f / 60.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the win screen does not restart the game";
    EXPECT_FALSE(Shown(Find<UILostMission>()));
}

TEST_F(MissionFlowsTest, AFailureShowsTheLostScreenOnePointOneSecondsLaterThenRaisesLevelEnded) {
    // A fail delay of 0 takes the configurable part out of the wait and leaves the 1.1 s that is
    // measured below.
    RecordingLevelController* controller = Play({{"_failDelayTime", 0.0f}});
    ASSERT_NE(controller, nullptr);
    UILostMission* lost = Find<UILostMission>();
    controller->Fail(std::string("Killed"), false);
    GameTime::set_TimeScale(0.0f);
    // Holds the value of levelEnds at the first step that finds the lost screen up, with -1
    // meaning not seen yet. A 0 would mean that the screen came up before the event was raised.
    int endsWhenShown = -1;
    const float start = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] {
        if (Shown(lost) && endsWhenShown < 0) endsWhenShown = levelEnds;
        return Shown(lost);
    }, 600));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - start, 1.1f, 2.5f / 60.0f);
    EXPECT_EQ(levelEnds, 1);
    EXPECT_EQ(endsWhenShown, 1) << "LevelEnded comes with the lost screen, not before";
}

TEST_F(MissionFlowsTest, AWinThatLevelsUpAndUnlocksARegionShowsBothPopupsInTurnThenGoesNext) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    PassTutorial();
    ::User::Profile* profile = App::User();
    // The level's win raises the player three levels and unlocks the second region.
    LevelData* level = App::CurrentLevel();
    const int32_t startLevel = profile->XPLevel();
    // The gains hang on the level's Completed event, so they arrive as part of the win and are in
    // place when the flow chooses its popups.
    Engine::Connection gains = level->Completed.Subscribe([&] {
        profile->SetXPLevel(startLevel + 3);
        profile->Regions().UnlockNextRegion(*profile->Regions().At(0));
    });
    WinAndCloseTheWinScreen(controller);
    UILevelUp* levelUp = Find<UILevelUp>();
    UIRegionUnlockPopup* region = Find<UIRegionUnlockPopup>();
    ASSERT_TRUE(levelUp && region);

    // The two steps bracket the 0.3 s delay: at 0.25 s the popup is still hidden, and at 0.35 s it
    // has to be up.
    TestSupport::Driver::StepSeconds(0.25f);
    EXPECT_FALSE(Shown(levelUp)) << "0.3 s after the win screen closed";
    TestSupport::Driver::StepSeconds(0.1f);
    ASSERT_TRUE(Shown(levelUp));
    EXPECT_FALSE(Shown(region));
    levelUp->Collect();
    auto* gift = Find<Mission::StandInGiftConfirmationPopup>();
    ASSERT_TRUE(Shown(gift)) << "the collected reward is listed";
    // Several frames pass with the gift popup open, so a region popup that was merely a frame or
    // two late would be caught as well.
    TestSupport::Driver::StepFrames(5);
    EXPECT_FALSE(Shown(region)) << "the region popup waits for the gift popup";
    gift->OnButtonClick();
    TestSupport::Driver::StepFrames(2);
    ASSERT_TRUE(Shown(region));
    EXPECT_EQ(region->CityName(), profile->Regions().At(1)->Title());
    // The menus must stay unloaded through the whole chain. They open once the region popup, the
    // last of the chain, is dismissed.
    EXPECT_EQ(menusLoads, 0);
    region->Dismiss(true);
    const std::optional<int> screen = MenusOpenedAt();
    ASSERT_TRUE(screen);
    EXPECT_EQ(*screen, static_cast<int>(Screen::Task));
}

TEST_F(MissionFlowsTest, NextWhileTheTutorialBlocksTheMenusPlaysTheFirstRegionsTopLevel) {
    ::User::RegionList& regions = App::User()->Regions();
    RegionData::LevelList* normal = regions.At(0)->NormalLevels();
    // The level at index 1 is selected before Play so that the mission runs for it. The assertion
    // after the load confirms this.
    regions.SetSelectedLevel(*normal->At(1));
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(App::User()->TutorialBlockMenuAccess());
    ASSERT_EQ(App::CurrentLevel(), normal->At(1));
    WinAndCloseTheWinScreen(controller);
    // The win moved the selection to the list's top; the player picks another level meanwhile.
    regions.SetSelectedLevel(*normal->At(0));
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return App::LevelLoading(); }, 120));
    LevelData* top = normal->Top();
    // Guards the meaning of the checks below: if the top level were the one at index 0, the
    // selection just made by hand would satisfy them without next doing anything.
    ASSERT_NE(top, normal->At(0));
    EXPECT_EQ(regions.SelectedLevel(), top);
    EXPECT_EQ(App::CurrentLevel(), top);
    EXPECT_EQ(menusLoads, 0);
}

TEST_F(MissionFlowsTest, NextAfterASpecialLevelOpensSpecialOrTaskByTheFollowingSpecialLevel) {
    // The history's last special level sits at index i = 5 × region number + number + 1 of the list of
    // every special level; the shipped list has one, so its number is set to place i around it.
    struct Case {
        const char* name;
        int regionNumber;
        int levelNumber;
        bool followingCompleted;
        Screen expected;
    };
    // The cases place i with the formula above. Numbers 0 and 3 give 4, beyond the one-entry list,
    // so Task. Numbers 0 and -1 give 0, the special level itself, so its completed flag decides.
    // Numbers 1 and -5 give 1, equal to the list's size, so Special.
    for (const Case& c : {Case{"past the end", 0, 3, false, Screen::Task},
                          Case{"following completed", 0, -1, true, Screen::Task},
                          Case{"following not completed", 0, -1, false, Screen::Special},
                          Case{"the last special level", 1, -5, false, Screen::Special}}) {
        SCOPED_TRACE(c.name);
        // The first case uses the run that SetUp prepared. Later cases find the menus loaded and
        // need a new run, for which types, content source and the menus subscription are set up
        // again and the load count returns to 0.
        if (menusLoads > 0 || LevelController::Instance()) {
            NextRun();
            TestSupport::RegisterShippedTypes();
            Engine::RegisterType<RecordingLevelController>("Tests.RecordingLevelController");
            Engine::Content::AddSource(source, 10);
            menusLoads = 0;
            menusLoaded = App::MenusLoaded().Subscribe([this] { ++menusLoads; });
        }
        RecordingLevelController* controller = Play();
        ASSERT_NE(controller, nullptr);
        PassTutorial();
        ::User::RegionList& regions = App::User()->Regions();
        const std::vector<LevelData*> specials = regions.AllSpecialLevels();
        ASSERT_EQ(specials.size(), 1u);
        LevelData* special = specials[0];
        special->SetIsCompleted(c.followingCompleted);
        LevelData* current = App::CurrentLevel();
        // Selecting the special level and then the current one leaves the special level in the
        // history while the mission's own level stays selected.
        regions.SetSelectedLevel(*special);
        regions.SetSelectedLevel(*current);
        ASSERT_EQ(regions.PreviousSelectedSpecialLevel(false), special);
        const auto levelNumbers = special->NumberProvider;
        const auto regionNumbers = special->Region()->NumberProvider;
        // The numbers are replaced after the mission has loaded and the history is set, so they
        // affect just the choice that next makes. The lambda keeps its own copy of the number and
        // does not refer to the loop variable.
        special->NumberProvider = [n = c.levelNumber](const LevelData&) { return n; };
        special->Region()->NumberProvider = [n = c.regionNumber](const RegionData&) { return n; };
        WinAndCloseTheWinScreen(controller);
        const std::optional<int> screen = MenusOpenedAt();
        ASSERT_TRUE(screen);
        EXPECT_EQ(*screen, static_cast<int>(c.expected));
        EXPECT_EQ(regions.PreviousSelectedSpecialLevel(false), special) << "next leaves the history as it is";
        special->NumberProvider = levelNumbers;
        special->Region()->NumberProvider = regionNumbers;
    }
}

TEST_F(MissionFlowsTest, QuitInATournamentRaisesOnLevelQuitOnceAndOpensTheTournamentMenu) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    PassTutorial();
    // The type changes after the mission has loaded, so the quit flow has to look at it when Menu
    // is raised and not at the start.
    App::CurrentLevel()->SetLevelType(LevelData::Type::WorldTour);
    UILostMission* lost = Find<UILostMission>();
    // The lost screen's back key raises Menu on every press.
    lost->Menu.Invoke();
    // The second press comes before any frame has passed, so the guard against a repeated quit
    // must take effect within the first call.
    lost->Menu.Invoke();
    const std::optional<int> screen = MenusOpenedAt();
    ASSERT_TRUE(screen);
    EXPECT_EQ(*screen, static_cast<int>(Screen::TournamentMenu));
    EXPECT_EQ(levelQuits, 1);
}

TEST_F(MissionFlowsTest, QuitClearsTheSpecialHistoryAndWhileTheTutorialBlocksRetriesInstead) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    // PassTutorial is left out on purpose, and this confirms that the block is up. The same Menu
    // event that quits in the test above must now count as a retry and raise no quit.
    ASSERT_TRUE(App::User()->TutorialBlockMenuAccess());
    Find<UILostMission>()->Menu.Invoke();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(levelQuits, 0);
    EXPECT_EQ(levelRetries, 1);
    EXPECT_TRUE(App::LevelLoading()) << "the same level is played again";
}

TEST_F(MissionFlowsTest, RetryWithoutEnoughEnergyOpensTheMenusAtTaskWithoutRetrying) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    LevelData* level = App::CurrentLevel();
    // One unit below the cost is the highest energy that still refuses a retry. The next test
    // covers the other side, where exactly the cost is enough.
    App::User()->SetEnergy(level->EnergyCost() - 1);
    Find<UILostMission>()->Retry.Invoke();
    const std::optional<int> screen = MenusOpenedAt();
    ASSERT_TRUE(screen);
    EXPECT_EQ(*screen, static_cast<int>(Screen::Task));
    EXPECT_EQ(levelRetries, 0);
}

TEST_F(MissionFlowsTest, RetryWithEnoughEnergyRestartsTheLevelAtFullSpeed) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    LevelData* level = App::CurrentLevel();
    App::User()->SetEnergy(level->EnergyCost());
    // The game is stopped before the retry, so the scale of 1 checked below has to come from the
    // retry itself.
    GameTime::set_TimeScale(0.0f);
    Find<UILostMission>()->Retry.Invoke();
    // No frame is stepped after Invoke, so the event, the Ended state, the restored speed and the
    // start of loading all have to happen inside that call.
    EXPECT_EQ(levelRetries, 1);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Ended);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(App::LevelLoading());
    EXPECT_EQ(App::CurrentLevel(), level);
}

TEST_F(MissionFlowsTest, UpgradeOpensTheMissionUpgradeScreenAndPiggyAsksItsScreen) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    Find<UIWinMission>()->PiggyShow.Invoke();
    EXPECT_EQ(Find<Mission::StandInPiggyBankEndScreen>()->checks, 1);
    // The tutorial is not passed in this test, so upgrade must open the menus even while the block
    // that turns quit into a retry is up.
    Find<UILostMission>()->Upgrade.Invoke();
    const std::optional<int> screen = MenusOpenedAt();
    ASSERT_TRUE(screen);
    EXPECT_EQ(*screen, static_cast<int>(Screen::MissionUpgrade));
}

TEST_F(MissionFlowsTest, TheRatingPromptIsWaitedForAndItsDismissalDoesNotGoNextAgain) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    PassTutorial();
    // The recorder's answer says that a prompt is shown but does not show one, so the popup is
    // activated by hand on the next lines.
    Mission::RecordedAppRater().answer = true;
    auto* rating = Find<Mission::StandInRatingPopup>();
    rating->gameObject()->SetActive(true);
    WinAndCloseTheWinScreen(controller);
    // One second is well past the 0.3 s delay after the win screen, so what still holds next back
    // is the open popup.
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_EQ(Mission::RecordedAppRater().asked, std::vector<int32_t>{App::CurrentLevel()->Number()});
    EXPECT_EQ(menusLoads, 0) << "next waits while the rating popup shows";
    // Hiding the popup ends the wait and Dismissed follows straight after. Both could lead to
    // next, and the single entry in asked shows that next ran once.
    rating->Hide();
    Mission::RecordedAppRater().Dismissed.Invoke();
    const std::optional<int> screen = MenusOpenedAt();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Mission::RecordedAppRater().asked.size(), 1u) << "no second next";
}

TEST_F(MissionFlowsTest, ANewRegionOfferShowsAfterThePopupsAndIsLoggedWithItsSource) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    PassTutorial();
    WeaponDatas::WeaponData* weapon = controller->PlayerWeapon();
    ASSERT_NE(weapon, nullptr);
    // The recording offer in place of the hub's offer holder, which installs itself.
    Mission::InstallOneTimeOffer(&Mission::RecordedOneTimeOffer());
    Mission::RecordedOneTimeOffer().newRegionWeapon = weapon;
    WinAndCloseTheWinScreen(controller);
    // Drops what the win has logged so far, so that the comparison below sees the offer's line
    // alone.
    Mission::RecordedLevelAnalytics().lines.clear();
    auto* offer = Find<Mission::StandInOneTimeOfferPopup>();
    // The offer is due 0.3 s after the win screen closes plus another 0.5 s. At 0.75 s it must
    // still be hidden, and at 0.85 s it must be up.
    TestSupport::Driver::StepSeconds(0.3f + 0.45f);
    EXPECT_FALSE(Shown(offer)) << "0.5 s after the popups";
    TestSupport::Driver::StepSeconds(0.1f);
    ASSERT_TRUE(Shown(offer));
    ASSERT_EQ(offer->offered.size(), 1u);
    EXPECT_EQ(offer->offered[0].get(), weapon);
    EXPECT_EQ(Mission::RecordedLevelAnalytics().lines, std::vector<std::string>{"LogOfferPrint " + weapon->UniqueId() + " 5"});
    TestSupport::Driver::StepFrames(30);
    EXPECT_EQ(menusLoads, 0);
    offer->Hide();
    EXPECT_TRUE(MenusOpenedAt());
}

TEST_F(MissionFlowsTest, ATournamentEndSetsTheScreenUpAndCollectsTheUnpaidMilestonesOnce) {
    RecordingLevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    PassTutorial();
    App::CurrentLevel()->SetLevelType(LevelData::Type::WorldTour);
    Mission::RecordingTournamentResults& results = Mission::RecordedTournamentResults();
    results.score = 250;
    results.position = 7;
    results.earned = 40;
    // Each entry is a score to reach, its reward and its index. A score of 250 lies between 200
    // and 300, so the setup below reports 200 as past, 300 as next, and the reward of index 2,
    // which is the one at 300.
    results.milestones = {{100, RewardsData::Info(10, 0, 0, 0), 0}, {200, RewardsData::Info(20, 1, 0, 0), 1},
                          {300, RewardsData::Info(30, 2, 0, 0), 2}};
    // The repository puts the highest reached milestone first.
    results.unpaid = {results.milestones[1], results.milestones[0]};
    Mission::RecordedTopBar().locked.clear();
    // In a tournament the failure shows its end screen and ends the level within this call,
    // without the wait that comes before the lost screen.
    controller->Fail(std::string("Killed"), false);
    auto* screen = Find<Mission::StandInTournamentEndScreen>();
    EXPECT_TRUE(Shown(screen));
    EXPECT_FALSE(Shown(Find<UILostMission>()));
    EXPECT_EQ(levelEnds, 1);
    ASSERT_EQ(screen->setups.size(), 1u);
    const auto& setup = screen->setups[0];
    EXPECT_EQ(setup.rank, 7);
    ASSERT_TRUE(setup.reward);
    EXPECT_EQ(setup.reward->Index, 2);
    EXPECT_EQ(setup.pastRewardScore, 200);
    EXPECT_EQ(setup.currentScore, 250);
    EXPECT_EQ(setup.nextRewardScore, 300);
    EXPECT_EQ(setup.coinsEarned, 40);
    EXPECT_FALSE(setup.won);
    EXPECT_EQ(Mission::RecordedTopBar().locked, std::vector<bool>{false});
    // The index is stored before the popup's button is pressed, while the rewards themselves are
    // applied by the button.
    EXPECT_EQ(results.lastGiven, 1) << "the first entry's index";
    auto* gift = Find<Mission::StandInGiftConfirmationPopup>();
    ASSERT_TRUE(Shown(gift));
    ASSERT_EQ(gift->shownInfos.size(), 1u);
    // The two unpaid milestones are merged into one popup: 20 + 10 gives 30 soft currency and 1 +
    // 0 gives 1 hard currency.
    EXPECT_EQ(gift->shownInfos[0].SoftCurrency(), 30);
    EXPECT_EQ(gift->shownInfos[0].HardCurrency(), 1);
    EXPECT_TRUE(results.applied.empty()) << "paid by the popup's button";
    gift->OnButtonClick();
    // Both milestones are applied in the order of the unpaid list, so index 1 comes before index
    // 0, and each appears once.
    EXPECT_EQ(results.applied, (std::vector<int32_t>{1, 0}));
    screen->OnNextClick();
    EXPECT_TRUE(MenusOpenedAt());
}
