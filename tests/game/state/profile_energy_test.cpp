/*
 * Exercises how a profile's energy refills with time, by moving a fake clock by hand. The tests
 * set an energy count at a chosen moment, move the clock and ask the profile to check its
 * recharge. They then compare the count, the time queries and the stored arrival of the next unit.
 * Nothing is granted between checks, so the order of clock change and check decides the result.
 * The remaining tests cover rejected recharge periods, the play time counter and the pack that
 * refills energy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "tests/game/state/profile_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ProfileTests {
namespace {

using System::DateTime;
using System::TimeSpan;

class ProfileEnergyTest : public ProfileFixture {
protected:
    // The stored arrival of the next unit (NextEnergyTime reads now while full).
    DateTime SavedNextEnergyTime(User::Profile& p) {
        // Goes through a real save, because the getter answers with the current time for a full
        // tank and would hide the stored value.
        auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(p.Save(document));
        return HVFramework::Core::SaveUtils::LoadDateTime(record->Get("NextEnergyTime"));
    }
    // Energy leaves the full tank of 5 at `when`, so the next unit is due one period later.
    void SpendAt(User::Profile& p, DateTime when, int to) {
        // The clock must move before the count changes: the new period is measured from the time
        // at which the tank stops being full.
        SetNow(when);
        p.SetEnergy(to);
    }
};

// One row of the recharge table: spend at spentAt, change the maximum, run the checks in order,
// then compare the count and the stored arrival.
struct RechargeCase {
    const char* name;
    DateTime spentAt;  // from 5 of 5
    int spentTo;
    std::vector<DateTime> checks;
    int maxAfterSpending;  // the authored maximum from then on
    int energy;
    DateTime next;  // the stored arrival of the next unit
};

// Each granted unit moves the stored arrival on by one period of 30 minutes, and not to check time
// plus 30. Spending to 0 at 9:30 and checking at 10:50 grants the units of 10:00 and 10:30, so the
// count is 2 and the next is due at 11:00. A tank at or above its maximum leaves the arrival as it
// was. An arrival more than one period ahead, as after a clock set back from 15:00 to 10:00, is
// pulled in to 10:30.
TEST_F(ProfileEnergyTest, TheRechargeGrantsEveryDueUnitInOneStepAndKeepsTheCurrentPeriod) {
    auto day = [&](int days, int h, int m) { return At(h, m) + TimeSpan::FromDays(days); };
    std::vector<RechargeCase> cases = {
        {"a full tank stands still", At(9, 30), 5, {At(11, 5)}, 5, 5, At(8, 0)},
        {"a unit due exactly now is granted", At(9, 30), 3, {At(10, 0)}, 5, 4, At(10, 30)},
        {"part of a period grants nothing", At(9, 30), 3, {At(9, 59, 59)}, 5, 3, At(10, 0)},
        {"partial then due", At(9, 30), 3, {At(9, 45), At(10, 29), At(10, 29, 59)}, 5, 4, At(10, 30)},
        {"a long absence fills up and stops at the full tank", At(9, 30), 3, {At(11, 5)}, 5, 5, At(11, 0)},
        {"a week away from empty", At(9, 30), 0, {day(7, 9, 0)}, 5, 5, At(12, 30)},
        {"units up to the full tank, remainder kept", At(9, 30), 0, {At(10, 50)}, 5, 2, At(11, 0)},
        {"a clock set back waits at most one period", At(15, 0), 3, {At(10, 0)}, 5, 3, At(10, 30)},
        {"a raised maximum recharges the new room", At(9, 30), 4, {At(11, 10)}, 8, 7, At(11, 30)},
        {"a lowered maximum keeps the count above it", At(9, 30), 4, {At(11, 10)}, 3, 4, At(10, 0)},
    };
    for (const RechargeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes back to 8:00 before the profile is built and filled. The row that spends nothing
        // expects this time as its stored arrival.
        SetNow(At(8, 0));
        auto& p = MakeProfile();
        p.SetEnergy(5);
        SpendAt(p, c.spentAt, c.spentTo);
        // Changed after the spending, so each row leaves a tank of 5. With a maximum raised to 8
        // and 4 units left, the check at 11:10 adds the units of 10:00, 10:30 and 11:00, giving 7.
        Item<AdjustableEnergyItem>("Energy")->SetMaxQuantity(c.maxAfterSpending);
        // Several checks in one row show that an early check doesn't restart the period: 9:45
        // grants nothing, 10:29 grants the unit of 10:00, and 10:29:59 is still short of 10:30.
        for (DateTime check : c.checks) {
            SetNow(check);
            p.CheckEnergyRecharge();
        }
        EXPECT_EQ(p.Energy(), c.energy);
        EXPECT_EQ(SavedNextEnergyTime(p), c.next);
        // The energy item is an asset shared by the rows, so its maximum goes back to 5 for the
        // next one.
        Item<AdjustableEnergyItem>("Energy")->SetMaxQuantity(5);
    }
}

TEST_F(ProfileEnergyTest, LeavingTheFullTankStartsThePeriodFromNowAndLaterSpendingKeepsIt) {
    auto& p = MakeProfile();
    p.SetEnergy(5);
    // Subscribed after the fill, so that the expected lines hold just the two spendings.
    RecordEvents(p);
    SpendAt(p, At(12, 0), 4);
    EXPECT_EQ(p.NextEnergyTime(), At(12, 30));
    SpendAt(p, At(12, 10), 3);
    EXPECT_EQ(p.NextEnergyTime(), At(12, 30));
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"energy 5>4", "energy 4>3"}));

    // Queries at 12:10 with energy 3 of 5, next unit at 12:30.
    EXPECT_EQ(p.TimeToNextEnergy(), TimeSpan::FromMinutes(20));
    // Two units are missing: the fourth comes at 12:30 and the fifth one period later, at 13:00. A
    // count already held, as in the next line, gives the current time.
    EXPECT_EQ(p.GetRechargeEnergyTime(5), At(13, 0));
    EXPECT_EQ(p.GetRechargeEnergyTime(3), At(12, 10));
    EXPECT_EQ(p.FullRechargeEnergyTime(), At(13, 0));
    EXPECT_EQ(p.TimeToFullRechargeEnergy(), TimeSpan::FromMinutes(50));
    EXPECT_EQ(p.GetTimeToRechargeEnergy(2), TimeSpan::Zero());
    // Overdue and not yet granted: negative until the next check.
    SetNow(At(12, 40));
    // The unit of 12:30 is ten minutes late. The check below grants it and moves the arrival to
    // 13:00, twenty minutes ahead.
    EXPECT_EQ(p.TimeToNextEnergy(), TimeSpan::FromMinutes(-10));
    p.CheckEnergyRecharge();
    EXPECT_EQ(p.TimeToNextEnergy(), TimeSpan::FromMinutes(20));
    // Full: now, and zero.
    p.SetEnergy(5);
    EXPECT_EQ(p.NextEnergyTime(), At(12, 40));
    EXPECT_EQ(p.TimeToNextEnergy(), TimeSpan::Zero());
}

TEST_F(ProfileEnergyTest, TheRechargeNoticeComesAtMostOnceASecondAndOnlyWhileRecharging) {
    auto& p = MakeProfile();
    p.SetEnergy(5);
    RecordEvents(p);
    p.CheckEnergyRecharge();  // full: no notice
    EXPECT_FALSE(recorder.Contains("recharge time"));
    SpendAt(p, At(10, 0), 4);
    // Drops the lines of the spending itself, so the counts below come from the checks alone.
    recorder.Clear();
    p.CheckEnergyRecharge();
    // One millisecond short of a second after the first notice, so this check stays quiet. The one
    // at exactly one second reports again.
    SetNow(At(10, 0) + TimeSpan::FromMilliseconds(999));
    p.CheckEnergyRecharge();
    EXPECT_EQ(recorder.Count("recharge time"), 1);
    SetNow(At(10, 0, 1));
    p.CheckEnergyRecharge();
    EXPECT_EQ(recorder.Count("recharge time"), 2);
}

TEST_F(ProfileEnergyTest, ARechargePeriodOfZeroOrLessIsAnErrorAndTheDefaultStays) {
    for (const char* period : {R"({"_minutes": 0})", R"({"_minutes": -5})"}) {
        SCOPED_TRACE(period);
        // Expected before the profile is made, since loading its data asset is what reports the
        // error.
        TestSupport::ExpectError("fields._timePerNextEnergy: a recharge period must be above zero");
        // The override replaces the fixture's own 30 minutes, so the 30 read below is the default
        // of the type.
        auto& p = MakeProfile(std::string(R"({"_timePerNextEnergy": )") + period + "}");
        EXPECT_EQ(p.TimePerNextEnergy(), TimeSpan::FromMinutes(30));
        p.SetEnergy(5);
        SpendAt(p, At(10, 0), 0);
        SetNow(At(11, 0));
        p.CheckEnergyRecharge();
        // Two periods of 30 minutes fit between 10:00 and 11:00, and the unit due exactly at 11:00
        // counts.
        EXPECT_EQ(p.Energy(), 2);
    }
}

TEST_F(ProfileEnergyTest, ARechargePeriodMemberOutsideWholeThirtyTwoBitNumbersIsAnErrorAndTheDefaultStays) {
    struct Case {
        const char* period;
        const char* error;
    };
    // The first value is one above the largest signed 32-bit number, 2147483647. The others are a
    // fraction and a text.
    const Case cases[] = {
        {R"({"_minutes": 2147483648})", "fields._timePerNextEnergy: _minutes: 2147483648 is not a whole number within 32 bits"},
        {R"({"_minutes": 2.5})", "fields._timePerNextEnergy: _minutes: 2.5 is not a whole number within 32 bits"},
        {R"({"_hours": "one"})", R"(fields._timePerNextEnergy: _hours: "one" is not a whole number within 32 bits)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        TestSupport::ExpectError(c.error);
        auto& p = MakeProfile(std::string(R"({"_timePerNextEnergy": )") + c.period + "}");
        EXPECT_EQ(p.TimePerNextEnergy(), TimeSpan::FromMinutes(30));
    }
}

TEST_F(ProfileEnergyTest, PlayTimeAddsEachFrameRoundedToTheMillisecond) {
    auto& p = MakeProfile();
    for (int i = 0; i < 3; ++i) {
        Engine::Step(1.0f / 60.0f);
        p.Update();
    }
    // A frame of 1/60 s is 16.67 ms and is rounded to 17 before it is added, so three frames make
    // 51 and not 50.
    EXPECT_EQ(p.TotalPlayingTime(), TimeSpan::FromMilliseconds(51));
}

TEST_F(ProfileEnergyTest, BuyingAnEnergyPackFillsTheTankAndCountsTheRefill) {
    auto& p = MakeProfile();
    p.SetEnergy(2);
    RecordEvents(p);
    // The profile was built on this same store, which is how the purchase reaches it. The jump
    // from 2 to 5 is one event, not one per unit.
    store.Buy(*Item<Store::StoreItemPackData>("Refill"), 1, Store::Currency::Hard);
    EXPECT_EQ(p.Energy(), 5);
    EXPECT_EQ(p.NumberOfEnergyRefills, 1);
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"energy 2>5"}));
    store.Buy(*Item<Store::StoreItemPackData>("Weekly"), 1, Store::Currency::Hard);  // another pack
    EXPECT_EQ(p.NumberOfEnergyRefills, 1);
}

}  // namespace
}  // namespace ProfileTests
