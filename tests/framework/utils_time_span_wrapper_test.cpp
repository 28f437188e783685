#include <gtest/gtest.h>

#include "framework/system/time_span.hpp"
#include "framework/util/time_span_wrapper.hpp"

using HVFramework::Util::Utils::TimeSpanWrapper;
using System::TimeSpan;

TEST(UtilsTimeSpanWrapper, ComponentsAddUpWhateverTheirRange) {
    TimeSpanWrapper hours{0, 25, 0, 0, 0};
    TimeSpan span = hours;
    EXPECT_EQ(span, TimeSpan(1, 1, 0, 0));
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);

    EXPECT_EQ((TimeSpanWrapper{0, 0, 90, 0, 0}).ToTimeSpan(), TimeSpan(1, 30, 0));
    EXPECT_EQ((TimeSpanWrapper{1, 2, 3, 4, 1500}).ToTimeSpan(), TimeSpan(1, 2, 3, 5, 500));
    EXPECT_EQ((TimeSpanWrapper{0, 1, -30, 0, 0}).ToTimeSpan(), TimeSpan(0, 30, 0));
}

TEST(UtilsTimeSpanWrapper, SettingFromASpanKeepsTheMilliseconds) {
    TimeSpanWrapper wrapper{0, 0, 0, 0, 7};
    wrapper.SetFromTimeSpan(TimeSpan(1, 2, 3, 4, 500));
    EXPECT_EQ(wrapper._days, 1);
    EXPECT_EQ(wrapper._hours, 2);
    EXPECT_EQ(wrapper._minutes, 3);
    EXPECT_EQ(wrapper._seconds, 4);
    EXPECT_EQ(wrapper._milliseconds, 7);
    EXPECT_EQ(wrapper.ToTimeSpan(), TimeSpan(1, 2, 3, 4, 7));
}
