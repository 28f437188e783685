/*
 * Checks how SaveUtils turns enums, dates, time spans and vectors into save values and back, and
 * how DateTimeExtensions converts epoch times. Saved arrays are flattened by AsNumbers and
 * compared with literal components, while Numbers builds arrays to load, including malformed ones.
 * Unreadable input must give the caller's fallback, and many cases also count the warnings logged.
 * That count comes from a log capture shared by the tests, so it is cleared just before each
 * counted load.
 */
#include <gtest/gtest.h>

#include "tests/support/fake_clock.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "framework/save/date_time_extensions.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "tests/framework/system_printers.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

namespace {

// Hidden has no entry in EnumNames, so it is saved as the text of its number, "9". Normal is 0 and
// is what LoadEnum returns when no fallback is passed.
enum class Mode { Normal = 0, Special = 1, Daily = 2, Hidden = 9 };
constexpr auto EnumNames(Mode) {
    return std::array{std::pair{Mode::Normal, std::string_view("Normal")},
                      std::pair{Mode::Special, std::string_view("Special")},
                      std::pair{Mode::Daily, std::string_view("Daily")}};
}

SaveArrayPtr Numbers(std::initializer_list<double> values) {
    auto array = std::make_shared<SaveArray>();
    for (double v : values) array->Add(v);
    return array;
}

// The cast is unchecked, so the value must be non-null and really an array.
std::vector<double> AsNumbers(const SaveValuePtr& value) {
    std::vector<double> out;
    for (const auto& element : static_cast<const SaveArray&>(*value)) out.push_back(SaveValue::AsDouble(element));
    return out;
}

TEST(SaveUtilsEnum, NamesNumbersAndFallbacks) {
    EXPECT_EQ(SaveValue::AsString(SaveUtils::SaveEnum(Mode::Daily)), "Daily");
    EXPECT_EQ(SaveValue::AsString(SaveUtils::SaveEnum(Mode::Hidden)), "9");
    EXPECT_EQ(SaveUtils::LoadEnum<Mode>(SaveValue::From("Special")), Mode::Special);
    EXPECT_EQ(SaveUtils::LoadEnum<Mode>(SaveValue::From("9")), Mode::Hidden);
    // Integer text is accepted even when no enumerator has that number. The cast is well defined
    // because a scoped enum has int as its underlying type.
    EXPECT_EQ(SaveUtils::LoadEnum<Mode>(SaveValue::From("-3")), static_cast<Mode>(-3));
    EXPECT_EQ(SaveUtils::LoadEnum<Mode>(nullptr), Mode::Normal);
    EXPECT_EQ(SaveUtils::LoadEnum<Mode>(SaveValue::From(2)), Mode::Normal);  // a number is not a name
    EXPECT_EQ(SaveUtils::LoadEnum<Mode>(nullptr, Mode::Daily), Mode::Daily);

    // A name from another build reads as the caller's fallback with a warning, never aborting a load.
    for (const char* unknown : {"Tournament", "special", " Special", "", "99999999999", "1.5"}) {
        // "special" differs in case, " Special" has a leading space, 99999999999 does not fit a
        // 32-bit int and 1.5 is not an integer.
        SCOPED_TRACE(unknown);
        TestSupport::LogCapture::Get().Clear();
        EXPECT_EQ(SaveUtils::LoadEnum<Mode>(SaveValue::From(unknown), Mode::Daily), Mode::Daily);
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Warning), 1);
    }
}

TEST(SaveUtilsDate, SevenNumbersOfTheUtcReading) {
    // The seven components all differ, so two swapped fields would show in the saved array.
    DateTime date(2020, 2, 29, 13, 5, 9, 123, DateTimeKind::Utc);
    auto saved = SaveUtils::SaveDateTime(date);
    EXPECT_EQ(AsNumbers(saved), (std::vector<double>{2020, 2, 29, 13, 5, 9, 123}));
    DateTime loaded = SaveUtils::LoadDateTime(saved, DateTime::MinValue());
    EXPECT_EQ(loaded, date);
    EXPECT_EQ(loaded.Kind(), DateTimeKind::Utc);

    // A tick count held as a double is exact for whole seconds (multiples of 2^7 ticks).
    DateTime wholeSecond(2020, 2, 29, 13, 5, 9, DateTimeKind::Utc);
    // Ticks in 2020 are about 6.4e17, where neighbouring doubles lie 128 apart. A second is
    // 10,000,000 ticks, or 128 * 78,125, so the cast loses nothing.
    DateTime fromTicks =
        SaveUtils::LoadDateTime(SaveValue::From(static_cast<double>(wholeSecond.Ticks())), DateTime());
    EXPECT_EQ(fromTicks, wholeSecond);
    EXPECT_EQ(fromTicks.Kind(), DateTimeKind::Utc);
    // Zero is a valid tick count meaning the first instant, not a missing value, so the fallback
    // of 2000 must not appear.
    DateTime zero = SaveUtils::LoadDateTime(SaveValue::From(0), DateTime(2000, 1, 1));
    EXPECT_EQ(zero, DateTime(1, 1, 1));
    EXPECT_EQ(zero.Kind(), DateTimeKind::Utc);
}

TEST(SaveUtilsDate, NonUtcDatesAreReportedAndStoredAsUtc) {
    TestSupport::ScopedFakeClock clock(TimeSpan::FromHours(3));
    // An unspecified date is read as local time, as the conversion to UTC does everywhere.
    for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Unspecified}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Each pass logs its own error, so the expectation is set before every save.
        TestSupport::ExpectError("DateTime Should be UTC");
        auto saved = SaveUtils::SaveDateTime(DateTime(2021, 5, 1, 12, 0, 0, kind));
        ASSERT_NE(saved, nullptr);
        // Noon at three hours east of UTC is stored as hour 9.
        EXPECT_EQ(AsNumbers(saved), (std::vector<double>{2021, 5, 1, 9, 0, 0, 0}));
    }
}

// The warns field separates two kinds of failure: an absent value or one of the wrong kind is
// silent, while a number or array with unusable contents logs one warning.
struct BadDateCase {
    const char* name;
    SaveValuePtr value;
    bool warns;
};

TEST(SaveUtilsDate, UnreadableFormsGiveTheDefault) {
    const DateTime fallback(2010, 10, 10, DateTimeKind::Utc);
    const std::vector<BadDateCase> cases = {
        {"absent", nullptr, false},
        {"string", SaveValue::From("2020-01-01"), false},
        {"bool", SaveValue::From(true), false},
        {"object", std::make_shared<SaveObject>(), false},
        {"six elements", Numbers({2020, 1, 1, 0, 0, 0}), true},
        {"30 February", Numbers({2020, 2, 30, 0, 0, 0, 0}), true},
        {"hour 24", Numbers({2020, 1, 1, 24, 0, 0, 0}), true},
        {"year 0", Numbers({0, 1, 1, 0, 0, 0, 0}), true},
        {"negative ticks", SaveValue::From(-1.0), true},
        {"ticks beyond 9999", SaveValue::From(4e18), true},
        {"NaN ticks", SaveValue::From(std::nan("")), true},
    };
    // Six elements is one short of the seven needed. 4e18 ticks lies past the end of year 9999,
    // which is near 3.16e18.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture::Get().Clear();
        DateTime loaded = SaveUtils::LoadDateTime(c.value, fallback);
        EXPECT_EQ(loaded, fallback);
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Warning), c.warns ? 1 : 0);
    }
    // Elements past the seventh are ignored; a non-number element counts as 0.
    auto longer = Numbers({2020, 1, 1, 0, 0, 0, 0});
    longer->Add("extra");
    EXPECT_EQ(SaveUtils::LoadDateTime(longer, fallback), DateTime(2020, 1, 1));
    auto textMonth = std::make_shared<SaveArray>();
    textMonth->Add(2020);
    textMonth->Add("March");
    // Completes the seven elements with day 1 and four zeros. The length is then right, and the
    // load fails because "March" counts as month 0.
    for (int i = 0; i < 5; ++i) textMonth->Add(i == 0 ? 1 : 0);
    TestSupport::LogCapture::Get().Clear();
    EXPECT_EQ(SaveUtils::LoadDateTime(textMonth, fallback), fallback);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Warning), 1);
}

// The loaded span has its own field because saving stops at milliseconds, so it can differ from
// the span that went in.
struct SpanCase {
    const char* name;
    TimeSpan span;
    std::vector<double> saved;
    TimeSpan loaded;
};

TEST(SaveUtilsSpan, FiveSignedComponents) {
    const std::vector<SpanCase> cases = {
        {"1d 2h 3m 4.5678s loses the 0.8 ms", TimeSpan(1, 2, 3, 4, 567) + TimeSpan::FromTicks(8000), {1, 2, 3, 4, 567},
         TimeSpan(1, 2, 3, 4, 567)},
        {"minus 90 minutes", TimeSpan::FromMinutes(-90), {0, -1, -30, 0, 0}, TimeSpan::FromMinutes(-90)},
        {"minus 2.5 days", TimeSpan::FromDays(-2.5), {-2, -12, 0, 0, 0}, TimeSpan::FromDays(-2.5)},
        {"minus 1 ms", TimeSpan::FromMilliseconds(-1), {0, 0, 0, 0, -1}, TimeSpan::FromMilliseconds(-1)},
        {"zero", TimeSpan::Zero(), {0, 0, 0, 0, 0}, TimeSpan::Zero()},
    };
    // Every nonzero component carries the sign of the span: -90 minutes becomes -1 hour and -30
    // minutes. A millisecond is 10,000 ticks, so the extra 8,000 ticks in the first case are
    // dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto saved = SaveUtils::SaveTimeSpan(c.span);
        EXPECT_EQ(AsNumbers(saved), c.saved);
        EXPECT_EQ(SaveUtils::LoadTimeSpan(saved), c.loaded);
    }
}

TEST(SaveUtilsSpan, LoadAddsComponentsAndFallsBack) {
    EXPECT_EQ(SaveUtils::LoadTimeSpan(Numbers({0, 0, 90, 0, 0})), TimeSpan::FromMinutes(90));
    // Components are summed without range checks on each: 24 hours minus 25 hours is -1 hour.
    EXPECT_EQ(SaveUtils::LoadTimeSpan(Numbers({1, -25, 0, 0, 0})), TimeSpan::FromHours(-1));
    // A fractional component is cut toward zero before it is added, so 2.9 seconds counts as 2.
    EXPECT_EQ(SaveUtils::LoadTimeSpan(Numbers({0, 0, 0, 2.9, 0})), TimeSpan::FromSeconds(2));
    // A bare number is read as ticks, again cut toward zero.
    EXPECT_EQ(SaveUtils::LoadTimeSpan(SaveValue::From(-12345678.9)), TimeSpan::FromTicks(-12345678));
    EXPECT_EQ(SaveUtils::LoadTimeSpan(nullptr), TimeSpan::Zero());
    EXPECT_EQ(SaveUtils::LoadTimeSpan(SaveValue::From("01:00:00")), TimeSpan::Zero());
    const TimeSpan fallback = TimeSpan::FromHours(5);
    EXPECT_EQ(SaveUtils::LoadTimeSpan(nullptr, fallback), fallback);
    for (const SaveValuePtr& bad : {SaveValuePtr(Numbers({1, 2, 3, 4})), SaveValuePtr(Numbers({2e9, 2e9, 0, 0, 0})),
                                    SaveValue::From(1e19), SaveValue::From(std::nan(""))}) {
        // The bad forms are an array one element short, a sum too large, a tick count above the
        // 64-bit limit of about 9.2e18, and NaN. In the second, 2e9 itself fits an int, but that
        // many days come to about 1.7e21 ticks.
        TestSupport::LogCapture::Get().Clear();
        EXPECT_EQ(SaveUtils::LoadTimeSpan(bad, fallback), fallback);
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Warning), 1);
    }
}

TEST(SaveUtilsVector, ThreeNumbersWithFallbacks) {
    auto saved = SaveUtils::SaveVector3({1.5f, -2.25f, 0.1f});
    // The float 0.1f widened to double is not the double 0.1, so the expected value is widened the
    // same way.
    EXPECT_EQ(AsNumbers(saved), (std::vector<double>{1.5, -2.25, static_cast<double>(0.1f)}));
    Engine::Vector3 loaded = SaveUtils::LoadVector3(saved);
    EXPECT_EQ(loaded.x, 1.5f);
    EXPECT_EQ(loaded.y, -2.25f);
    EXPECT_EQ(loaded.z, 0.1f);

    auto withText = Numbers({4, 5});
    withText->Add("six");
    // The text in third place reads as 0, and this fourth element is ignored.
    withText->Add(7);
    Engine::Vector3 partial = SaveUtils::LoadVector3(withText);
    EXPECT_EQ(partial.x, 4.0f);
    EXPECT_EQ(partial.y, 5.0f);
    EXPECT_EQ(partial.z, 0.0f);

    const Engine::Vector3 fallback{9, 9, 9};
    EXPECT_EQ(SaveUtils::LoadVector3(nullptr, fallback).x, 9.0f);
    EXPECT_EQ(SaveUtils::LoadVector3(SaveValue::From(1), fallback).x, 9.0f);
    EXPECT_EQ(SaveUtils::LoadVector3(nullptr).x, 0.0f);
    TestSupport::LogCapture::Get().Clear();
    // With too few elements the whole fallback is returned, so y is 9 and not the 2 that was
    // present.
    EXPECT_EQ(SaveUtils::LoadVector3(Numbers({1, 2}), fallback).y, 9.0f);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Warning), 1);
}

TEST(DateTimeExtensions, EpochTimesTruncateTowardZero) {
    DateTime beforeEpoch(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ToMillis(beforeEpoch), -500);
    // -500 ms is half a second before the epoch; truncation gives 0 where rounding down would give
    // -1.
    EXPECT_EQ(DateTimeExtensions::ToEpoch(beforeEpoch), 0);
    EXPECT_EQ(DateTimeExtensions::ToEpoch(DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc)), -1);
    EXPECT_EQ(DateTimeExtensions::ToMillis(DateTime(2020, 2, 29, 13, 5, 9, 123, DateTimeKind::Utc)), 1582981509123);
    // The epoch is taken in the date's own kind: a local reading is not converted.
    {
        TestSupport::ScopedFakeClock clock(TimeSpan::FromHours(2));
        // Had the local time been converted with the two-hour offset, the result would be
        // -7199000.
        EXPECT_EQ(DateTimeExtensions::ToMillis(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Local)), 1000);
    }

    DateTime day = DateTimeExtensions::FromEpoch(86400);
    EXPECT_EQ(day, DateTime(1970, 1, 2));
    EXPECT_EQ(day.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::FromEpochMillis(-500), beforeEpoch);
    // Counts beyond the range of dates are clamped to its ends instead of overflowing.
    EXPECT_EQ(DateTimeExtensions::FromEpoch(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTimeExtensions::FromEpochMillis(INT64_MIN), DateTime::MinValue());
}

}  // namespace
