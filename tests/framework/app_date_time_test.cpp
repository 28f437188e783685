/*
 * Reads AppDateTime through a fake clock that is installed for each test and removed afterwards,
 * so every expected time follows from ticks and an offset the test has set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/clock/app_date_time.hpp"
#include "framework/system/date_time.hpp"
#include "platform/clock.hpp"

using HVFramework::Core::AppDateTime;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

namespace {

class AppDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetCurrentClock(clock_); }
    void TearDown() override { Platform::SetCurrentClock(nullptr); }

    // GoogleTest builds a new fixture object for each test, so no test inherits another's time or
    // offset.
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
};

}  // namespace

TEST_F(AppDateTimeTest, ReadsUtcAndLocalTimeFromTheInstalledClock) {
    DateTime start(2024, 3, 10, 12, 30, 0, DateTimeKind::Utc);
    clock_->SetUtcNowTicks(start.Ticks());
    clock_->SetLocalOffsetTicks(TimeSpan::FromHours(2).Ticks());

    DateTime utc = AppDateTime::UtcNow();
    EXPECT_EQ(utc, start);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    DateTime local = AppDateTime::LocalNow();
    EXPECT_EQ(local, DateTime(2024, 3, 10, 14, 30, 0));
    // Kind is checked separately because equality ignores it: the expected value above was built
    // without one.
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);

    clock_->AdvanceSeconds(90);
    EXPECT_EQ(AppDateTime::UtcNow(), DateTime(2024, 3, 10, 12, 31, 30));
    // Time may run backwards; the next read simply follows the clock to the day before.
    clock_->AdvanceTicks(-TimeSpan::FromDays(1).Ticks());  // the player turns the date back
    EXPECT_EQ(AppDateTime::UtcNow(), DateTime(2024, 3, 9, 12, 31, 30));

    clock_->SetLocalOffsetTicks(-TimeSpan::FromHours(5).Ticks());
    // 12:31:30 UTC less five hours is 7:31:30.
    EXPECT_EQ(AppDateTime::LocalNow(), DateTime(2024, 3, 9, 7, 31, 30));
}

TEST_F(AppDateTimeTest, IsAlwaysValid) {
    EXPECT_TRUE(AppDateTime::Validated());
    EXPECT_TRUE(AppDateTime::IsVaild());
    // Tick zero is the earliest DateTime, and even that counts as valid.
    clock_->SetUtcNowTicks(0);
    EXPECT_TRUE(AppDateTime::Validated());
    EXPECT_TRUE(AppDateTime::IsVaild());
    EXPECT_EQ(AppDateTime::UtcNow(), DateTime::MinValue());
}
