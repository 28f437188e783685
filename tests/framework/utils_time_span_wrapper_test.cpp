/*
 * Pins down how a TimeSpanWrapper turns its integer components into a TimeSpan, how it is filled
 * from one, and how it is read from JSON. Components may lie outside their usual range, because
 * the conversion adds them up instead of checking them. JSON arrives by two routes:
 * Engine::FieldIO reports a bad value through its result and an error text, while from_json throws
 * std::invalid_argument. The Range types go through the same field reader, and one of them is also
 * written back to JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/type_builder.hpp"
#include "framework/system/time_span.hpp"
#include "framework/util/range.hpp"
#include "framework/util/time_span_wrapper.hpp"

using HVFramework::Util::Utils::TimeSpanWrapper;
using System::TimeSpan;

TEST(UtilsTimeSpanWrapper, ComponentsAddUpWhateverTheirRange) {
    // 25 hours carry over into the day: 24 of them make one day and one hour is left.
    TimeSpanWrapper hours{0, 25, 0, 0, 0};
    TimeSpan span = hours;
    EXPECT_EQ(span, TimeSpan(1, 1, 0, 0));
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);

    EXPECT_EQ((TimeSpanWrapper{0, 0, 90, 0, 0}).ToTimeSpan(), TimeSpan(1, 30, 0));
    // 1500 ms is one second and 500 ms, so the 4 seconds become 5.
    EXPECT_EQ((TimeSpanWrapper{1, 2, 3, 4, 1500}).ToTimeSpan(), TimeSpan(1, 2, 3, 5, 500));
    // A negative component is subtracted: 60 minutes less 30 leaves 30.
    EXPECT_EQ((TimeSpanWrapper{0, 1, -30, 0, 0}).ToTimeSpan(), TimeSpan(0, 30, 0));
}

TEST(UtilsTimeSpanWrapper, SettingFromASpanKeepsTheMilliseconds) {
    TimeSpanWrapper wrapper{0, 0, 0, 0, 7};
    // Only days to seconds are taken over. The span's 500 ms are dropped and the wrapper's own 7
    // stay, so converting back does not give the same span.
    wrapper.SetFromTimeSpan(TimeSpan(1, 2, 3, 4, 500));
    EXPECT_EQ(wrapper._days, 1);
    EXPECT_EQ(wrapper._hours, 2);
    EXPECT_EQ(wrapper._minutes, 3);
    EXPECT_EQ(wrapper._seconds, 4);
    EXPECT_EQ(wrapper._milliseconds, 7);
    EXPECT_EQ(wrapper.ToTimeSpan(), TimeSpan(1, 2, 3, 4, 7));
}

TEST(UtilsTimeSpanWrapper, AuthoredRecordsReadFromJsonThroughTheFieldReader) {
    // The reader needs a context for looking up references. These records hold none, so both
    // lookups simply fail.
    struct NoReferences : Engine::FieldContext {
        Engine::Object* ResolveObject(const std::string&, std::string& error) override {
            error = "none";
            return nullptr;
        }
        Engine::Object* ResolveAsset(const std::string&, std::string& error) override {
            error = "none";
            return nullptr;
        }
    } context;
    std::string error;

    TimeSpanWrapper wrapper;
    // Components absent from the JSON count as zero: 25 hours and 30 seconds give 1 day, 1 hour
    // and 30 seconds.
    ASSERT_TRUE(Engine::FieldIO<TimeSpanWrapper>::Read(nlohmann::json::parse(R"({"_hours":25,"_seconds":30})"), wrapper,
                                                       context, error));
    EXPECT_EQ(wrapper.ToTimeSpan(), TimeSpan(1, 1, 0, 30));

    HVFramework::Util::Utils::Range range;
    ASSERT_TRUE(Engine::FieldIO<HVFramework::Util::Utils::Range>::Read(nlohmann::json::parse(R"({"Min":1.5,"Max":3})"),
                                                                     range, context, error));
    EXPECT_EQ(range.Min, 1.5f);
    EXPECT_EQ(range.Max, 3.0f);

    HVFramework::Util::Utils::RangeInt ints;
    // Min is absent here and keeps its default of 0.
    ASSERT_TRUE(Engine::FieldIO<HVFramework::Util::Utils::RangeInt>::Read(nlohmann::json::parse(R"({"Max":4})"), ints,
                                                                        context, error));
    EXPECT_EQ(ints.Min, 0);
    EXPECT_EQ(ints.Max, 4);

    EXPECT_FALSE(Engine::FieldIO<HVFramework::Util::Utils::Range>::Read(nlohmann::json::parse(R"({"Min":"low"})"), range,
                                                                      context, error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the text compared below can only come from the next read.
    error.clear();
    EXPECT_FALSE(Engine::FieldIO<TimeSpanWrapper>::Read(nlohmann::json::parse("[1,2]"), wrapper, context, error));
    EXPECT_EQ(error, "expected an object of time components");

    // The range converts to JSON implicitly. nlohmann::json sorts object keys, hence Max before
    // Min, and writes whole floats with a trailing ".0".
    nlohmann::json written = HVFramework::Util::Utils::Range(2.0f, 5.0f);
    EXPECT_EQ(written.dump(), R"({"Max":5.0,"Min":2.0})");
}

TEST(UtilsTimeSpanWrapper, EachMemberMustBeAWholeNumberWithin32BitsAndABadOneKeepsTheDefault) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The first two values lie one step outside the 32-bit limits. Each message repeats the value
    // as JSON prints it, so the string keeps its quotes and 1e12 appears as 1000000000000.0.
    const Case cases[] = {
        {R"({"_days": 2147483648})", "_days: 2147483648 is not a whole number within 32 bits"},
        {R"({"_hours": -2147483649})", "_hours: -2147483649 is not a whole number within 32 bits"},
        {R"({"_minutes": 1.5})", "_minutes: 1.5 is not a whole number within 32 bits"},
        {R"({"_seconds": "30"})", R"(_seconds: "30" is not a whole number within 32 bits)"},
        {R"({"_milliseconds": true})", "_milliseconds: true is not a whole number within 32 bits"},
        {R"({"_days": 1e12})", "_days: 1000000000000.0 is not a whole number within 32 bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The 7 minutes are there to be lost: a reader that cleared or partly filled the wrapper
        // before throwing would change them.
        TimeSpanWrapper wrapper{0, 0, 7, 0, 0};
        try {
            from_json(nlohmann::json::parse(c.json), wrapper);
            // Reached only when the bad value was accepted without an exception.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_EQ(wrapper.ToTimeSpan(), TimeSpan(0, 7, 0)) << "the value held before stays whole";
    }

    // The limits themselves and whole numbers written with a point are lengths.
    TimeSpanWrapper edges;
    from_json(nlohmann::json::parse(R"({"_days": 2147483647, "_hours": -2147483648, "_minutes": 3.0})"), edges);
    EXPECT_EQ(edges._days, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
    // plain int literal.
    EXPECT_EQ(edges._hours, -2147483647 - 1);
    EXPECT_EQ(edges._minutes, 3);
}
