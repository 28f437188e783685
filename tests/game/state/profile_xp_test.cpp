/*
 * Checks how experience turns into levels and rewards, from the level table in the profile data up
 * to the events a profile raises. Tests pass JSON overrides to Data or MakeProfile, which replace
 * fields such as the authored levels, the curves or the highest level. Levels with an authored
 * entry use it, and the others are computed from the curves. SetXP walks through the levels one at
 * a time, while SetXPLevel grants the passed levels as one bundle. Event lines are compared
 * exactly, so their order is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/state/profile_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ProfileTests {
namespace {

using Lines = std::vector<std::string>;

class ProfileXPTest : public ProfileFixture {};

TEST_F(ProfileXPTest, ComputedLevelsRoundTheRequirementDownAndScaleTheInitialBundle) {
    // Requirement 149.7 at level 7; multiplier 2.5 at level 4.
    auto& data = Data(R"({"_xpLevelsAuto": {
        "_xpToNextLevelCurve": {"keys": [{"time": 1, "value": 149.7}, {"time": 9, "value": 149.7}]},
        "_rewardsMutiplierCurve": {"keys": [{"time": 4, "value": 2.5}]}}})");
    // The curve has the same value at both keys, so level 7 reads 149.7, which is rounded down to
    // 149.
    auto seven = data.GetXPLevelInfo(7);
    EXPECT_EQ(seven.Level(), 7);
    EXPECT_EQ(seven.XPToNextLevel(), 149);
    auto four = data.GetXPLevelInfo(4);
    EXPECT_EQ(four.LevelUpRewards().HardCurrency(), 2);  // 2.5 to even
    // The initial bundle holds 10 energy, so the multiplier 2.5 gives 25. Kinds the bundle does
    // not hold stay at zero.
    EXPECT_EQ(four.LevelUpRewards().Energy(), 25);
    EXPECT_EQ(four.LevelUpRewards().SoftCurrency(), 0);
    EXPECT_EQ(four.LevelUpRewards().XP(), 0);
    EXPECT_FALSE(four.LevelUpRewards().Items().has_value());
    // The authored entry wins over the curve.
    EXPECT_EQ(data.GetXPLevelInfo(2).XPToNextLevel(), 50);
}

// A starting point, an amount of experience to add, and the state and event lines expected
// afterwards. The starting level must be written before the starting experience.
struct XPCase {
    const char* name;
    int startLevel;
    int startXP;
    int add;
    int level;
    int xp;
    int64_t soft;  // granted by the level-ups
    int32_t hard;
    Lines events;
};

TEST_F(ProfileXPTest, AddingExperienceRaisesLevelsGrantingEachRewardOnceWithEventsInOrder) {
    // Requirements: level 1 100, level 2 50, level 3 80, level 4 and 5 from the curve; highest level 5.
    std::vector<XPCase> cases = {
        {"one level", 1, 90, 30, 2, 20, 10, 0, {"soft 0>10", "level 1>2 soft 10 hard 0 energy 0 xp 0", "xp 90>20"}},
        {"two levels at once",
         1,
         0,
         170,
         3,
         20,
         10,
         2,
         {"soft 0>10", "level 1>2 soft 10 hard 0 energy 0 xp 0", "hard 0>2", "level 2>3 soft 0 hard 2 energy 0 xp 0",
          "xp 0>20"}},
        {"below the requirement", 1, 10, 50, 1, 60, 0, 0, {"xp 10>60"}},
        {"a smaller value takes nothing away", 2, 40, -30, 2, 40, 0, 0, {}},
    };
    // In the two-level case 170 experience pays 100 for level 1 and 50 for level 2, leaving 20 at
    // level 3. Each step raises the currency event first and then its level event; the experience
    // event comes once, at the end. In the last case SetXP is given 10 while the profile holds 40,
    // and the lower value is ignored.
    for (const XPCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& p = MakeProfile();
        // Writing the level grants the rewards of the levels it passes, so the currencies are set
        // to zero after it and not before.
        p.SetXPLevel(c.startLevel);
        p.SetSoftCurrency(0);
        p.SetHardCurrency(0);
        p.SetEnergy(5);
        // Reach the starting experience without events in the record.
        p.SetXP(c.startXP);
        recorder.Clear();
        RecordEvents(p);
        // SetXP takes the new total, not the amount to add.
        p.SetXP(c.startXP + c.add);
        EXPECT_EQ(p.XPLevel(), c.level);
        EXPECT_EQ(p.XP(), c.xp);
        EXPECT_EQ(p.SoftCurrency(), c.soft);
        EXPECT_EQ(p.HardCurrency(), c.hard);
        EXPECT_EQ(recorder.lines(), c.events);
    }
}

TEST_F(ProfileXPTest, TheHighestLevelStopsExperienceOneShortOfItsRequirement) {
    // Level 1 needs 100 experience and there is no level 2 to reach, so the value stops at 99.
    auto& p = MakeProfile(R"({"_maxXPLevel": 1})");
    RecordEvents(p);
    p.SetXP(5000);
    EXPECT_EQ(p.XPLevel(), 1);
    EXPECT_EQ(p.XP(), 99);
    EXPECT_EQ(recorder.lines(), (Lines{"xp 0>99"}));
    recorder.Clear();
    p.SetXP(150);  // already at 99: nothing changes, nothing is raised
    EXPECT_EQ(p.XP(), 99);
    EXPECT_TRUE(recorder.lines().empty());
}

TEST_F(ProfileXPTest, WritingTheLevelGrantsThePassedLevelsInOneBundleAndNeverLowersIt) {
    auto& p = MakeProfile();
    // Passing level 1 already grants its reward here, which is why the currencies are reset below.
    p.SetXPLevel(2);
    p.SetSoftCurrency(0);
    p.SetHardCurrency(0);
    p.SetEnergy(0);
    recorder.Clear();
    RecordEvents(p);
    // Levels 2 (hard 2), 3 (energy 1) and 4 (computed: hard 1, energy 10) are left.
    p.SetXPLevel(5);
    EXPECT_EQ(p.XPLevel(), 5);
    EXPECT_EQ(p.XP(), 0);
    EXPECT_EQ(p.HardCurrency(), 3);
    EXPECT_EQ(p.Energy(), 5);  // 11 clamped by the item
    // One level event covers all the passed levels. It reports the energy granted, 1 + 10 = 11,
    // although the item kept just 5 of it.
    EXPECT_EQ(recorder.lines(), (Lines{"hard 0>3", "energy 0>5", "level 2>5 soft 0 hard 3 energy 11 xp 0"}));

    recorder.Clear();
    p.SetXPLevel(9);  // above the highest level: stays at the highest
    p.SetXPLevel(3);  // lower: nothing
    EXPECT_EQ(p.XPLevel(), 5);
    EXPECT_TRUE(recorder.lines().empty());
}

TEST_F(ProfileXPTest, ALevelUpRewardHoldingExperienceAddsItThroughTheRulesAgain) {
    auto& p = MakeProfile(R"({"_xpLevels": [{"_level": 1, "_xpToNextLevel": 100, "_levelUpRewards": {"_xp": 60}},
                                            {"_level": 2, "_xpToNextLevel": 50}]})");
    RecordEvents(p);
    p.SetXP(100);
    // Level 1 is left (XP 0), its reward adds 60, which leaves level 2 (XP 10).
    EXPECT_EQ(p.XPLevel(), 3);
    EXPECT_EQ(p.XP(), 10);
    // The inner level-up finishes first, so "level 2>3" is raised before the outer event. The
    // outer event then already names level 3 as its end, and each of the two passes closes with
    // its own experience line.
    EXPECT_EQ(recorder.lines(), (Lines{"level 2>3 soft 0 hard 0 energy 0 xp 0", "xp 0>10",
                                       "level 1>3 soft 0 hard 0 energy 0 xp 60", "xp 0>10"}));
}

TEST_F(ProfileXPTest, ExperienceAdditionsSaturateInsteadOfWrapping) {
    auto& p = MakeProfile(R"({"_maxXPLevel": 1, "_xpLevels": [{"_level": 1, "_xpToNextLevel": 2147483647}]})");
    p.SetXP(2'147'483'000);
    // The sum 2,147,485,000 + ... is past the 32-bit limit of 2,147,483,647, so it is held at that
    // limit. The highest level then stops it one short of its requirement, at 2,147,483,646; a
    // wrapped sum would be negative.
    p.ApplyReward(RewardsData::Info(0, 0, 0, 2'000'000), false);
    EXPECT_EQ(p.XP(), 2'147'483'646);
}

// A data override with bad values and a piece of text from each error it must log.
struct BadTable {
    const char* name;
    const char* overrides;
    std::vector<const char*> errors;
};

TEST_F(ProfileXPTest, BadTableValuesAreOneErrorEachAndTheLevelsStayUsable) {
    std::vector<BadTable> cases = {
        {"requirement below 1", R"({"_xpLevels": [{"_level": 1, "_xpToNextLevel": 0}]})",
         {"fields._xpLevels.item 0._xpToNextLevel: a requirement must be 1 or more (value 0)"}},
        {"second entry for a level",
         R"({"_xpLevels": [{"_level": 1, "_xpToNextLevel": 100}, {"_level": 1, "_xpToNextLevel": 7}]})",
         {"fields._xpLevels.item 1._level: a second entry for level 1"}},
        {"curve below 1", R"({"_xpLevels": [], "_xpLevelsAuto": {"_xpToNextLevelCurve": {"keys": [{"time": 1, "value": 0.5}]}}})",
         {"fields._xpLevelsAuto._xpToNextLevelCurve: the requirement at level 1 is below 1"}},
        {"highest level below 1", R"({"_maxXPLevel": 0})", {"fields._maxXPLevel: the highest level must be 1 or more (value 0)"}},
        {"malformed curve key", R"({"_xpLevelsAuto": {"_xpToNextLevelCurve": {"keys": [{"time": 1}]}}})",
         {"_xpLevelsAuto: _xpToNextLevelCurve: keys: item 0: a key needs \"time\" and \"value\"",
          // the whole record keeps its default (no curve), so the levels it computes need 1
          "the requirement at level 4 is below 1"}},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.name);
        // The errors are logged while Data builds the table, so they have to be announced before
        // that call.
        for (const char* error : c.errors) TestSupport::ExpectError(error);
        auto& data = Data(c.overrides);
        // A bad value must never come through as a requirement or a highest level below 1.
        EXPECT_GE(data.GetXPLevelInfo(1).XPToNextLevel(), 1);
        EXPECT_GE(data.MaxXPLevel(), 1);
    }
    // The refused entry leaves level 1 to the curve (100 at level 1).
    TestSupport::ExpectError("a requirement must be 1 or more");
    EXPECT_EQ(Data(R"({"_xpLevels": [{"_level": 1, "_xpToNextLevel": -5}]})").GetXPLevelInfo(1).XPToNextLevel(), 100);
}

}  // namespace
}  // namespace ProfileTests
