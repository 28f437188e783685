/*
 * Checks the mod definitions: the curves that turn a level into a number, the texts shown for a
 * mod, and the start and stop of its actions. Most tests use the two definitions of ModTest, whose
 * counters tell how often an action was started and finalized. A definition is shared by its
 * copies and holds the numbers of one level at a time, so setting a copy's level changes what the
 * definition reports.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/localization/localization.hpp"
#include "tests/mods/mod_fixture.hpp"

namespace ModTests {
namespace {

using Player::Mod::ModStatCurve;

TEST_F(ModTest, EachCurveGivesItsValuesAtLevelsOneTwoThreeAndTwenty) {
    struct Case {
        ModStatCurve curve;
        std::vector<float> expected;  // at 1, 2, 3, 20
    };
    // The rows fit x + 1, (x + 1) / 2, 2 to the power x - 1, and 30x + 30 seconds. At level 20
    // that is 21, 10.5, 524288 and 630.
    const std::vector<Case> cases = {
        {ModStatCurve::XPlusOne, {2, 3, 4, 21}},
        {ModStatCurve::TriangleBase1, {1, 1.5f, 2, 10.5f}},
        {ModStatCurve::PowerOf2, {1, 2, 4, 524288}},
        {ModStatCurve::DefaultDurationCurve, {60, 90, 120, 630}},
    };
    const float levels[] = {1, 2, 3, 20};
    for (const Case& c : cases)
        for (size_t i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(upgradable.CalcStat(levels[i], c.curve), c.expected[i])
                << "curve " << static_cast<int>(c.curve) << " at " << levels[i];
}

TEST_F(ModTest, TheIntegerFormRoundsHalvesToTheEvenNeighbour) {
    // Level 4 is the telling case: 2.5 becomes 2, where rounding halves up would give 3. Plain
    // truncation would fail at levels 2 and 6, where 1.5 becomes 2 and 3.5 becomes 4.
    const int expected[] = {2, 2, 2, 3, 4};  // TriangleBase1 at 2..6: 1.5, 2, 2.5, 3, 3.5
    for (int level = 2; level <= 6; ++level)
        EXPECT_EQ(upgradable.CalcStat(level, ModStatCurve::TriangleBase1), expected[level - 2]) << level;
    EXPECT_EQ(upgradable.CalcStat(20, ModStatCurve::PowerOf2), 524288);
}

TEST_F(ModTest, AnUnknownCurveRaisesAndThePolynomialSumsItsTerms) {
    // A try block instead of EXPECT_THROW, because the text of the error is checked as well as its
    // type.
    try {
        upgradable.CalcStat(1.0f, static_cast<ModStatCurve>(7));
        FAIL() << "no error for an unknown curve";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "CalclateModStat:ProgressType not found");
    }
    EXPECT_THROW(upgradable.CalcStat(1, static_cast<ModStatCurve>(-1)), std::invalid_argument);
    EXPECT_FLOAT_EQ(Player::Mod::ModData::CalcStat(5.0f, std::vector<float>{}), 0.0f);
    // The coefficients start with the constant term: at 2 the sum is 1 + 2 * 2 + 3 * 4 = 17.
    // Without coefficients it is 0.
    EXPECT_FLOAT_EQ(Player::Mod::ModData::CalcStat(2.0f, std::vector<float>{1, 2, 3}), 1 + 4 + 12);
}

TEST_F(ModTest, AnUpgradableCopyNeedsAndAwardsTwoToTheLevelMinusOneExperience) {
    struct Case {
        int level;
        int xp;
    };
    for (const Case& c : std::vector<Case>{{1, 1}, {2, 2}, {19, 262144}, {20, 524288}}) {
        // Each pass makes a new copy of the same definition, so bonus follows the latest level
        // set: 2 after the first pass, 21 after the last.
        auto item = Own(upgradable);
        item->SetCurrentLevel(c.level);
        EXPECT_EQ(item->XpToNextLvl(), c.xp) << "level " << c.level;
        EXPECT_EQ(item->AwardXp(), c.xp) << "level " << c.level;
        EXPECT_FLOAT_EQ(upgradable.bonus, static_cast<float>(c.level + 1)) << "the level's numbers are on the definition";
    }
}

TEST_F(ModTest, TheDurationTextCarriesSecondsIntoMinutesAndMinutesIntoHours) {
    Engine::Localization::Set("ModDuration", "{0}h {1}m {2}s");
    temporary.SetDurationHours(0);
    temporary.SetDurationMinutes(90);
    temporary.SetDurationSeconds(75);
    // 75 seconds become 1 minute and 15 seconds, and the resulting 91 minutes become 1 hour and 31
    // minutes. The template's small letters come out as capitals, so the upper-casing covers the
    // whole filled text.
    EXPECT_EQ(temporary.DurationString(), "1H 31M 15S");
}

TEST_F(ModTest, TitlesAreUpperCaseAndKindsNameThemselves) {
    Engine::Localization::Set("TestModTitle", "Steady Hand");
    Engine::Localization::Set("TemporaryModType", "Temporary");
    Engine::Localization::Set("UpgradableModType", "Upgradable");
    // The title is upper-cased when read, while the kind names below keep the case of their
    // localized text.
    EXPECT_EQ(upgradable.Title(), "STEADY HAND");
    EXPECT_EQ(temporary.ModTypeString(), "Temporary");
    EXPECT_EQ(upgradable.ModTypeString(), "Upgradable");
    EXPECT_EQ(upgradable.IconName(), "");
    EXPECT_EQ(upgradable.MaxLevel(), 20);
    EXPECT_EQ(temporary.MaxAmount(), 9999);
}

TEST_F(ModTest, TheInLevelActionStartsOnceAndStoppingAnIdleOneCallsNoFinalizer) {
    upgradable.StopInLevel();
    EXPECT_EQ(upgradable.counts.inLevelFinalized, 0);

    upgradable.ExcuteInLevel(*host);
    // The second call finds the action running and starts no second task.
    upgradable.ExcuteInLevel(*host);
    EXPECT_TRUE(upgradable.IsExcutingInLevel());
    EXPECT_EQ(upgradable.counts.inLevelStarts, 1);

    upgradable.StopInLevel();
    upgradable.StopInLevel();
    EXPECT_FALSE(upgradable.IsExcutingInLevel());
    EXPECT_EQ(upgradable.counts.inLevelFinalized, 1);

    // An action that was stopped can start again, which brings the start count to 2. Unloading the
    // asset then ends it without a call to StopInLevel.
    upgradable.ExcuteInLevel(*host);
    upgradable.OnDisable();  // the asset unloaded
    EXPECT_FALSE(upgradable.IsExcutingInLevel());
    EXPECT_EQ(upgradable.counts.inLevelStarts, 2);
}

TEST_F(ModTest, TheInAppActionRunsOnlyForKindsThatHaveOneAndStopsWithItsTask) {
    auto item = Own(upgradable);
    // With hasInAppAction still false this call leaves nothing behind, neither a running state nor
    // a task on the copy, so the stop that follows has nothing to finalize.
    upgradable.ExcuteInAppAction(*item, host);
    EXPECT_FALSE(upgradable.IsExcutingInApp());
    EXPECT_FALSE(item->AppCoroutine().valid());
    upgradable.StopInAppAction(*item, host);
    EXPECT_EQ(upgradable.counts.inAppFinalized, 0);

    upgradable.hasInAppAction = true;
    upgradable.ExcuteInAppAction(*item, host);
    EXPECT_TRUE(upgradable.IsExcutingInApp());
    ASSERT_TRUE(item->AppCoroutine().valid());
    // The task loops while alwaysRunning is true and nothing here clears it, so only the stop
    // below can make it done.
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(item->AppCoroutine().done());

    upgradable.StopInAppAction(*item, host);
    EXPECT_FALSE(upgradable.IsExcutingInApp());
    EXPECT_EQ(upgradable.counts.inAppFinalized, 1);
    EXPECT_TRUE(item->AppCoroutine().done()) << "the task stops with the action";
}

TEST_F(ModTest, StatModsActOnlyThroughTheirParameterChange) {
    // Overrides nothing about the actions, so the answers checked below are inherited ones.
    class Zoom final : public Player::Mod::UpgradableStatModData {
    public:
        void CalcSpecificModStat(int32_t) override {}
        std::string GetModDescription() override { return {}; }
        std::string GetModMaxDescription() override { return {}; }
        WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& param) override { return param; }
    } zoom;
    EXPECT_FALSE(zoom.UseInAppAction());
    EXPECT_FALSE(zoom.UseInLevelAction());
    EXPECT_NE(dynamic_cast<Player::Mod::Interface::IStatModData*>(&zoom), nullptr);
    // Driven by hand, without a host: the first step reaches the yield and the second runs off the
    // end.
    auto task = zoom.ModInLevelAction();
    EXPECT_TRUE(task.MoveNext()) << "waits one frame";
    EXPECT_FALSE(task.MoveNext()) << "then ends";
}

}  // namespace
}  // namespace ModTests
