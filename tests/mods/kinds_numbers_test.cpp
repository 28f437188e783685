/*
 * Checks the numbers that the mod kinds compute, show and apply, without loading a mission. The
 * kinds are plain objects made inside the tests. CalcSpecificModStat(level) runs first, because
 * the getters, the descriptions and ApplyMod are then read at that level. The early tests compare
 * the numbers with fixed values at chosen levels, the middle one formats them through a test text,
 * and the later ones apply them to a hand-built parameter set and look at the fields afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "game/state/weapons/params.hpp"
#include "mods/kinds/hit_mods.hpp"
#include "mods/kinds/point_mods.hpp"
#include "mods/kinds/stat_mods.hpp"
#include "mods/kinds/time_mods.hpp"
#include "tests/support/engine_driver.hpp"

namespace ModTests {
namespace {

using namespace Player::Mod;

class KindNumbersTest : public TestSupport::EngineTest {};

// One number of a kind at a level: the kind is made fresh, computed at the level, then read.
struct NumberCase {
    std::string name;
    std::function<float(int level)> read;
    float atOne;
    float atTwenty;
};

// Kind is named at the call, while Getter is deduced from the member pointer. The cast to float
// lets getters with different number types share one table.
template <class Kind, class Getter>
std::function<float(int)> Read(Getter getter) {
    // The lambda keeps a copy of the member pointer and makes a new Kind on each call, so nothing
    // computed at level 1 can leak into the reading at level 20.
    return [getter](int level) {
        Kind kind;
        kind.CalcSpecificModStat(level);
        return static_cast<float>((kind.*getter)());
    };
}

TEST_F(KindNumbersTest, EveryKindsNumbersAtLevelOneAndTwentyFollowTheirCurves) {
    // Some rows grow twentyfold between the two levels, such as the fire rate (0.2 to 4.0). Others
    // do not start from zero, such as the stabilizer, which goes from 0.30 to 0.80. The gold
    // amounts hold for a profile with no region on top; the mission tests cover the amounts with
    // one.
    const std::vector<NumberCase> cases = {
        {"rapid fire rate", Read<RapidFireMod>(&RapidFireMod::FireRateMult), 0.2f, 4.0f},
        {"rapid fire reload", Read<RapidFireMod>(&RapidFireMod::ReloadTimeMult), -0.045f, -0.9f},
        {"stabilizer", Read<ARStabilizerMod>(&ARStabilizerMod::SpreadMult), 0.30f, 0.80f},
        {"more bullets", Read<EvenMoreBulletsMod>(&EvenMoreBulletsMod::Multiplier), 1.0f, 5.0f},
        {"zoom", Read<IncreaseZoom>(&IncreaseZoom::ZoomMult), 0.15f, 3.0f},
        {"split shots", Read<SplitShotMod>(&SplitShotMod::ShotCount), 6.0f, 25.0f},
        {"split spread", Read<SplitShotMod>(&SplitShotMod::Spread), 1.06f, 3.15f},
        {"skull coins", Read<MoreSkullCoinsMod>(&MoreSkullCoinsMod::PointMult), 0.10f, 0.80f},
        {"skull headshot", Read<SkullHeadshotMod>(&SkullHeadshotMod::PointAward), 1.0f, 20.0f},
        {"gold chance", Read<GoldHeadshotMod>(&GoldHeadshotMod::SuccessRate), 0.3f, 0.3f},
        {"gold amount without a top region", Read<GoldHeadshotMod>(&GoldHeadshotMod::SoftCurAmount), 5.0f, 100.0f},
        {"frenzy cap", Read<FrenzyMod>(&FrenzyMod::FrenzyCap), 1.0f, 20.0f},
        {"body blow", Read<BodyBlowMod>(&BodyBlowMod::SuccessRate), 0.20f, 0.60f},
        {"freeze", Read<FreezeShotMod>(&FreezeShotMod::SuccessRate), 0.30f, 0.80f},
        {"instant reload", Read<InstantReloadMod>(&InstantReloadMod::SuccessRate), 0.30f, 0.80f},
        {"slow motion chance", Read<SlowMotionMod>(&SlowMotionMod::SuccessRate), 0.30f, 0.80f},
        {"slow time", Read<SlowMotionMod>(&SlowMotionMod::SlowDownTime), 5.0f, 8.0f},
    };
    for (const NumberCase& c : cases) {
        // The tolerance absorbs single-precision error. The name is printed because the rows share
        // these two checks.
        EXPECT_NEAR(c.read(1), c.atOne, 1e-5f) << c.name;
        EXPECT_NEAR(c.read(20), c.atTwenty, 1e-5f) << c.name;
    }
}

TEST_F(KindNumbersTest, RoundedNumbersLandExactlyOnTheirSteps) {
    // Rounded values are whole hundredths or tenths, so 0.8 compares equal, not merely close.
    ARStabilizerMod stabilizer;
    stabilizer.CalcSpecificModStat(20);
    // A result one float step away from 0.8 would pass the table's tolerance but fail here.
    EXPECT_EQ(stabilizer.SpreadMult(), 0.8f);
    EvenMoreBulletsMod bullets;
    bullets.CalcSpecificModStat(1);
    EXPECT_EQ(bullets.Multiplier(), 1.0f);
    SlowMotionMod slow;
    slow.CalcSpecificModStat(1);
    EXPECT_EQ(slow.SlowDownTime(), 5.0f);
}

TEST_F(KindNumbersTest, TemporaryKindsLastThirtyMinutesPerLevelPlusThirty) {
    RapidFireMod rapid;
    ARStabilizerMod stabilizer;
    EvenMoreBulletsMod bullets;
    SplitShotMod split;
    MoreSkullCoinsMod coins;
    SkullHeadshotMod skull;
    FrenzyMod frenzy;
    const std::vector<TemporaryModData*> kinds = {&rapid, &stabilizer, &bullets, &split, &coins, &skull, &frenzy};
    for (int level : {1, 7, 20})
        for (TemporaryModData* kind : kinds) {
            kind->CalcSpecificModStat(level);
            // The expected minutes are 60 at level 1, 240 at level 7 and 630 at level 20.
            EXPECT_EQ(kind->DurationMinutes(), 30 * level + 30) << kind->ModTypeString() << " level " << level;
        }
}

TEST_F(KindNumbersTest, MaximumTwinsUseTheDefinitionsOwnMaximumLevel) {
    FrenzyMod frenzy;
    frenzy.CalcSpecificModStat(2);
    // The maximum level has not been set yet, so 20 comes from its default.
    EXPECT_EQ(frenzy.FrenzyCapMax(), 20);
    frenzy._maxModLevel = 10;
    // Computed again after the limit changed: the cap at level 2 stays 2, while the maximum
    // follows the new limit down to 10.
    frenzy.CalcSpecificModStat(2);
    EXPECT_EQ(frenzy.FrenzyCap(), 2);
    EXPECT_EQ(frenzy.FrenzyCapMax(), 10);
    SlowMotionMod slow;
    slow._maxModLevel = 1;
    slow.CalcSpecificModStat(1);
    // With a maximum level of 1 the longest time equals the level 1 time of 5 s, not the 8 s
    // reached at level 20.
    EXPECT_EQ(slow.SlowDownTimeMax(), 5.0f);
}

TEST_F(KindNumbersTest, DescriptionsFormatTheCurrentAndTheMaximumNumbers) {
    // Single-precision percentages such as 0.3 x 100 need a pattern to show as whole numbers.
    Engine::Localization::Set("TestModDesc", "{0:0.##}|{1:0.##}");
    Engine::Localization::Set("ModLvlMax", "MAX: ");
    // Points the kind at the test text, computes the level, then joins the current and the maximum
    // description with a slash, so one string checks both.
    auto describe = [](ModData& kind, int level) {
        kind._descriptionKey = "TestModDesc";
        kind.CalcSpecificModStat(level);
        return kind.GetModDescription() + " / " + kind.GetModMaxDescription();
    };
    RapidFireMod rapid;
    // At level 1 the shares 0.2 and -0.045 show as 20 and 4.5; at the maximum 4.0 and -0.9 show as
    // 400 and 90.
    EXPECT_EQ(describe(rapid, 1), "20|4.5 / 400|90") << "the reload's share shows without its sign";
    SplitShotMod split;
    // The split shot supplies one number, so the second placeholder stays in the text as written.
    EXPECT_EQ(describe(split, 1), "6|{1:0.##} / MAX: 25|{1:0.##}") << "only the split shot's maximum is prefixed";
    SlowMotionMod slow;
    EXPECT_EQ(describe(slow, 1), "30|5 / 80|8");
    SkullHeadshotMod skull;
    EXPECT_EQ(describe(skull, 3), "3|{1:0.##} / 20|{1:0.##}");
}

// A weapon's statistics as the upgraded parameters would hold them.
WeaponDatas::Params Stats(float fireRate, float reload, int clip, float spread, float zoom) {
    WeaponDatas::Params params;
    params.SetFireRate(fireRate);
    params.SetReloadTime(reload);
    params.SetClipSize(clip);
    params.SetSpread(spread);
    // A count of one is the baseline that the split shot test expects to find unchanged.
    params.SetShotCount(1);
    params.SetMaxZoom(zoom);
    return params;
}

// One parameter set passes through four kinds in turn. Their checks do not disturb each other
// because each looks at a field that the earlier kinds left at its starting value.
TEST_F(KindNumbersTest, StatKindsChangeTheGivenSetInPlaceAndReturnIt) {
    WeaponDatas::Params params = Stats(2.0f, 3.0f, 5, 0.5f, 4.0f);
    EvenMoreBulletsMod bullets;
    bullets.CalcSpecificModStat(1);
    // Comparing addresses proves that the returned reference is the caller's own set and not a
    // copy.
    EXPECT_EQ(&bullets.ApplyMod(params), &params);
    EXPECT_EQ(params.ClipSize(), 10) << "level 1 doubles the clip";

    ARStabilizerMod stabilizer;
    stabilizer.CalcSpecificModStat(1);
    stabilizer.ApplyMod(params);
    // The level 1 share of 0.30 is taken off the spread: 0.5 x (1 - 0.3) = 0.35.
    EXPECT_FLOAT_EQ(params.Spread(), 0.5f * 0.7f);

    IncreaseZoom zoom;
    zoom.CalcSpecificModStat(20);
    zoom.ApplyMod(params);
    // The level 20 share of 3.0 is added to the base: 4 x (1 + 3) = 16.
    EXPECT_FLOAT_EQ(params.MaxZoom(), 16.0f);

    RapidFireMod rapid;
    rapid.CalcSpecificModStat(1);
    rapid.ApplyMod(params);
    // The fire rate rises by a fifth, 2 x 1.2 = 2.4, while the reload shrinks by 4.5 percent, 3 x
    // 0.955 = 2.865.
    EXPECT_FLOAT_EQ(params.FireRate(), 2.4f);
    EXPECT_FLOAT_EQ(params.ReloadTime(), 3.0f * 0.955f);
}

TEST_F(KindNumbersTest, RapidFireNeverMakesAReloadShorterThanOneSecond) {
    struct Case {
        int level;
        float reload;
        float expected;
    };
    // The reload factor is 1 - 0.045 x level. At level 23 that is -0.035, so without the lower
    // bound the reload would turn negative. The last row stays above the bound: 4 x 0.55 = 2.2.
    const std::vector<Case> cases = {
        {1, 0.8f, 1.0f},    // already under a second: the lower bound wins
        {20, 0.8f, 1.0f},
        {20, 5.0f, 1.0f},   // 5 x 0.1 = 0.5, raised to a second
        {23, 3.0f, 1.0f},   // a factor of zero or less
        {30, 3.0f, 1.0f},
        {10, 4.0f, 4.0f * (1.0f - 0.45f)},
    };
    for (const Case& c : cases) {
        WeaponDatas::Params params = Stats(1.0f, c.reload, 5, 0.5f, 4.0f);
        RapidFireMod rapid;
        rapid.CalcSpecificModStat(c.level);
        rapid.ApplyMod(params);
        EXPECT_FLOAT_EQ(params.ReloadTime(), c.expected) << "level " << c.level << " reload " << c.reload;
    }
}

TEST_F(KindNumbersTest, ASplitShotThatCannotSplitLeavesTheParametersAlone) {
    WeaponDatas::Params params = Stats(1.0f, 2.0f, 5, 0.5f, 4.0f);
    SplitShotMod split;
    // Computing a level first gives the kind real numbers, so an unchanged set comes from the
    // refusal to split and not from empty numbers.
    split.CalcSpecificModStat(5);
    // Asserted, because the checks below mean nothing if the split is allowed.
    ASSERT_FALSE(split.CanApplySplit());
    split.ApplyMod(params);
    EXPECT_EQ(params.ShotCount(), 1);
    EXPECT_FLOAT_EQ(params.Spread(), 0.5f);
}

}  // namespace
}  // namespace ModTests
