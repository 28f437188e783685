/*
 * Checks the JSON helper in both directions: text read into JsonValue, and JsonValue written back
 * as compact ASCII text. The reading tests put a text in and compare the kind and the rewritten
 * text, so they lean on the writer too; the writing tests build their values in code instead.
 * Reading does not report errors by exception here: malformed text comes back as a null value, or
 * as an empty container from the dictionary and list readers. The last tests hold the limits,
 * which are broken UTF-8 and nesting depth.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/json/json_helper.hpp"

using HVFramework::Utilities::JsonValue;
namespace JsonHelper = HVFramework::Utilities::JsonHelper;

namespace {

// A value read from text, described by its kind and its compact text, so one table shows both.
struct ReadCase {
    // Also streamed into each failed expectation, since it identifies the row.
    std::string text;
    // Checked apart from the text because the written form alone can hide a difference: a
    // malformed text and the literal null both end up as "null".
    JsonValue::value_t kind;
    std::string written;  // ToJson of the value read
};

std::string Describe(const JsonValue& value) { return JsonHelper::ToJson(value); }

}  // namespace

// Rows are independent and use non-fatal expectations, so one run reports all the rows that
// differ. Malformed numbers and malformed structure part ways: "12abc" is still an integer of
// value 0, while "[1,2" makes the whole result null.
TEST(JsonHelper, ReadsEachKindOfValueIntoTheValueModel) {
    using K = JsonValue::value_t;
    const std::vector<ReadCase> cases = {
        // plain values
        {"true", K::boolean, "true"},
        {"false", K::boolean, "false"},
        {"null", K::null, "null"},
        {"  42  ", K::number_integer, "42"},
        {"-7", K::number_integer, "-7"},
        {"01", K::number_integer, "1"},
        {"9223372036854775807", K::number_integer, "9223372036854775807"},
        {"-9223372036854775808", K::number_integer, "-9223372036854775808"},
        {"5.0", K::number_float, "5.0"},
        {"-0.25", K::number_float, "-0.25"},
        {"2.5e3", K::number_float, "2500.0"},
        // an exponent without a point, and an integer beyond 64 bits, are doubles rather than 0
        {"1e5", K::number_float, "100000.0"},
        {"1E-2", K::number_float, "0.01"},
        {"9223372036854775808", K::number_float, "9.223372036854776e+18"},
        // number texts that do not parse give 0 of their kind
        {"1.2.3", K::number_float, "0.0"},
        {"-", K::number_integer, "0"},
        {"12abc", K::number_integer, "0"},
        {"1e", K::number_integer, "0"},
        {"1e999", K::number_float, "0.0"},
        // texts and their escapes
        {R"("plain")", K::string, R"("plain")"},
        {R"("q\" b\\ s\/ \b\f\n\r\t")", K::string, R"("q\" b\\ s/ \b\f\n\r\t")"},
        {R"("caf\u00e9")", K::string, R"("caf\u00e9")"},
        {R"("\u00C9\u20ac")", K::string, R"("\u00c9\u20ac")"},
        {R"("\ud83d\ude00")", K::string, R"("\ud83d\ude00")"},
        {R"("\ud83d!")", K::string, R"("\ufffd!")"},  // a lone surrogate
        {R"("\ude00")", K::string, R"("\ufffd")"},
        {"\"caf\xC3\xA9\"", K::string, R"("caf\u00e9")"},  // raw UTF-8
        {"\"a\xFF" "b\"", K::string, R"("a\ufffdb")"},         // a byte that is no UTF-8
        {R"("\q")", K::string, R"("q")"},                  // an unknown escape keeps its character
        // containers, order and repeated keys
        {"[1,2]", K::array, "[1,2]"},
        {"[ ]", K::array, "[]"},
        {R"({"b":1,"a":{"c":[true,null]}})", K::object, R"({"b":1,"a":{"c":[true,null]}})"},
        {R"({"a":1,"b":2,"a":3})", K::object, R"({"a":3,"b":2})"},
        {"[1 2,,3,]", K::array, "[1,2,3]"},  // commas are separators only
        // the first value only
        {"[1] [2]", K::array, "[1]"},
        {"7 garbage", K::number_integer, "7"},
        {"\xEF\xBB\xBF{\"a\":1}", K::object, R"({"a":1})"},  // byte-order mark
        // empty and malformed text gives absent
        {"", K::null, "null"},
        {"   ", K::null, "null"},
        {R"({"a" 5})", K::null, "null"},
        {R"({1:2})", K::null, "null"},
        {R"({"a":})", K::null, "null"},
        {R"({"a":1)", K::null, "null"},
        {"[1,2", K::null, "null"},
        {R"({"a":[1,{"b" 2}],"c":3})", K::null, "null"},  // an inner error spoils the whole value
        {R"("unterminated)", K::null, "null"},
        {R"("\u12")", K::null, "null"},
        {R"("\u12g4")", K::null, "null"},
        {"tru", K::null, "null"},
        {"[undefined]", K::null, "null"},
        {"+5", K::null, "null"},
        {"}", K::null, "null"},
    };
    for (const auto& c : cases) {
        // A fresh value is read for each row, so nothing carries over from one text to the next.
        JsonValue value = JsonHelper::ObjectFromJson(c.text);
        EXPECT_EQ(value.type(), c.kind) << c.text;
        EXPECT_EQ(Describe(value), c.written) << c.text;
    }
}

TEST(JsonHelper, IntegersAreSignedSixtyFourBitAndDoublesStayDoubles) {
    // 4294967296 is 2 to the power 32, one more than 32 unsigned bits can hold, so a narrower
    // integer would lose it.
    JsonValue map = JsonHelper::DictionaryFromJson(R"({"a":5,"b":5.0,"c":4294967296})");
    ASSERT_TRUE(map["a"].is_number_integer());
    // Signedness is pinned separately, because code that asks for the exact kind would treat an
    // unsigned 5 differently from a signed one.
    EXPECT_FALSE(map["a"].is_number_unsigned());
    EXPECT_EQ(map["a"].get<std::int64_t>(), 5);
    EXPECT_TRUE(map["b"].is_number_float());
    EXPECT_EQ(map["b"].get<double>(), 5.0);
    EXPECT_EQ(map["c"].get<std::int64_t>(), 4294967296);
}

// Callers can index or iterate the result without first checking its shape. A well-formed text of
// the wrong shape and a malformed one are treated alike: "42" and "" both give {} from one reader
// and [] from the other.
TEST(JsonHelper, DictionaryAndListGiveEmptyContainersForTextOfAnotherShape) {
    struct Case {
        std::string text;
        std::string dictionary;
        std::string list;
    };
    const std::vector<Case> cases = {
        {"[1,2]", "{}", "[1,2]"},
        {R"({"a":1})", R"({"a":1})", "[]"},
        {R"({"a" 5})", "{}", "[]"},
        {"", "{}", "[]"},
        {"42", "{}", "[]"},
        {"null", "{}", "[]"},
    };
    for (const auto& c : cases) {
        JsonValue dictionary = JsonHelper::DictionaryFromJson(c.text);
        JsonValue list = JsonHelper::ListFromJson(c.text);
        EXPECT_TRUE(dictionary.is_object()) << c.text;
        EXPECT_TRUE(list.is_array()) << c.text;
        EXPECT_EQ(JsonHelper::ToJson(dictionary), c.dictionary) << c.text;
        EXPECT_EQ(JsonHelper::ToJson(list), c.list) << c.text;
    }
    JsonValue list = JsonHelper::ListFromJson("[1,2]");
    EXPECT_TRUE(list[0].is_number_integer());
}

TEST(JsonHelper, WritesCompactTextWithEveryCharacterOutsidePrintableAsciiEscaped) {
    JsonValue value = JsonValue::object();
    value["text"] = "\xC3\xA9";                      // é
    value["controls"] = "\"\\/\b\f\n\r\t\x01\x1F\x7F";
    // U+1F600 lies above 0xFFFF and needs a surrogate pair: less 0x10000 it is 0xF600, whose top
    // ten bits give 0xD83D and low ten bits 0xDE00.
    value["emoji"] = "\xF0\x9F\x98\x80";
    value["list"] = JsonValue::array({std::int64_t{1}, "x", nullptr, true, 2.5});
    // JSON has no notation for NaN, so the writer puts null in its place.
    value["nan"] = std::numeric_limits<double>::quiet_NaN();
    // The expected keys stand in the order they were assigned, which the object has to preserve.
    EXPECT_EQ(JsonHelper::ToJson(value),
              R"({"text":"\u00e9","controls":"\"\\/\b\f\n\r\t\u0001\u001f\u007f","emoji":"\ud83d\ude00",)"
              R"("list":[1,"x",null,true,2.5],"nan":null})");
}

// A float widened to double shows its rounding error: 0.1f cast gives 0.10000000149011612.
// FloatValue is the way to get the short "0.1" for the same number. The last row shows that
// unsigned values above the signed range are written in full, although the reader would turn such
// a text into a double.
TEST(JsonHelper, NumbersAreWrittenInTheirShortestRoundTripForm) {
    struct Case {
        JsonValue value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {JsonValue(0.1), "0.1"},
        {JsonValue(5.0), "5.0"},
        {JsonValue(1e100), "1e+100"},
        {JsonHelper::FloatValue(0.1f), "0.1"},
        {JsonHelper::FloatValue(3.14159f), "3.14159"},
        {JsonValue(static_cast<double>(0.1f)), "0.10000000149011612"},
        {JsonValue(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {JsonValue(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonHelper::ToJson(c.value), c.text);
}

TEST(JsonHelper, TextWrittenReadsBackAsTheSameValue) {
    // Already in the writer's own form, with lower-case escapes, "1e+100" and no spaces; otherwise
    // the comparison of texts could not hold.
    const std::string text =
        R"({"name":"\u00c9t\u00e9 \ud83d\ude00","n":-12,"x":1e+100,"y":0.5,"on":false,"none":null,)"
        R"("list":[[],{},"a\"b"]})";
    JsonValue value = JsonHelper::ObjectFromJson(text);
    ASSERT_TRUE(value.is_object());
    EXPECT_EQ(JsonHelper::ToJson(value), text);
    EXPECT_EQ(JsonHelper::ObjectFromJson(JsonHelper::ToJson(value)), value);
}

// The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, so a string assembled in code
// cannot make the writer fail.
TEST(JsonHelper, TextWithBrokenUtf8BuiltInCodeIsWrittenNotThrown) {
    JsonValue value = std::string("a\xFF");
    EXPECT_EQ(JsonHelper::ToJson(value), R"("a\ufffd")");
}

TEST(JsonHelper, DeepNestingGivesAbsentInsteadOfExhaustingTheStack) {
    // These brackets are never closed, so null would be right at any limit; the point is that
    // reading returns at all. The balanced texts below fix the exact limit.
    std::string deep(100000, '[');
    EXPECT_TRUE(JsonHelper::ObjectFromJson(deep).is_null());
    std::string allowed = std::string(JsonHelper::kMaxDepth, '[') + std::string(JsonHelper::kMaxDepth, ']');
    EXPECT_TRUE(JsonHelper::ObjectFromJson(allowed).is_array());
    // One balanced level more than the allowed text, so depth is the sole reason for the null.
    std::string tooDeep = "[" + allowed + "]";
    EXPECT_TRUE(JsonHelper::ObjectFromJson(tooDeep).is_null());
}
