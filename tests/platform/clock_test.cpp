#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "platform/clock.hpp"

using Platform::FakeClock;

namespace {

class CurrentClockRestored : public ::testing::Test {
protected:
    void TearDown() override { Platform::SetCurrentClock(nullptr); }
};

}  // namespace

TEST_F(CurrentClockRestored, TicksCountHundredNanosecondsFromYearOne) {
    // 1970-01-01 is 719162 days after 0001-01-01.
    EXPECT_EQ(Platform::UnixEpochTicks, 719'162LL * Platform::TicksPerDay);
    // The fake clock's default is 2020-01-01T00:00:00Z, 1577836800 seconds after 1970.
    EXPECT_EQ(FakeClock::kDefaultUtcTicks, Platform::UnixEpochTicks + 1'577'836'800LL * Platform::TicksPerSecond);

    Platform::SystemClock system;
    // std::time may read a coarser clock that lags the precise one by a few milliseconds, so the bounds
    // allow a second either side rather than failing near a second's boundary.
    std::int64_t before =
        Platform::UnixEpochTicks + (static_cast<std::int64_t>(std::time(nullptr)) - 1) * Platform::TicksPerSecond;
    std::int64_t now = system.UtcNowTicks();
    std::int64_t after =
        Platform::UnixEpochTicks + (static_cast<std::int64_t>(std::time(nullptr)) + 2) * Platform::TicksPerSecond;
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    // Real time zones are whole quarter hours away from UTC and within a day of it.
    std::int64_t offset = system.LocalOffsetTicks();
    EXPECT_EQ(offset % (15 * Platform::TicksPerMinute), 0);
    EXPECT_LT(offset < 0 ? -offset : offset, Platform::TicksPerDay);
}

TEST_F(CurrentClockRestored, AFakeClockMovesOnlyWhenToldAndCanBeMadeCurrent) {
    auto fake = std::make_shared<FakeClock>();
    fake->SetLocalOffsetTicks(2 * Platform::TicksPerHour);
    Platform::SetCurrentClock(fake);
    Platform::Clock& clock = Platform::CurrentClock();
    EXPECT_EQ(clock.UtcNowTicks(), FakeClock::kDefaultUtcTicks);
    EXPECT_EQ(clock.UtcNowTicks(), FakeClock::kDefaultUtcTicks);
    EXPECT_EQ(clock.LocalNowTicks(), FakeClock::kDefaultUtcTicks + 2 * Platform::TicksPerHour);

    fake->AdvanceSeconds(1.5);
    EXPECT_EQ(clock.UtcNowTicks(), FakeClock::kDefaultUtcTicks + 15'000'000);
    fake->AdvanceTicks(-60 * Platform::TicksPerSecond);  // the player turns the date back
    EXPECT_EQ(clock.UtcNowTicks(), FakeClock::kDefaultUtcTicks + 15'000'000 - 600'000'000);
    fake->SetUtcNowTicks(42);
    EXPECT_EQ(clock.UtcNowTicks(), 42);

    Platform::SetCurrentClock(nullptr);
    EXPECT_NE(dynamic_cast<Platform::SystemClock*>(&Platform::CurrentClock()), nullptr);
}
