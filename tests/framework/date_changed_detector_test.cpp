/*
 * Exercises DateChangedDetector, which stores the time of its last validation in the player
 * preferences and later tells whether the clock is still close to it. A fake clock is set and
 * moved by hand, so the ten-second limit can be hit exactly. The other tests read the stored text
 * directly, or plant one and construct a new detector to parse it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "framework/clock/date_changed_detector.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"

namespace {

using HVFramework::Core::DateChangedDetector;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

class DateChangedDetectorTest : public TestSupport::EngineTest {
protected:
    void Set(DateTime utc) { fake.clock().SetUtcNowTicks(utc.Ticks()); }
    // Moves on from the fake clock's present time; a negative span turns it back.
    void Advance(TimeSpan span) { fake.clock().SetUtcNowTicks(fake.clock().UtcNowTicks() + span.Ticks()); }
    TestSupport::ScopedFakeClock fake;
};

TEST_F(DateChangedDetectorTest, TheDateStaysTheSameForLessThanTenSecondsEitherWay) {
    struct Case {
        const char* name;
        double seconds;
        bool same;
    };
    // The limit is exclusive and works in both directions: 9.99 s still counts as the same date,
    // exactly 10 s does not.
    const std::vector<Case> cases = {
        {"at once", 0, true},          {"9 s later", 9, true},       {"9.99 s later", 9.99, true},
        {"10 s later", 10, false},     {"11 s later", 11, false},    {"9 s earlier", -9, true},
        {"turned back a minute", -60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the start for each case, since Advance in the case before has moved the shared
        // clock.
        Set(DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc));
        DateChangedDetector detector;
        detector.ValidateDate();
        Advance(TimeSpan::FromSeconds(c.seconds));
        EXPECT_EQ(detector.IsDateSameSinceLastValidation(), c.same);
    }
}

TEST_F(DateChangedDetectorTest, TheValidationTimeSurvivesAsRoundTripText) {
    // A tick is 100 ns, so 1234567 ticks are 0.1234567 s and fill the seven fraction digits of the
    // stored text.
    Set(DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc).AddTicks(1234567));
    DateChangedDetector().ValidateDate();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("AppDateTimeBoot"), "2021-06-01T12:00:00.1234567Z");
    DateChangedDetector next;
    EXPECT_EQ(next.LastTrustableBootTime(), DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc).AddTicks(1234567));
    Advance(TimeSpan::FromSeconds(5));
    EXPECT_TRUE(next.IsDateSameSinceLastValidation());
}

TEST_F(DateChangedDetectorTest, StoredTextsAreReadInBothFormsAndAnythingElseIsTheEarliestDate) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // The second form is month first on a 12-hour clock: 12:30:05 AM is 00:30:05, and 12 PM is
    // noon. Month 13, hour 13 with PM, or a missing AM/PM makes the text unreadable.
    const std::vector<Case> cases = {
        {"2021-06-01T12:00:00.0000000Z", DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc)},
        {"6/1/2021 12:00:00 PM", DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc)},
        {"6/1/2021 12:30:05 AM", DateTime(2021, 6, 1, 0, 30, 5, DateTimeKind::Utc)},
        {"12/31/2020 11:59:59 PM", DateTime(2020, 12, 31, 23, 59, 59, DateTimeKind::Utc)},
        {"", DateTime::MinValue()},
        {"yesterday", DateTime::MinValue()},
        {"13/1/2021 1:00:00 PM", DateTime::MinValue()},
        {"6/1/2021 13:00:00 PM", DateTime::MinValue()},
        {"6/1/2021 1:00:00", DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::PlayerPrefs::SetString("AppDateTimeBoot", c.text);
        EXPECT_EQ(DateChangedDetector().LastTrustableBootTime(), c.expected);
    }
}

}  // namespace
