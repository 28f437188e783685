// The daily-objective manager's day: when it rolls, what a roll picks and draws, claims and the day
// bonus, and rerolls for a rewarded video; on the shipped hub with a fake local clock, scripted videos,
// recording analytics and test kinds in the authored pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/random.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/liveops/objectives/daily_objective_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace DailyObjectiveTests {
namespace {

using DailyObjective::DailyObjectiveBonus;
using DailyObjective::DailyObjectiveConfig;
using HVFramework::Utilities::JsonValue;

// ---- when a day rolls ----

TEST_F(DailyObjectiveTest, TheFirstMenusLoadAtTheStartLevelRollsAtOnceAndTheDayLastsToTheNextLocalMidnight) {
    // Runs whole days of the daily-objective manager through its public calls and the menus-load
    // notice. A test authors the pools and the settings, rolls a day by a menus load or directly
    // with ScheduleOps, then moves the local clock, completes items or scripts a video. The pools,
    // clock, ads, analytics and the count of update notices belong to the shared fixture, so the
    // claim and reroll fixtures set that count back to 0 after their own roll. Several tests also
    // read the saved record, to see what the manager wrote by itself and what it left out.
    AuthorPools(3, 5);
    // Level 4 is one below the built-in start level 5, so the menus load that follows must neither
    // roll nor raise an update.
    ReachLevel(4);
    App::MenusLoaded().Invoke();
    EXPECT_FALSE(manager->Enabled()) << "the built-in start level 5 is above the first region's last level";
    EXPECT_FALSE(manager->HasSelection()) << "below the start level nothing rolls";
    EXPECT_EQ(updated, 0);
    // Without a rolled day there is no due date, and MinValue marks that case; zero or a negative
    // time belongs to a day that is due.
    EXPECT_EQ(manager->ResetTimeLeft(), TimeSpan::MinValue());
    // No roll means no save by the manager, so the test saves by hand to have a record to look at.
    ASSERT_TRUE(App::SaveGame());
    auto before = SavedRecord();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(Keys(*before), (std::vector<std::string>{"BonusClaimed"})) << "the record stays as it was created";

    // The setting moves from 5 to 4 while the player's level stays the same, so the roll below
    // comes from the setting alone.
    UseSection(JsonValue{{"LevelStart", 4}});
    App::MenusLoaded().Invoke();
    EXPECT_TRUE(manager->Enabled());
    // The pools hold 3 + 5 = 8 objectives, fewer than the 10 a day takes from larger pools, so the
    // roll uses them all up.
    EXPECT_EQ(manager->TotalObjectiveCount(), 8);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(manager->NextOpsDate(), Local(2025, 3, 11));
    EXPECT_EQ(manager->ResetTimeLeft(), TimeSpan::FromHours(17)) << "07:00 local to the next local midnight";
    auto saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    auto items = std::dynamic_pointer_cast<HVFramework::Core::SaveArray>(saved->Get("SelectedObjectives"));
    ASSERT_NE(items, nullptr) << "the roll saved the game";
    EXPECT_EQ(items->Count(), 8);
}

TEST_F(DailyObjectiveTest, AFixedPoolOfThreeAndARandomPoolOfTwentyGiveTheFixedFirstThenSevenDistinctRandomOnes) {
    AuthorPools(3, 20);
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        // Fixed seeds make each draw repeatable, and three of them vary the picks.
        Engine::Random::InitState(seed);
        // Rolls straight away, without a menus load. Each roll must start from the authored lists
        // again, or the second seed would find the fixed pool already used up.
        manager->ScheduleOps();
        const std::vector<std::string> ids = Ids(manager->SelectedObjectiveItems());
        ASSERT_EQ(ids.size(), 10u);
        // The first three are compared as a set because the test leaves their order among
        // themselves open; what counts is that they come before the random ones.
        std::set<std::string> fixed(ids.begin(), ids.begin() + 3);
        EXPECT_EQ(fixed, (std::set<std::string>{"F0", "F1", "F2"}));
        std::set<std::string> random(ids.begin() + 3, ids.end());
        EXPECT_EQ(random.size(), 7u) << "no repetition";
        for (const std::string& id : random) EXPECT_EQ(id[0], 'R');
        EXPECT_TRUE(manager->RemainingFixedObjectives().empty());
        const std::vector<std::string> rest = Ids(manager->RemainingRandomObjectives());
        // 20 authored less 7 picked leaves 13: a pick takes the entry out of the pool, which is
        // what prevents repetition within a day.
        EXPECT_EQ(rest.size(), 13u);
        for (const std::string& id : rest) EXPECT_FALSE(random.count(id)) << id << " was picked and stays in the pool";
        for (const ItemPtr& item : manager->SelectedObjectiveItems()) EXPECT_EQ(item->CompletedAmount(), 0);
    }
}

TEST_F(DailyObjectiveTest, AbsentAuthoredEntriesPickNothingAndStayInTheirPool) {
    AuthorPools(1, 2);
    manager->_fixedObjectives.emplace_back(nullptr);
    manager->_randomObjectives.emplace_back(nullptr);
    // Far more than the pools can fill, so the roll has to end when a pick gives nothing instead
    // of trying a million times.
    UseSection(JsonValue{{"TotalPerDay", 1000000}});
    // F0 is taken first. The fixed pool then still holds its absent entry, the next pick lands
    // there and gives nothing, and the day ends with one objective.
    StartDay();
    EXPECT_EQ(Ids(manager->SelectedObjectiveItems()), std::vector<std::string>{"F0"})
        << "a large day ends once no pick can give anything";
    // The dash is how the id list shows an absent entry.
    EXPECT_EQ(Ids(manager->RemainingFixedObjectives()), (std::vector<std::string>{"-"}));
    EXPECT_EQ(Ids(manager->RemainingRandomObjectives()), (std::vector<std::string>{"R0", "R1", "-"}))
        << "a fixed pool holding only an absent entry still comes first: the random one is never reached";
}

TEST_F(DailyObjectiveTest, TheDayFollowsTheLocalClockAtMenusLoadsOnly) {
    AuthorPools(2, 4);
    StartDay();
    struct Step {
        const char* name;
        DateTime localNow;
        bool menusLoad;
        bool rolls;
        TimeSpan timeLeft;
    };
    // The steps build on each other. The due date stays 11 March until the fifth step rolls and
    // moves it to 12 March; the last step moves it to 21 March. Time left is the due date less the
    // local clock, so noon on 8 March gives 12 + 48 = 60 hours.
    const Step steps[] = {
        {"the clock set back two days", Local(2025, 3, 8, 12), true, false, TimeSpan::FromHours(60)},
        {"the day's last second", Local(2025, 3, 10, 23, 59, 59), true, false, TimeSpan::FromSeconds(1)},
        {"midnight itself is not later than the due date", Local(2025, 3, 11), true, false, TimeSpan::Zero()},
        {"the day ends while the player stays in the menus", Local(2025, 3, 11, 0, 0, 30), false, false, TimeSpan::FromSeconds(-30)},
        {"the next menus load", Local(2025, 3, 11, 0, 0, 30), true, true, TimeSpan::FromSeconds(24 * 3600 - 30)},
        {"the clock set forward", Local(2025, 3, 20, 18), true, true, TimeSpan::FromHours(6)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Items are compared by pointer. A day here uses all 2 + 4 objectives, so a new roll picks
        // the same ones again, and just the new item objects show that it happened.
        const std::vector<ItemPtr> before = manager->SelectedObjectiveItems();
        const int updatesBefore = updated;
        SetLocalNow(step.localNow);
        // The fourth step skips this notice: the clock alone does not roll, so the old day stays
        // and its time left falls to minus 30 seconds.
        if (step.menusLoad) App::MenusLoaded().Invoke();
        EXPECT_EQ(manager->SelectedObjectiveItems() != before, step.rolls);
        EXPECT_EQ(updated - updatesBefore, step.rolls ? 1 : 0);
        EXPECT_EQ(manager->ResetTimeLeft(), step.timeLeft);
    }
}

TEST_F(DailyObjectiveTest, ADayWithoutObjectivesRollsAndSavesAgainAtEveryMenusLoad) {
    AuthorPools(2, 2);
    UseSection(JsonValue{{"TotalPerDay", 0}});
    StartDay();
    EXPECT_EQ(manager->TotalObjectiveCount(), 0);
    EXPECT_EQ(updated, 1);
    // The clock has not moved since StartDay, so the due date cannot cause these rolls; the empty
    // selection does. One update from StartDay and two from these loads make 3.
    App::MenusLoaded().Invoke();
    App::MenusLoaded().Invoke();
    EXPECT_EQ(updated, 3) << "no objective today: every check rolls";
    EXPECT_FALSE(manager->CanClaimBonus()) << "an empty day has no bonus to claim";
    auto saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    auto items = std::dynamic_pointer_cast<HVFramework::Core::SaveArray>(saved->Get("SelectedObjectives"));
    // A rolled but empty day is saved as an empty array, unlike a profile that has not rolled yet,
    // whose record has no such key.
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Count(), 0);
}

TEST_F(DailyObjectiveTest, TheFeatureSwitchedOffRollsNothing) {
    AuthorPools(2, 2);
    // Start level 0 with a player at level 4 rules out the level as a reason, so the switch alone
    // holds the roll back.
    UseSection(JsonValue{{"Enabled", false}, {"LevelStart", 0}});
    ReachLevel(4);
    App::MenusLoaded().Invoke();
    EXPECT_FALSE(manager->Enabled());
    EXPECT_FALSE(manager->HasSelection());
    EXPECT_EQ(manager->ResetTimeLeft(), TimeSpan::MinValue());
}

// ---- the day bonus ----

TEST_F(DailyObjectiveTest, TheBonusWalkStopsOnTheEntryThatUsesUpTheDrawElseGivesTheDefault) {
    DailyObjectiveConfig config;
    config.DefaultBonus = DailyObjectiveBonus("default", 1, 0);
    // The last argument is the weight: a covers draws up to 10, b the next 30 up to 40, and zero
    // covers nothing.
    const DailyObjectiveBonus a("a", 2, 10), b("b", 3, 30), zero("zero", 4, 0);
    struct Case {
        const char* name;
        std::vector<std::optional<DailyObjectiveBonus>> list;
        float r;
        const char* chosen;
    };
    // Traced as the draw less each weight until nothing is left: 10 - 10 = 0 stops on a; 10.5 - 10
    // = 0.5 goes on and b uses it up; 40.5 still has 0.5 after both and gets the default. A draw
    // of 0 has nothing to use up, so it gets the default even when weighted entries are listed.
    const Case cases[] = {
        {"a draw of exactly 0", {a, b}, 0.0f, "default"},
        {"an empty list", {}, 5.0f, "default"},
        {"all-zero weights draw 0", {zero, zero}, 0.0f, "default"},
        {"inside the first weight", {a, b}, 5.0f, "a"},
        {"exactly the first weight", {a, b}, 10.0f, "a"},
        {"just past the first weight", {a, b}, 10.5f, "b"},
        {"the whole total", {a, b}, 40.0f, "b"},
        {"past the end", {a, b}, 40.5f, "default"},
        {"an absent entry weighs nothing", {std::nullopt, b}, 5.0f, "b"},
        {"a trailing absent entry is walked past", {a, std::nullopt}, 15.0f, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.ObjectiveBonus = c.list;
        EXPECT_EQ(config.ChooseBonus(c.r).BonusItemId(), c.chosen);
    }
    // Absent and zero-weight entries add nothing: 10 + 0 + 30 + 0 = 40. The total must match what
    // the walk covers, or draws up to it could run past the end.
    config.ObjectiveBonus = {a, std::nullopt, b, zero};
    EXPECT_FLOAT_EQ(config.TotalBonusWeight(), 40.0f);
}

TEST_F(DailyObjectiveTest, TheBuiltInSettingsAlwaysDrawTenHardCurrency) {
    const DailyObjectiveConfig& builtIn = DailyObjectiveConfig::Default();
    const float total = builtIn.TotalBonusWeight();
    EXPECT_FLOAT_EQ(total, 10.0f);
    // Covers both outcomes of the walk: 0 falls to the default bonus, while the other draws, up to
    // the total of 10, take a listed one. Both must give the same item and amount for the result
    // to be certain.
    for (float r : {0.0f, 0.001f, 5.0f, total}) {
        const DailyObjectiveBonus& chosen = builtIn.ChooseBonus(r);
        EXPECT_EQ(chosen.BonusItemId(), "a1493417287fa9e4ea0bb10039e03894");
        EXPECT_EQ(chosen.Amount(), 10);
    }
}

// ---- claims ----

class DailyObjectiveClaimTest : public DailyObjectiveTest {
protected:
    // Rolls a day of three random objectives, each requiring 5 and paying 7, with a day bonus of
    // 25; the amounts differ so that a balance change tells which payment was made. Pools, rewards
    // and settings have to be in place before StartDay, because the roll picks the objectives and
    // draws the bonus from them.
    void SetUp() override {
        DailyObjectiveTest::SetUp();
        AuthorPools(0, 3, 5);
        hard = App::User()->HardCurrencyData();
        ASSERT_NE(hard, nullptr);
        for (RandomTestObjective* kind : randomKinds) kind->_reward.Rewards().emplace_back(hard, 7);
        // The day bonus: 25 of the shipped hard currency, whatever its id.
        UseSection(JsonValue{{"ObjectiveBonus", JsonValue::array({JsonValue{{"_bonusItemId", hard->UniqueId()},
                                                                           {"_bounsAmount", 25}, {"_bonusPercent", 1}}})}});
        StartDay();
        ASSERT_EQ(manager->TotalObjectiveCount(), 3);
        // The roll has raised an update of its own; clearing the count leaves the claims' updates
        // to be counted alone.
        updated = 0;
    }
    // Brings each of today's items to exactly the required 5 without claiming it, so no reward is
    // paid here.
    void CompleteAll() {
        for (const ItemPtr& item : manager->SelectedObjectiveItems()) item->SetCompletedAmount(5);
    }
    ItemData* hard = nullptr;
};

TEST_F(DailyObjectiveClaimTest, ClaimingACompletedObjectivePaysItOnceSavesAndAnnounces) {
    const ItemPtr item = manager->SelectedObjectiveItems()[1];
    // One more than the required 5: a count past the requirement can still be claimed and pays the
    // same 7.
    item->SetCompletedAmount(6);
    const int32_t balance = App::User()->HardCurrency();
    ASSERT_TRUE(manager->ClaimObjective(item));
    EXPECT_EQ(App::User()->HardCurrency(), balance + 7);
    EXPECT_TRUE(item->Claimed());
    EXPECT_TRUE(item->ClaimedNotified()) << "a claimed objective needs no banner";
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(Ids(manager->ClaimedObjectives()), std::vector<std::string>{item->ObjectiveData()->UniqueId()});
    // Despite its name this counts claimed objectives: with three completed but unclaimed ones, as
    // in the bonus test, it gives 0 while CanGotObjectiveCount gives 3.
    EXPECT_EQ(manager->CompletedObjectiveCount(), 1);
    EXPECT_EQ(manager->CanGotObjectiveCount(), 0);
    auto saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    auto items = std::dynamic_pointer_cast<HVFramework::Core::SaveArray>(saved->Get("SelectedObjectives"));
    ASSERT_NE(items, nullptr);
    // The saved array follows the order of the selected list, so index 1 is the record of the item
    // claimed above.
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(items->At(1));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(HVFramework::Core::SaveValue::AsBool(record->Get("Claimed"))) << "the claim was saved";

    EXPECT_FALSE(manager->ClaimObjective(item)) << "the same item twice";
    EXPECT_EQ(App::User()->HardCurrency(), balance + 7);
    EXPECT_EQ(updated, 1);
}

TEST_F(DailyObjectiveClaimTest, ClaimsThatCannotBePaidAnswerFalseAndChangeNothing) {
    // All three random kinds are in today's selection, so this item shares its definition with one
    // of them. The refusal must therefore come from the item not being in the list, not from its
    // objective.
    DailyObjectiveItem stranger(randomKinds[0]);
    stranger.SetCompletedAmount(5);
    DailyObjectiveItem empty(nullptr);
    // 5 is past the fallback requirement of 1, so the item is not refused for being uncompleted.
    empty.SetCompletedAmount(5);
    const ItemPtr uncompleted = manager->SelectedObjectiveItems()[0];
    // One short of the required 5, the closest count that must still be refused.
    uncompleted->SetCompletedAmount(4);
    struct Case {
        const char* name;
        DailyObjectiveItem* item;
    };
    const Case cases[] = {{"no item", nullptr}, {"uncompleted", uncompleted.get()}, {"not one of today's", &stranger},
                          {"without an objective", &empty}};
    const int32_t balance = App::User()->HardCurrency();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(manager->ClaimObjective(c.item));
        // The case without an item has no flag to read back.
        if (c.item) {
            EXPECT_FALSE(c.item->Claimed());
        }
    }
    EXPECT_EQ(App::User()->HardCurrency(), balance);
    EXPECT_EQ(updated, 0);
}

TEST_F(DailyObjectiveClaimTest, TheBonusIsClaimableOnceEveryObjectiveIsCompletedAndClaimsNoObjective) {
    ASSERT_TRUE(manager->Bonus().has_value());
    EXPECT_FALSE(manager->CanClaimBonus());
    EXPECT_FALSE(manager->ClaimBonus());
    CompleteAll();
    EXPECT_TRUE(manager->CanClaimBonus()) << "completed is enough, claimed or not";
    // Read after the objectives are completed and before the claim, so the difference is the bonus
    // alone: 25, with none of the three rewards of 7.
    const int32_t balance = App::User()->HardCurrency();
    ASSERT_TRUE(manager->ClaimBonus());
    EXPECT_EQ(App::User()->HardCurrency(), balance + 25);
    EXPECT_TRUE(manager->BonusClaimed());
    EXPECT_EQ(manager->CompletedObjectiveCount(), 0) << "the bonus claims no objective";
    EXPECT_EQ(manager->CanGotObjectiveCount(), 3);
    EXPECT_EQ(updated, 0) << "a bonus claim is not an objectives update";
    // The count is asserted before the loop, because the loop skips other events and would pass
    // without a check if this one were missing.
    ASSERT_EQ(analytics->Count("DailyObjectiveBonusClaimed"), 1);
    for (const auto& event : analytics->Events()) {
        if (event.eventId != "DailyObjectiveBonusClaimed") continue;
        EXPECT_TRUE(event.parameters.empty());
        EXPECT_FALSE(event.oneTime);
    }
    // No save is called in the test, so finding the flag in the record shows that the bonus claim
    // saved the game.
    auto saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(HVFramework::Core::SaveValue::AsBool(saved->Get("BonusClaimed")));

    // All objectives are still completed, so it is the claimed flag that now blocks the bonus and
    // keeps the 25 from being paid twice.
    EXPECT_FALSE(manager->CanClaimBonus());
    EXPECT_FALSE(manager->ClaimBonus());
    EXPECT_EQ(App::User()->HardCurrency(), balance + 25);
}

TEST_F(DailyObjectiveTest, ABonusOfAnUnknownItemGivesNoBonusWhileTheDayCanStillBeCompleted) {
    AuthorPools(1, 0);
    // The default is replaced along with the list, so a draw that falls through cannot end on the
    // built-in bonus.
    UseSection(JsonValue{{"ObjectiveBonus", JsonValue::array({JsonValue{{"_bonusItemId", "no-such-item"}, {"_bonusPercent", 1}}})},
                         {"DefaultBonus", JsonValue{{"_bonusItemId", ""}, {"_bounsAmount", 10}}}});
    StartDay();
    EXPECT_FALSE(manager->Bonus().has_value());
    manager->SelectedObjectiveItems()[0]->SetCompletedAmount(1);
    // This answer rests on completion and does not look for a bonus, so true is no promise of a
    // payment; callers have to use the result of ClaimBonus.
    EXPECT_TRUE(manager->CanClaimBonus());
    EXPECT_FALSE(manager->ClaimBonus());
    EXPECT_FALSE(manager->BonusClaimed());
    ASSERT_TRUE(App::SaveGame());
    auto saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    // A day without a bonus leaves the key out of the record instead of writing an empty one.
    EXPECT_FALSE(saved->Has("Bonus"));
}

// ---- rerolls ----

// The lines the engine's log received as plain messages since `from`.
std::vector<std::string> LogLinesSince(size_t from) {
    std::vector<std::string> lines;
    const auto& entries = TestSupport::LogCapture::Get().entries();
    // The caller takes the number of entries as its mark, which is also the index of the first
    // entry logged afterwards. Warnings and errors in between are skipped.
    for (size_t i = from; i < entries.size(); ++i)
        if (entries[i].type == Engine::LogType::Log) lines.push_back(entries[i].message);
    return lines;
}

TEST_F(DailyObjectiveTest, CanRerollLogsOnlyItsFirstFailingReasonAtEveryFalseEvaluation) {
    struct Case {
        const char* name;
        int topLevel;
        int randomPool;
        bool videoReady;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"not enabled, nothing else either", 3, 0, false, {"1"}},
        {"no objective left", 4, 0, false, {"3"}},
        {"no video", 4, 3, false, {"4"}},
        {"everything in place", 4, 3, true, {}},
    };
    AuthorPools(2, 0);
    // A day of 2 takes both fixed objectives and leaves the random pool untouched, so randomPool
    // alone decides whether a replacement is left.
    UseSection(JsonValue{{"TotalPerDay", 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (static_cast<int>(randomKinds.size()) < c.randomPool) {
            randomKinds.push_back(MakeObjective<RandomTestObjective>(fmt::format("R{}", randomKinds.size())));
            manager->_randomObjectives.emplace_back(randomKinds.back());
        }
        // The remaining pools are filled when a day rolls, so objectives authored just above do
        // not count until this new roll.
        manager->ScheduleOps();
        SetTopLevel(c.topLevel);
        ads->rewardedVideoReady = c.videoReady;

        // Marked after the roll and the setup, so lines they may log stay out of the comparison.
        const size_t from = TestSupport::LogCapture::Get().entries().size();
        const bool first = manager->CanReroll();
        const bool second = manager->CanReroll();
        EXPECT_EQ(first, c.lines.empty());
        EXPECT_EQ(second, first);
        // Both calls log, so the expected lines are doubled: one "3" becomes two. The passing case
        // has no lines, and doubling leaves it empty.
        std::vector<std::string> twice = c.lines;
        twice.insert(twice.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(LogLinesSince(from), twice);
    }
}

TEST_F(DailyObjectiveTest, RerollsSwitchedOffAreRefusedWithTheirOwnLine) {
    AuthorPools(1, 3);
    // A day of 1 takes the single fixed objective and leaves three random ones, and the video is
    // made ready below, so the switch is the one obstacle left.
    UseSection(JsonValue{{"AllowReroll", false}, {"TotalPerDay", 1}});
    StartDay();
    ads->rewardedVideoReady = true;
    const size_t from = TestSupport::LogCapture::Get().entries().size();
    EXPECT_FALSE(manager->CanReroll());
    manager->RerollObjective(manager->SelectedObjectiveItems()[0].get());
    // One line comes from the direct CanReroll and one from RerollObjective, which makes the same
    // check before it asks for a video.
    EXPECT_EQ(LogLinesSince(from), (std::vector<std::string>{"2", "2"}));
    EXPECT_TRUE(ads->videoAsks.empty());
}

class DailyObjectiveRerollTest : public DailyObjectiveTest {
protected:
    // Rolls both fixed objectives and one of the five random ones, which leaves four to swap in.
    // The second menus load is needed because items made during a roll miss that roll's own
    // notice; it does not roll again, as the day is not over. The update count is cleared last, so
    // the tests start from 0.
    void SetUp() override {
        DailyObjectiveTest::SetUp();
        AuthorPools(2, 5);
        UseSection(JsonValue{{"TotalPerDay", 3}});
        StartDay();
        App::MenusLoaded().Invoke();  // today's items now listen
        ads->rewardedVideoReady = true;
        updated = 0;
    }
};

TEST_F(DailyObjectiveRerollTest, AWatchedVideoSwapsTheObjectiveAndGivesTheOldOneEvenAFixedOneToTheRandomPool) {
    ASSERT_TRUE(manager->RemainingFixedObjectives().empty());
    // A fixed objective is chosen on purpose: it must end up in the random pool, which shows that
    // the pool it came from plays no part in the return.
    const ItemPtr item = ItemOf("F1");
    ASSERT_NE(item, nullptr);
    // Progress and the notified flag are both set beforehand, because the swap treats them
    // differently: the count goes back to 0 while the flag stays.
    item->SetCompletedAmount(1);
    item->SetClaimedNotified(true);
    int changed = 0;
    Engine::Connection listening = item->ObjectiveDataChanged.Subscribe([&] { ++changed; });
    const std::vector<std::string> poolBefore = Ids(manager->RemainingRandomObjectives());
    ads->scriptedVideos = {true};

    item->Reroll();
    EXPECT_EQ(ads->videoAsks, std::vector<int32_t>{12}) << "the DailyObjectiveReroll placement";
    EXPECT_EQ(item->ObjectiveData()->UniqueId(), "F1") << "nothing changes before the video ends";
    // The video's answer arrives with this frame; until then the reroll is pending and the item
    // keeps its old objective.
    TestSupport::Driver::StepFrames(1);

    const std::string now = item->ObjectiveData()->UniqueId();
    EXPECT_NE(std::find(poolBefore.begin(), poolBefore.end(), now), poolBefore.end()) << "taken from the random pool";
    // Builds the pool by hand as the swap should leave it: the replacement is taken out, the
    // others keep their order and F1 goes to the end. The size stays at 4.
    std::vector<std::string> expectedPool = poolBefore;
    expectedPool.erase(std::find(expectedPool.begin(), expectedPool.end(), now));
    expectedPool.push_back("F1");
    EXPECT_EQ(Ids(manager->RemainingRandomObjectives()), expectedPool);
    EXPECT_EQ(item->CompletedAmount(), 0);
    EXPECT_FALSE(item->Claimed());
    EXPECT_TRUE(item->ClaimedNotified()) << "the flags stay as they were";
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(updated, 0) << "a reroll is not an objectives update";

    RandomTestObjective* kind = KindOf(item);
    ASSERT_NE(kind, nullptr);
    // The swap happens outside a scene notice, yet the new kind must not wait for the next one, or
    // the Occur below would be lost.
    EXPECT_TRUE(kind->Initialized()) << "an app-wide kind listens at once";
    kind->Occur(1);
    EXPECT_EQ(item->CompletedAmount(), 1);
    // This is F1, now back in the pool. If it went on listening, its reports could still reach the
    // item that has moved on to another objective.
    EXPECT_FALSE(fixedKinds[1]->Initialized()) << "the old objective stopped";
}

TEST_F(DailyObjectiveRerollTest, AVideoNotWatchedChangesNothing) {
    // The two fixed objectives fill the first slots, so the third item holds the random one.
    const ItemPtr item = manager->SelectedObjectiveItems()[2];
    item->SetCompletedAmount(1);
    const std::string id = item->ObjectiveData()->UniqueId();
    const std::vector<std::string> pool = Ids(manager->RemainingRandomObjectives());
    ads->scriptedVideos = {false};
    manager->RerollObjective(item.get());
    TestSupport::Driver::StepFrames(1);
    // The video was asked for, so the unchanged state below comes from the false answer and not
    // from a refused reroll.
    EXPECT_EQ(ads->videoAsks.size(), 1u);
    EXPECT_EQ(item->ObjectiveData()->UniqueId(), id);
    EXPECT_EQ(item->CompletedAmount(), 1);
    EXPECT_EQ(Ids(manager->RemainingRandomObjectives()), pool);
}

TEST_F(DailyObjectiveRerollTest, RerollsGoOnWhileVideosComeAndAnItemDroppedBeforeTheVideoEndsIsLeftAlone) {
    const ItemPtr item = manager->SelectedObjectiveItems()[0];
    // Six rerolls are more than the four objectives in the pool, so they can go on just because
    // each swap gives the old objective back.
    ads->scriptedVideos = {true, true, true, true, true, true};
    for (int i = 0; i < 6; ++i) {
        manager->RerollObjective(item.get());
        TestSupport::Driver::StepFrames(1);
    }
    EXPECT_EQ(manager->RemainingRandomObjectives().size(), 4u) << "each reroll takes one and gives one back";
    std::set<std::string> all;
    for (const std::string& id : Ids(manager->SelectedObjectiveItems())) all.insert(id);
    for (const std::string& id : Ids(manager->RemainingRandomObjectives())) all.insert(id);
    // 3 selected and 4 remaining make 7, the 2 fixed and 5 random objectives authored. A lost or
    // doubled one would make the set smaller.
    EXPECT_EQ(all.size(), 7u) << "no objective is lost or doubled";

    const std::vector<std::string> pool = Ids(manager->RemainingRandomObjectives());
    ads->scriptedVideos = {true};
    manager->RerollObjective(item.get());
    // The clock passes the due date between the request and its answer, so the next menus load
    // rolls a new day while the reroll is still pending.
    SetLocalNow(Local(2025, 3, 12, 9));
    App::MenusLoaded().Invoke();  // a new day drops the item while its video plays
    // Taken after the new roll but before the frame that delivers the answer. A late swap would
    // take one objective from this pool and append another, and the comparison would show it.
    const std::vector<std::string> newPool = Ids(manager->RemainingRandomObjectives());
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Ids(manager->RemainingRandomObjectives()), newPool) << "the new day's pools stay as rolled";
    DailyObjectiveItem stranger(randomKinds[0]);
    manager->RerollObjective(&stranger);
    // The loop asked 6 times and the reroll overtaken by the new day once, which makes 7; the
    // stranger adds none, although a video is ready.
    EXPECT_EQ(ads->videoAsks.size(), 7u) << "an item that is not today's asks no video";
}

}  // namespace
}  // namespace DailyObjectiveTests
