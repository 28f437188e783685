// The week cycle, its roll, the cooldown, the unlock rule and the manager's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "mods/ui/tournament_time_left.hpp"
#include "tests/framework/system_printers.hpp"
#include "tests/liveops/tournament/tournament_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace TournamentTests {
namespace {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;

// Moves the game clock, feeds configurations and saved records to a tournament manager, and checks
// what it derives from them: week number, dates, cooldown, unlock state and the record it writes
// back. The usual path is SetNow, then CheckTournamentStatus, which compares the stored week id
// with the one computed from the clock and rolls the week when they differ, then reads of the
// manager. UseConfig and Load come before the check whose result they shape, and expected log
// lines are announced before the call that writes them. Several tests sit in week 330, from 30
// December 2024 to 6 January 2025.
TEST_F(TournamentTest, TheWeekAndItsDatesFollowTheClockFromTheBuiltInStart) {
    EXPECT_EQ(manager->FirstTournamentStartDate(), Utc(2018, 9, 3)) << "the one-digit day of the built-in start";
    struct Case {
        DateTime now;
        int32_t id;
        DateTime start, end;
    };
    // The id is the number of weeks since 3 September 2018, cut toward zero. 1 January 2025 is
    // 2312 days on, and 2312 / 7 gives 330. The cut keeps 28 August 2018, six days early, in week
    // 0, whose dates then lie wholly ahead of the clock; 26 August at 23:59:59 is seven days and
    // one second early and gives -1. The rows also take the clock backwards, so the id must follow
    // it down as well as up.
    const Case cases[] = {
        {Utc(2018, 9, 10), 1, Utc(2018, 9, 10), Utc(2018, 9, 17)},
        {Utc(2018, 9, 9, 23, 59, 59), 0, Utc(2018, 9, 3), Utc(2018, 9, 10)},
        {Utc(2025, 1, 1), 330, Utc(2024, 12, 30), Utc(2025, 1, 6)},
        {Utc(2018, 8, 28), 0, Utc(2018, 9, 3), Utc(2018, 9, 10)},
        {Utc(2018, 8, 26, 23, 59, 59), -1, Utc(2018, 8, 27), Utc(2018, 9, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        SetNow(c.now);
        manager->CheckTournamentStatus();
        EXPECT_EQ(manager->IdForTime(c.now), c.id);
        EXPECT_EQ(manager->TournamentId(), c.id);
        EXPECT_EQ(manager->TournamentStartDate(), c.start);
        EXPECT_EQ(manager->TournamentEndDate(), c.end);
    }
}

TEST_F(TournamentTest, WeekNumbersBeyondThirtyTwoBitsAreClampedNotWrapped) {
    const DateTime first = Utc(2018, 9, 3);
    struct Case {
        int32_t duration;
        DateTime t;
        int32_t id;
    };
    // With one-second weeks the span from 2018 to the end of year 9999 is about 2.5e11, so the id
    // stops at the largest int, and year 1 stops it at the lowest, written as a subtraction
    // because 2147483648 is too large for an int. A duration of -3 counts as one ordinary week:
    // seven days after the start is week 1, where dividing by -3 would give -201600.
    const Case cases[] = {
        {1, DateTime::MaxValue(), 2147483647},
        {1, DateTime::MinValue(), -2147483647 - 1},
        {604800, DateTime::MaxValue(), 416445},
        {-3, Utc(2018, 9, 10), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(TournamentManager::IdForTime(first, c.duration, c.t), c.id);
    }
    // Even the largest id must lead back to a date without the product of id and duration
    // wrapping; 2147483647 seconds is about 68 years after the start.
    EXPECT_EQ(TournamentManager::WeekStart(first, 1, 2147483647), first.AddSeconds(2147483647.0));
}

// Week 0 was stored and the clock stood in week 330 when the manager started, so the roll is
// already over when the body begins. The event names the week that ended, not the new one.
TEST_F(TournamentTest, AFreshGameInALaterWeekRollsOnceAtStartReportingWeekZero) {
    ASSERT_EQ(Count("TournamentFinished"), 1);
    const auto& event = analytics->Events().back();
    EXPECT_EQ(event.parameters.at("TournamentId"), "0");
    EXPECT_EQ(event.parameters.at("PlayCount"), 0);
    EXPECT_EQ(manager->TournamentId(), 330);
    TestSupport::Driver::StepFrames(3);
    manager->CheckTournamentStatus();
    EXPECT_EQ(Count("TournamentFinished"), 1) << "the same week again does nothing";

    // A stored id equal to the computed one: no roll, but the dates follow the clock.
    manager->Load(Record({{"LastTournamentIdInt", 1}}), document);
    // 12 September 2018 lies in week 1, the id just loaded, so the check sees no change of week.
    // It must still replace the dates of week 330, since the loaded record carries an id and no
    // dates.
    SetNow(Utc(2018, 9, 12));
    int changes = 0;
    auto changed = manager->OnTournamentChanged.Subscribe([&] { ++changes; });
    manager->CheckTournamentStatus();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Count("TournamentFinished"), 1);
    EXPECT_EQ(manager->TournamentStartDate(), Utc(2018, 9, 10));
    EXPECT_EQ(manager->TournamentEndDate(), Utc(2018, 9, 17));
}

// The record says week 329 while the clock stands in week 330, so one check has to roll. The
// values set up here differ from 0 and -1, which makes a field that was not reset, or one that was
// reset by mistake, visible afterwards.
TEST_F(TournamentTest, ARollEndsTheOldWeekDeletesUnusedBundlesAndClearsTheWeeksState) {
    manager->Load(Record({{"LastTournamentIdInt", 329}, {"PlayCount", 4}, {"TotalPlayCount", 9}, {"LastGivenPrizeIndex", 2},
                          {"HasShowedTutorial", true}}),
                  document);
    auto pending = std::make_unique<TournamentRewardResource>();
    pending->Id = "prize-1";
    pending->Position = 12;
    // Ownership of the reward passes to the manager, so pending is empty from here on. Its
    // position, 12, is what LastPosition must still report after the roll.
    manager->SetPendingReward(std::move(pending));
    manager->Player().SetAcceptedScore(700);
    manager->Player().SetUnsyncedEarnedPoints(50);
    manager->Player().SetScoreIndex(6);
    manager->Player().Rank = 40;
    // Drops the event of the roll at start, so that the single event counted later belongs to the
    // roll under test.
    analytics->Clear();
    std::vector<std::string> order;
    auto changed = manager->OnTournamentChanged.Subscribe([&] {
        // The text freezes the number of events at the moment of the notice: 1 means the finished
        // event went out before the listeners were told, 0 would mean the opposite order.
        order.push_back("changed after " + std::to_string(Count("TournamentFinished")) + " event(s)");
    });

    manager->CheckTournamentStatus();
    ASSERT_EQ(Count("TournamentFinished"), 1);
    EXPECT_EQ(analytics->Events().back().parameters,
              (HVFramework::Services::Analystics::AnalysticParameters{{"TournamentId", "329"}, {"PlayCount", 4}}));
    EXPECT_EQ(order, (std::vector<std::string>{"changed after 1 event(s)"}));
    EXPECT_EQ(manager->TournamentId(), 330);
    EXPECT_EQ(manager->PlayerScore(), 0);
    EXPECT_EQ(manager->Player().UnsyncedEarnedPoints(), 0);
    EXPECT_EQ(manager->Player().ScoreIndex(), 0);
    EXPECT_EQ(manager->PlayCount(), 0);
    EXPECT_EQ(manager->LastGivenPrizeIndex(), -1);
    // What outlives the week.
    EXPECT_EQ(manager->TotalPlayCount(), 9);
    EXPECT_TRUE(manager->HasShowedTutorial());
    EXPECT_EQ(manager->LastPosition(), 12);
    EXPECT_EQ(manager->Player().Rank, 40);

    manager->CheckTournamentStatus();
    EXPECT_EQ(Count("TournamentFinished"), 1);
    EXPECT_EQ(order.size(), 1u) << "the same id again does nothing";
}

// The error is announced first because applying the configuration is what logs it. With 604800 in
// place of 0, the week number and end date are the same as with the default length.
TEST_F(TournamentTest, ARefusedDurationFallsBackToOneWeekWithAnErrorLine) {
    TestSupport::ExpectError("TournamentDuration 0 is not a positive number of seconds; using 604800");
    UseConfig({{"TournamentDuration", 0}});
    EXPECT_EQ(TournamentManager::Config().TournamentDuration, 604800);
    manager->CheckTournamentStatus();
    EXPECT_EQ(manager->TournamentId(), 330);
    EXPECT_EQ(manager->TournamentEndDate(), Utc(2025, 1, 6));
    // Checked is called directly here, without the manager: a negative length gets the same
    // replacement as zero, and the error line quotes the refused value.
    TournamentConfig negative;
    negative.TournamentDuration = -5;
    TestSupport::ExpectError("TournamentDuration -5 is not a positive number of seconds; using 604800");
    EXPECT_EQ(TournamentConfig::Checked(negative).TournamentDuration, 604800);
}

// The fallback lies 100000 hours, about 595 weeks, after startTime. The clock therefore stands far
// before the first week, and the id comes out below zero.
TEST_F(TournamentTest, AnUnreadableStartDateGivesTheParsersFallbackAndNegativeWeeks) {
    TestSupport::ExpectWarning("the date \"soon\" cannot be read");
    UseConfig({{"TournamentStartDate", "soon"}});
    EXPECT_EQ(manager->FirstTournamentStartDate(), startTime + TimeSpan::FromHours(100000));
    manager->CheckTournamentStatus();
    EXPECT_LT(manager->TournamentId(), 0);
}

TEST_F(TournamentTest, TheCooldownCoversTheFirstTenMinutesOfEveryWeek) {
    struct Case {
        int seconds;
        bool cooling;
    };
    // The cooldown is half open: second 599 still belongs to it, second 600 does not. The offsets
    // count from the start of week 330.
    for (const Case& c : {Case{0, true}, Case{599, true}, Case{600, false}, Case{3600, false}}) {
        SCOPED_TRACE(c.seconds);
        SetNow(Utc(2024, 12, 30) + TimeSpan::FromSeconds(c.seconds));
        manager->CheckTournamentStatus();
        EXPECT_EQ(manager->IsInCooldown(), c.cooling);
    }
}

TEST_F(TournamentTest, TheTimeLeftAtTheEndIsZeroOrLessAndTheWeekHasRolled) {
    struct Case {
        DateTime now;
        TimeSpan left;
        int32_t id;
    };
    const Case cases[] = {
        {Utc(2025, 1, 5, 23), TimeSpan::FromHours(1), 330},
        {Utc(2025, 1, 6), TimeSpan::Zero(), 331},
        {Utc(2025, 1, 6, 0, 0, 30), TimeSpan::FromSeconds(-30), 331},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        // The previous row left the manager in week 331, so each row loads 330 again. The check on
        // 1 January then finds the same id and sets the end to 6 January without a roll.
        manager->Load(Record({{"LastTournamentIdInt", 330}}), document);
        SetNow(Utc(2025, 1, 1));
        manager->CheckTournamentStatus();
        SetNow(c.now);
        // No check is called between the second SetNow and this read. The time left is still
        // measured to the end of week 330, giving -30 s at 00:00:30, and the id read after it is
        // already 331. Measured after the roll it would be almost seven days.
        EXPECT_EQ(manager->TournamentTimeLeft(), c.left);
        EXPECT_EQ(manager->TournamentId(), c.id);
    }
}

TEST_F(TournamentTest, TheModStoresCountdownIsTheManagersTimeToTheWeeksEnd) {
    // Three-day weeks end on other days than the built-in countdown's Monday.
    UseConfig({{"TournamentDuration", 3 * 86400}});
    // 1 January 2025 is day 2312 since the first start, and 2312 / 3 gives week 770, which began
    // on day 2310 and ends on 2 January. The time left is 12 hours, while the following Monday is
    // four and a half days away, so the three-day limit tells the two countdowns apart.
    SetNow(Utc(2025, 1, 1, 12));
    manager->CheckTournamentStatus();
    Player::Mod::UI::ITournamentTimeLeft& source = Player::Mod::UI::TournamentTimeLeftSource();
    // The cast turns the manager's pointer into one to the interface, so both sides of the
    // comparison have the same type and point to the same base part of the object.
    EXPECT_EQ(&source, static_cast<Player::Mod::UI::ITournamentTimeLeft*>(manager));
    EXPECT_EQ(source.TournamentTimeLeft(), manager->TournamentEndDate() - Utc(2025, 1, 1, 12));
    EXPECT_LT(source.TournamentTimeLeft(), TimeSpan::FromDays(3));
}

// Winning region 0's special level also unlocks region 1 in the shipped campaign, so the cases that
// must tell the two rules apart ask for region 2.
TEST_F(TournamentTest, ANewPlayerHasNeitherUnlockAndTheSpecialLevelAloneUnlocks) {
    UseConfig({{"UnlockRegion", 2}});
    ::User::RegionList& regions = App::User()->Regions();
    EXPECT_FALSE(manager->CanShow());
    regions.At(0)->SpecialLevels()->At(0)->Win();
    ASSERT_TRUE(regions.At(0)->SpecialLevels()->IsLevelComplete(0));
    // Makes sure the region rule is not met yet, so that the tournament can show by the special
    // level alone.
    ASSERT_LT(regions.Top()->Number(), 2);
    EXPECT_TRUE(manager->CanShow()) << "special level 0 of region 0 complete";
}

// A value of -1 for UnlockSpecOps switches the special level rule off. The same win that unlocks
// tournaments in the test above must then change nothing until region 2 is unlocked.
TEST_F(TournamentTest, WithTheSpecialLevelRuleOffOnlyTheRegionUnlocks) {
    UseConfig({{"UnlockSpecOps", -1}, {"UnlockRegion", 2}});
    ::User::RegionList& regions = App::User()->Regions();
    regions.At(0)->SpecialLevels()->At(0)->Win();
    EXPECT_FALSE(manager->CanShow()) << "the region rule alone";
    regions.At(2)->Unlock();
    EXPECT_TRUE(manager->CanShow());
}

// Regions are counted from 0, so At(1) is the second one. No configuration is set here, which
// leaves the built-in unlock values in force.
TEST_F(TournamentTest, WithTheDefaultsTheSecondRegionUnlocks) {
    EXPECT_FALSE(manager->CanShow());
    App::User()->Regions().At(1)->Unlock();
    EXPECT_TRUE(manager->CanShow());
}

// Both the special level and the region are in place, so a false answer can come from the Enabled
// switch alone.
TEST_F(TournamentTest, DisabledTournamentsNeverShowWhateverTheProgress) {
    UseConfig({{"Enabled", false}});
    ::User::RegionList& regions = App::User()->Regions();
    regions.At(0)->SpecialLevels()->At(0)->Win();
    regions.At(1)->Unlock();
    EXPECT_FALSE(manager->CanShow());
    EXPECT_FALSE(manager->IsEnabled());
}

TEST_F(TournamentTest, RewardWeaponsAreForcedAvailableExactlyWhileTournamentsAreEnabled) {
    // The shipped reward rows beside the manager name the weapons to force.
    auto* repository = manager->gameObject()->GetComponent<TournamentRewardRepository>();
    ASSERT_NE(repository, nullptr);
    std::vector<std::string> ids = repository->RewardWeaponIds();
    ASSERT_FALSE(ids.empty());
    // The cast gives null if the id belongs to an inventory item that is not a weapon, and the
    // assertion below stops the test before the pointer is used.
    auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(App::User()->Inventory().FindUniqueId(ids.front()));
    ASSERT_NE(weapon, nullptr);
    App::User()->Regions().At(0)->NormalLevels()->At(0)->Win();
    EXPECT_TRUE(weapon->ForceAvailable()) << "a completed region level runs the step";
    UseConfig({{"Enabled", false}});
    EXPECT_FALSE(weapon->ForceAvailable()) << "a configuration change runs the step again";
}

TEST_F(TournamentTest, TheRecordHoldsItsExactTagsAndOptionalOnesOnlyWhenSet) {
    manager->Load(Record({{"LastTournamentIdInt", 330}, {"PlayCount", 3}, {"TotalPlayCount", 8}, {"LastGivenPrizeIndex", 1},
                          {"HasShowedTutorial", true}}),
                  document);
    // Lists the tags in the order in which the object yields them, so the comparisons check order
    // as well as presence. The value must be a SaveObject: any other kind makes the cast null, and
    // the loop dereferences it.
    auto keys = [](const HVFramework::Core::SaveValuePtr& value) {
        std::vector<std::string> out;
        for (const auto& entry : *std::dynamic_pointer_cast<SaveObject>(value)) out.push_back(std::string(entry.first));
        return out;
    };
    auto saved = manager->Save(document);
    EXPECT_EQ(keys(saved), (std::vector<std::string>{"Player", "LastGivenPrizeIndex", "HasShowedTutorial", "LastTournamentIdInt",
                                                     "PlayCount", "TotalPlayCount"}));
    auto record = std::dynamic_pointer_cast<SaveObject>(saved);
    EXPECT_EQ(SaveValue::AsInt(record->Get("LastTournamentIdInt")), 330);
    EXPECT_EQ(SaveValue::AsInt(record->Get("PlayCount")), 3);
    EXPECT_EQ(SaveValue::AsInt(record->Get("TotalPlayCount")), 8);
    EXPECT_EQ(SaveValue::AsInt(record->Get("LastGivenPrizeIndex")), 1);

    auto pending = std::make_unique<TournamentRewardResource>();
    pending->Id = "prize-7";
    pending->Index = 2;
    pending->Position = 15;
    pending->TournamentId = "329";
    manager->SetPendingReward(std::move(pending));
    manager->HasNameToBeChanged = true;
    saved = manager->Save(document);
    EXPECT_EQ(keys(saved), (std::vector<std::string>{"Player", "PendingReward", "LastGivenPrizeIndex", "HasShowedTutorial",
                                                     "LastTournamentIdInt", "PlayCount", "TotalPlayCount", "HasNameToBeChanged"}));
    EXPECT_EQ(keys(std::dynamic_pointer_cast<SaveObject>(saved)->Get("PendingReward")),
              (std::vector<std::string>{"Id", "Index", "Position", "TournamentId"}));

    // Takes back what was just saved, so that the reward and both flags checked below can come
    // from Load alone.
    manager->SetPendingReward(nullptr);
    manager->HasNameToBeChanged = false;
    manager->SetHasShowedTutorial(false);
    manager->Load(saved, document);
    ASSERT_NE(manager->PendingReward(), nullptr);
    EXPECT_EQ(manager->PendingReward()->Id, "prize-7");
    EXPECT_EQ(manager->PendingReward()->Index, 2);
    EXPECT_EQ(manager->PendingReward()->TournamentId, "329");
    EXPECT_EQ(manager->LastPosition(), 15);
    EXPECT_TRUE(manager->HasNameToBeChanged);
    EXPECT_TRUE(manager->HasShowedTutorial());
}

// Load adds one to the stored index, 5 becoming 6, and Save writes the 6 as it stands. A save and
// a further load would therefore give 7. The player's score is the sum of accepted and unsynced
// points, 900 + 40 = 940.
TEST_F(TournamentTest, ThePlayerRecordLoadsItsIndexOneAheadAndKeepsItsPoints) {
    auto player = std::make_shared<SaveObject>();
    player->Set("Score", 900);
    player->Set("UnsyncedEarnedPoints", 40);
    player->Set("ScoreIndex", 5);
    player->Set("Dirty", true);
    auto record = std::make_shared<SaveObject>();
    record->Set("Player", HVFramework::Core::SaveValuePtr(player));
    manager->Load(record, document);
    EXPECT_EQ(manager->Player().ScoreIndex(), 6);
    EXPECT_EQ(manager->PlayerScore(), 940);
    EXPECT_TRUE(manager->Player().Dirty);
    auto saved = std::dynamic_pointer_cast<SaveObject>(manager->Player().Save(document));
    std::vector<std::string> keys;
    for (const auto& entry : *saved) keys.push_back(std::string(entry.first));
    // Id and Name are written although the loaded record had neither.
    EXPECT_EQ(keys, (std::vector<std::string>{"Id", "Name", "Score", "Dirty", "UnsyncedEarnedPoints", "ScoreIndex"}));
    EXPECT_EQ(SaveValue::AsLong(saved->Get("ScoreIndex")), 6);
}

TEST_F(TournamentTest, RecordsOfOtherShapesLeaveTheManagerAsItWas) {
    manager->Load(Record({{"LastTournamentIdInt", 330}, {"PlayCount", 2}}), document);
    // What the stand-in of earlier builds wrote, a value of another kind, and tags left out.
    manager->Load(Record({{"Energy", 3}}), document);
    // A plain number and a null must be ignored just like an object without known tags: a missing
    // value keeps the current one and does not reset it to a default.
    manager->Load(SaveValue::From(7), document);
    manager->Load(nullptr, document);
    EXPECT_EQ(manager->TournamentId(), 330);
    EXPECT_EQ(manager->PlayCount(), 2);
}

}  // namespace
}  // namespace TournamentTests
