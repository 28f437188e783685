// The tournament menu, its pins and its mission panel against the tournament server stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/ui/pointer_events.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/timed/time_utils.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/identity/network_user.hpp"
#include "mods/kinds/point_mods.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_owner.hpp"
#include "liveops/tournament/ui/ui_tournament_screen.hpp"
#include "tests/liveops/tournament/ui/tournament_windows_fixture.hpp"

namespace TournamentTests {
namespace {

// Adds a signed-in user and one usable weapon to the base fixture and loads the menu. Showing it
// is left to the tests, because registration, the prize check and the choice of difficulty all
// hang on a showing, and each test first sets the state that the showing should meet.
class TournamentMenuTest : public TournamentWindowsTest {
protected:
    void SetUp() override {
        TournamentWindowsTest::SetUp();
        user = NetworkUser::Current();
        ASSERT_NE(user, nullptr);
        user->SetCountryCode("de");  // no country lookup
        // The player owns one weapon and plays with it.
        User::Profile* profile = App::User();
        // Past the first mission, so that a weapon can be selected.
        if (RegionData::LevelList* normal = profile->Regions().At(0)->NormalLevels()) normal->First()->SetIsCompleted(true);
        // Weapons are tried one by one: the amount goes to 1 before the profile is asked, and back
        // to 0 on a refusal, so a rejected weapon does not stay owned. The loop stops at the first
        // one accepted and leaves the rest untouched.
        for (WeaponDatas::WeaponData* weapon : profile->AllWeapons()) {
            weapon->SetAmount(1);
            if (profile->CanSelectWeapon(weapon)) {
                profile->SetSelectedWeapon(weapon);
                break;
            }
            weapon->SetAmount(0);
        }
        // A fatal failure here leaves SetUp before the menu is loaded, and gtest then skips the
        // test body, so no test runs without a weapon.
        ASSERT_NE(profile->SelectedWeapon(), nullptr);
        LoadMenu();
    }
    // Counts by substring over everything the server has recorded, so the number grows across the
    // showings of one test.
    int RequestsOf(const std::string& pathPart) const {
        int n = 0;
        for (const auto& request : server->Requests())
            if (request.path.find(pathPart) != std::string::npos) ++n;
        return n;
    }
    // A menu that is already up has to be dismissed first, or the second call would not be a new
    // showing.
    void Reshow() {
        menu->Dismiss(true);
        ShowMenu();
    }
    // Every level of the week asks this much damage of the player's weapon.
    void RequireDamage(const std::vector<float>& damages) {
        const std::vector<LevelData*> levels = manager->Levels();
        // An ASSERT in a helper returns from the helper alone. The sizes must match because the
        // loop below indexes both lists with the same counter.
        ASSERT_EQ(levels.size(), damages.size());
        // The requirements are handed out as a const reference, so the cast writes into the object
        // the level itself refers to. The new damage therefore counts at once, without loading the
        // levels again.
        for (size_t i = 0; i < levels.size(); ++i)
            const_cast<WeaponDatas::IParams&>(levels[i]->WeaponRequirements()).SetDamage(damages[i]);
    }
    static float BestDamage() { return App::User()->BestWeaponOwned()->UpgradeParams().Damage(); }

    NetworkUser* user = nullptr;
};

TEST_F(TournamentMenuTest, WithTheSwitchOffEveryShowingShowsTheBetaDialogAndGoesBack) {
    App::ZevadEreEnabled = false;
    // The flag is set so that the silence checked at the end comes from the switch. A first
    // showing in a player's life sends no requests either and would hide the difference.
    manager->SetHasShowedTutorial(true);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        menu->Dismiss(true);
        menu->Show();
        TestSupport::Driver::StepFrames(2);
        EXPECT_TRUE(DialogShows("BetaModeTitle", "BetaModeContent"));
        // One step back per showing, so the count equals the loop number: 1 after the first, 2
        // after the second. A dialog shown just once would leave it at 1.
        EXPECT_EQ(nav->backs, showing);
    }
    EXPECT_TRUE(server->Requests().empty()) << "nothing is registered or fetched";
    // -1 means that no difficulty has been chosen yet. A showing that got as far as the choice
    // would have left an index from 0 to 3.
    EXPECT_EQ(UITournamentMenu::SelectedDifficultyLevel(), -1);
}

TEST_F(TournamentMenuTest, TheFirstShowingInAPlayersLifeOnlySetsTheTutorialFlag) {
    ASSERT_FALSE(manager->HasShowedTutorial());
    ShowMenu();
    // The extra frames give a request or dialog that starts late the chance to appear before its
    // absence is checked.
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(manager->HasShowedTutorial());
    EXPECT_TRUE(server->Requests().empty()) << "registration and the prize wait for the next showing";
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(nav->backs, 0);

    // The flag is now set, so this second showing of the same menu takes the normal path:
    // registration first, then one prize request.
    Reshow();
    EXPECT_EQ(RequestsOf("prize"), 1);
    EXPECT_TRUE(user->Registered());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(nav->backs, 0);
}

TEST_F(TournamentMenuTest, ARegistrationFailureShowsItsDialogAndGoesBackOneScreen) {
    manager->SetHasShowedTutorial(true);
    enum class Fault { Status503, Offline, NoReply };
    struct Case {
        const char* name;
        Fault fault;
        const char* title;
        const char* content;
    };
    const Case cases[] = {
        {"the server answers 503", Fault::Status503, "TournamentErrorMaintenanceTitle", "TournamentErrorMaintenanceText"},
        // The identity answers within the call that starts it; the overlay must still come down.
        {"no network at all", Fault::Offline, "TournamentErrorConnectionTitle", "TournamentErrorConnectionText"},
        {"no reply", Fault::NoReply, "TournamentErrorConnectionTitle", "TournamentErrorConnectionText"},
    };
    int backs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both faults that can be undone are reset on every pass, this one and the reachability
        // below. Otherwise the 503 would still be in force in the offline case, and the missing
        // network in the last one.
        server->ClearForcedStatus(Op::Profile);
        Engine::Application::set_internetReachability(c.fault == Fault::Offline ? Engine::NetworkReachability::NotReachable
                                                                                : Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        if (c.fault == Fault::Status503) server->ForceStatus(Op::Profile, 503);
        // The server is not started again, so this case has to stay last in the table.
        if (c.fault == Fault::NoReply) server->Stop();
        Reshow();
        EXPECT_TRUE(DialogShows(c.title, c.content));
        // The navigation count is never reset, so the expected value grows with the cases: 1, 2,
        // 3.
        EXPECT_EQ(nav->backs, ++backs) << "one step back";
        EXPECT_FALSE(nav->loading) << "the overlay is hidden first";
        EXPECT_FALSE(user->Registered());
        // The last two cases expect the same title and text. If the dialog stayed open, the third
        // case would pass on the second one's message.
        dialog->Dismiss(true);
    }
    EXPECT_EQ(RequestsOf("prize"), 0) << "no prize check after a failed registration";
}

TEST_F(TournamentMenuTest, ALockedPinIgnoresClicksAndShowsThePointsStillMissing) {
    manager->SetHasShowedTutorial(true);
    manager->Player().SetAcceptedScore(250);
    ShowMenu();
    UITournamentPin* selected = UITournamentPin::Current();
    ASSERT_NE(selected, nullptr);
    struct Case {
        int pin;
        const char* missing;
    };
    // The missing points are the pin's threshold minus the score of 250. The thresholds are thus
    // 300, 900 and 2000: 300 - 250 = 50, 900 - 250 = 650, 2000 - 250 = 1750.
    for (const Case& c : {Case{1, "50"}, Case{2, "650"}, Case{3, "1750"}}) {
        SCOPED_TRACE(c.pin);
        UITournamentPin* pin = PinAt(c.pin);
        ASSERT_TRUE(pin->Locked());
        Engine::UI::PointerEventData click;
        pin->OnPointerClick(click);
        EXPECT_FALSE(pin->Selected());
        EXPECT_EQ(UITournamentPin::Current(), selected);
        EXPECT_TRUE(Find("pin" + std::to_string(c.pin) + "Locked")->activeSelf());
        EXPECT_FALSE(Find("pin" + std::to_string(c.pin) + "Normal")->activeSelf());
        EXPECT_EQ(TextOf("pin" + std::to_string(c.pin) + "Unlock"),
                  Engine::Localization::Format("TournamentUnlockPoints", {std::string(c.missing)}));
    }
    // Once unlocked a click selects it, and the other pins are unselected.
    manager->Player().SetAcceptedScore(300);
    // 300 is exactly the first threshold, so reaching it is enough. The menu is not shown again in
    // between, so the lock has to follow the current score.
    Engine::UI::PointerEventData click;
    PinAt(1)->OnPointerClick(click);
    EXPECT_TRUE(PinAt(1)->Selected());
    EXPECT_FALSE(PinAt(0)->Selected());
    EXPECT_EQ(UITournamentMenu::SelectedDifficultyLevel(), 1);
    EXPECT_EQ(manager->DifficultyLevel(), 1);
    EXPECT_EQ(App::SelectedLevel(), manager->Levels()[1]);
}

TEST_F(TournamentMenuTest, TheFirstDifficultyIsTheLastUnlockedLevelTheBestWeaponMeets) {
    manager->SetHasShowedTutorial(true);
    const float best = BestDamage();
    struct Case {
        const char* name;
        std::vector<float> damages;
        int32_t score;
        int32_t expected;
    };
    // The levels unlock at 0, 300, 900 and 2000 points. In the last case 900 points unlock levels
    // 0 to 2; level 1 asks exactly the best damage and counts as met, level 2 asks one more and
    // fails, and level 3 is met but locked, which leaves 1. When nothing is met the choice falls
    // back to 0.
    const Case cases[] = {
        {"no level's requirement is met", {best + 1, best + 2, best + 3, best + 4}, 5000, 0},
        {"all met and unlocked", {0, 0, 0, 0}, 5000, 3},
        {"met but locked beyond the second", {0, 0, 0, 0}, 300, 1},
        {"the last met one wins, not the highest unlocked", {0, best, best + 1, 0}, 900, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequireDamage(c.damages);
        manager->Player().SetAcceptedScore(c.score);
        // The choice is static and outlives a showing. Without this reset the second case would
        // keep the first one's result instead of choosing again.
        UITournamentMenu::SelectedDifficultyLevel() = -1;
        Reshow();
        EXPECT_EQ(UITournamentMenu::SelectedDifficultyLevel(), c.expected);
        EXPECT_TRUE(PinAt(c.expected)->Selected());
    }
    // A later showing keeps the choice.
    UITournamentMenu::SelectedDifficultyLevel() = 2;
    // The last case's setup still holds, and a fresh choice there would give 1. Level 2 is
    // unlocked at 900 points but not met by the weapon, so a selected pin 2 shows that nothing was
    // chosen anew.
    Reshow();
    EXPECT_TRUE(PinAt(2)->Selected());
}

TEST_F(TournamentMenuTest, TheRankLabelsShowGroupedPointsAndADashWithoutAPosition) {
    manager->SetHasShowedTutorial(true);
    struct Case {
        int32_t score, rank;
        const char* points;
        const char* position;
    };
    // A rank of 0 and a negative one both stand for no position and give the dash, while a score
    // of 0 is still written as a number.
    for (const Case& c : {Case{12345, 0, "12,345", "-"}, Case{0, -1, "0", "-"}, Case{999, 7, "999", "7"}}) {
        SCOPED_TRACE(c.points);
        manager->Player().SetAcceptedScore(c.score);
        manager->Player().Rank = c.rank;
        menu->RefreshRankLabels();
        EXPECT_EQ(TextOf("skullCoins"), c.points);
        EXPECT_EQ(TextOf("rank"), c.position);
    }
}

TEST_F(TournamentMenuTest, TheTimeLeftIsRefreshedEverySecond) {
    manager->SetHasShowedTutorial(true);
    ShowMenu();
    const std::string first = TextOf("timeLeft");
    EXPECT_EQ(first, Engine::Localization::Format("TournamentTimeLeft", {TimeUtils::FormatTimeSpanShorter(manager->TournamentTimeLeft())}));
    SetNow(HVFramework::Core::AppDateTime::UtcNow() + TimeSpan::FromHours(2));
    // Slightly more than one second, so that one refresh is sure to fall within the steps.
    TestSupport::Driver::StepSeconds(1.1f);
    EXPECT_NE(TextOf("timeLeft"), first);
    EXPECT_EQ(TextOf("timeLeft"), Engine::Localization::Format("TournamentTimeLeft", {TimeUtils::FormatTimeSpanShorter(manager->TournamentTimeLeft())}));
}

TEST_F(TournamentMenuTest, TheRankingAndMilestoneButtonsOpenTheRankScreenTheMilestoneOneOnItsMilestoneTab) {
    // Both buttons must open this same object. What tells them apart is the default screen, which
    // the milestone button changes beforehand.
    Engine::Component* rankScreen = menu->_tournamentRankScreen.get();
    ASSERT_NE(rankScreen, nullptr);
    ASSERT_EQ(RankWindowDefaultScreen(), UITournamentScreen::Ranking);
    menu->OnRankButtonClicked();
    ASSERT_EQ(nav->shown.size(), 1u);
    EXPECT_EQ(nav->shown.back().get(), rankScreen);
    EXPECT_EQ(RankWindowDefaultScreen(), UITournamentScreen::Ranking);
    menu->OnMileStoneButtonClicked();
    ASSERT_EQ(nav->shown.size(), 2u);
    EXPECT_EQ(nav->shown.back().get(), rankScreen);
    EXPECT_EQ(RankWindowDefaultScreen(), UITournamentScreen::MileStone) << "the rank window's next showing opens the milestones";
    // The default screen is shared state that the rank window reads at its next showing. It is put
    // back because this test itself asserts Ranking at its start.
    RankWindowDefaultScreen() = UITournamentScreen::Ranking;
}

// Brings the mission panel to the point where a start would succeed but for the energy: cooldown
// over, no upgrade recommended, a tournament level selected. Each test then breaks one condition
// and watches which step stops the start.
class TournamentMissionPanelTest : public TournamentMenuTest {
protected:
    void SetUp() override {
        TournamentMenuTest::SetUp();
        manager->SetHasShowedTutorial(true);
        // Past the week's cooldown, with every level met by the weapon and nothing to recommend.
        SetNow(manager->TournamentStartDate() + TimeSpan::FromSeconds(manager->TournamentCooldownTime() + 60));
        // Has to come before the showing, since the showing picks the level by comparing these
        // damages with the weapon.
        RequireDamage({0, 0, 0, 0});
        ShowMenu();
        level = menu->SelectedLevel();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->IsTournament());
        // The energy test sets one less than the cost, which is a valid amount only if the cost is
        // above zero.
        ASSERT_GT(level->EnergyCost(), 0);
    }
    void TearDown() override {
        // The cap bonus test registers the address of a local owner that no longer exists when
        // TearDown runs. Clearing it first keeps the base teardown and later tests from reaching
        // it.
        Player::Mod::SetModOwner(nullptr);
        TournamentMenuTest::TearDown();
    }
    LevelData* level = nullptr;
};

TEST_F(TournamentMissionPanelTest, AStartDuringTheCooldownGoesBackWithoutStarting) {
    SetNow(manager->TournamentStartDate() + TimeSpan::FromSeconds(10));
    ASSERT_TRUE(manager->IsInCooldown());
    mission->StartTournamentMission();
    EXPECT_EQ(nav->backs, 1);
    EXPECT_EQ(panel->starts, 0);
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "no message";
}

TEST_F(TournamentMissionPanelTest, TooLittleEnergyOpensTheBuyPanelWithTheNotEnoughTitleAndStartsAfterARefill) {
    ASSERT_FALSE(App::User()->IsUpgradeRecommended());
    // One short of the cost, the closest amount that must still be refused.
    manager->SetEnergy(level->EnergyCost() - 1);
    mission->StartTournamentMission();
    EXPECT_TRUE(buyEnergy->gameObject()->activeSelf());
    EXPECT_EQ(buyEnergy->Title(), Engine::Localization::Get("TournamentNotEnoughEnergy"));
    EXPECT_EQ(panel->starts, 0);

    manager->SetEnergy(level->EnergyCost());
    // Closing the panel is the moment the energy is looked at again. The refill alone, made while
    // the panel is open, starts nothing.
    buyEnergy->Dismiss(true);
    EXPECT_EQ(panel->starts, 1) << "the refill lets the mission start";

    // Closed without enough energy, nothing starts.
    manager->SetEnergy(0);
    mission->StartTournamentMission();
    buyEnergy->Dismiss(true);
    EXPECT_EQ(panel->starts, 1);
}

TEST_F(TournamentMissionPanelTest, ARecommendedUpgradeShowsItsPopupWhoseStartChoiceStarts) {
    // Ten times the best damage plus 100 is above what the weapon deals even if its damage is 0.
    RequireDamage({BestDamage() * 10 + 100, BestDamage() * 10 + 100, BestDamage() * 10 + 100, BestDamage() * 10 + 100});
    ASSERT_TRUE(App::User()->IsUpgradeRecommended());
    // Full energy, so that the popup is the one thing holding the start back.
    manager->SetEnergy(manager->MaxEnergy());
    mission->StartTournamentMission();
    EXPECT_EQ(panel->upgradePopups, 1);
    EXPECT_EQ(panel->starts, 0);
    panel->startCall.Invoke();
    EXPECT_EQ(panel->starts, 1);
    panel->startCall.Invoke();
    EXPECT_EQ(panel->starts, 1) << "the start choice is heard once";
}

TEST_F(TournamentMissionPanelTest, TheCapBonusShowsTheTargetTimesTheModsMultiplierWithTwoDigits) {
    Player::Mod::RecordingModOwner owner;
    Player::Mod::MoreSkullCoinsMod coins;
    auto item = std::make_shared<Player::Mod::ModItem>(coins, 1, 1);
    item->SetCurrentLevel(1);
    // The owned list shares ownership of the item, while the equipped list takes a bare pointer to
    // it, so the item has to stay alive as long as it is equipped.
    owner.owned.push_back(item);
    Engine::GameObject* group = Find("capBonusGroup");
    ASSERT_NE(group, nullptr);

    mission->SetMissionScoreValue("Target 70", 70);
    EXPECT_FALSE(group->activeSelf()) << "without the mod equipped";
    Player::Mod::SetModOwner(&owner);
    mission->SetMissionScoreValue("Target 70", 70);
    EXPECT_FALSE(group->activeSelf()) << "owned but not equipped";

    owner.equipped.push_back(item.get());
    struct Case {
        int32_t target;
        const char* shown;
    };
    // The bonus is a tenth of the target, rounded and padded to two digits. Halves go to the even
    // neighbour: 65 gives 6.5 and shows 06, 75 gives 7.5 and shows 08. A target of 0 still shows
    // the group.
    for (const Case& c : {Case{70, "+ 07"}, Case{65, "+ 06"}, Case{75, "+ 08"}, Case{250, "+ 25"}, Case{0, "+ 00"}}) {
        SCOPED_TRACE(c.target);
        mission->SetMissionScoreValue("Target", c.target);
        EXPECT_TRUE(group->activeSelf());
        EXPECT_EQ(TextOf("capBonus"), c.shown);
        EXPECT_EQ(TextOf("score"), "Target");
    }
}

}  // namespace
}  // namespace TournamentTests
