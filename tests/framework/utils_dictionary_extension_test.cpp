/*
 * Checks dictionary lookup helpers against standard maps and JSON objects, pinning what comes back
 * for present, null, missing and unparsable entries. JSON inputs are parsed from literal text, so
 * a lookup starts from a stored value of a known kind. The tests move from plain lookup with a
 * fallback, through text lookup, to two integer lookups that run over the same inputs and differ
 * when a stored value is not a usable integer.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/json/json_helper.hpp"
#include "framework/util/dictionary_extension.hpp"

namespace Dict = HVFramework::Util::DictionaryExtension;
using HVFramework::Utilities::JsonValue;
namespace JsonHelper = HVFramework::Utilities::JsonHelper;

TEST(UtilsDictionaryExtension, FetchFallsBackForMissingKeysAndAbsentValues) {
    auto five = std::make_shared<int>(5);
    auto fallback = std::make_shared<int>(-1);
    std::map<std::string, std::shared_ptr<int>> map = {{"five", five}, {"null", nullptr}};
    EXPECT_EQ(Dict::Fetch(map, std::string("five"), fallback), five);
    EXPECT_EQ(Dict::Fetch(map, std::string("null"), fallback), fallback);
    EXPECT_EQ(Dict::Fetch(map, std::string("missing"), fallback), fallback);
    // With no fallback given, a missing key yields the empty value of the mapped type, here a null
    // pointer.
    EXPECT_EQ(Dict::Fetch(map, std::string("missing")), nullptr);

    std::unordered_map<int, int> numbers = {{1, 0}};
    EXPECT_EQ(Dict::Fetch(numbers, 1, 9), 0);  // a stored 0 is a value, not an absence
    EXPECT_EQ(Dict::Fetch(numbers, 2, 9), 9);

    JsonValue json = JsonHelper::DictionaryFromJson(R"({"a":1,"n":null})");
    EXPECT_EQ(Dict::Fetch(json, "a", 7), 1);
    EXPECT_EQ(Dict::Fetch(json, "n", 7), 7);
    EXPECT_EQ(Dict::Fetch(json, "missing", 7), 7);
    EXPECT_TRUE(Dict::Fetch(json, "n").is_null());
    // An array has no string keys, so the lookup ends in the fallback instead of an exception.
    EXPECT_EQ(Dict::Fetch(JsonValue::array({1}), "a", 7), 7);
}

TEST(UtilsDictionaryExtension, FetchStringTellsTextFromOtherValues) {
    JsonValue json = JsonHelper::DictionaryFromJson(R"({"s":"text","i":3,"n":null})");
    EXPECT_EQ(Dict::FetchString(json, "s", "fallback"), "text");
    // The fallback covers a missing key. A key that is present but holds a number or null gives
    // nullopt, so callers can tell the two situations apart.
    EXPECT_EQ(Dict::FetchString(json, "i", "fallback"), std::nullopt);
    EXPECT_EQ(Dict::FetchString(json, "n", "fallback"), std::nullopt);
    EXPECT_EQ(Dict::FetchString(json, "missing", "fallback"), "fallback");

    std::map<std::string, std::string> texts = {{"k", "v"}};
    EXPECT_EQ(Dict::FetchString(texts, std::string("k"), "fallback"), "v");
    EXPECT_EQ(Dict::FetchString(texts, std::string("x"), std::nullopt), std::nullopt);
}

TEST(UtilsDictionaryExtension, FetchIntReadsTheStoredTextAndFetchIntParseKeepsTheFallback) {
    JsonValue json = JsonHelper::DictionaryFromJson(
        R"({"twelve":"12","spaced":"  -12 ","plus":"+7","bad":"12a","empty":"","big":"2147483648","min":"-2147483648",)"
        R"("int":12,"long":4294967296,"whole":5.0,"half":5.5,"bool":true,"null":null,"list":[1]})");
    struct Case {
        std::string key;
        int fetchInt;
        int fetchIntParse;
    };
    // The columns differ where a value is present but is not a whole number within 32 bits:
    // FetchInt gives 0 and FetchIntParse gives the fallback 99. Null and missing entries give 99
    // in both. The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal.
    const std::vector<Case> cases = {
        {"twelve", 12, 12}, {"spaced", -12, -12}, {"plus", 7, 7},          {"bad", 0, 99},
        {"empty", 0, 99},   {"big", 0, 99},       {"min", -2147483647 - 1, -2147483647 - 1},
        {"int", 12, 12},    {"long", 0, 99},      {"whole", 5, 5},         {"half", 0, 99},
        {"bool", 0, 99},    {"null", 99, 99},     {"list", 0, 99},         {"missing", 99, 99},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dict::FetchInt(json, c.key, 99), c.fetchInt) << c.key;
        EXPECT_EQ(Dict::FetchIntParse(json, c.key, 99), c.fetchIntParse) << c.key;
    }

    std::map<std::string, std::string> texts = {{"a", "12"}, {"b", "12a"}};
    EXPECT_EQ(Dict::FetchInt(texts, std::string("a"), 99), 12);
    EXPECT_EQ(Dict::FetchInt(texts, std::string("b"), 99), 0);
    // The same "12a" that gave 0 through FetchInt above gives the fallback here.
    EXPECT_EQ(Dict::FetchIntParse(texts, std::string("b"), 99), 99);
    EXPECT_EQ(Dict::FetchIntParse(texts, std::string("c"), 99), 99);

    // Plain maps of numbers read through the number's text form, as the JSON map does.
    struct NumberCase {
        double stored;
        int fetchInt;
        int fetchIntParse;
    };
    // 5.0 reads as 5 and negative zero as 0, while 5.5 is no integer. The last two rows sit on
    // either side of the upper 32-bit limit, and a double holds both exactly.
    const std::vector<NumberCase> numbers = {
        {5.0, 5, 5}, {-0.0, 0, 0}, {5.5, 0, 99}, {2147483647.0, 2147483647, 2147483647}, {2147483648.0, 0, 99},
    };
    for (const auto& c : numbers) {
        std::map<std::string, double> doubles = {{"d", c.stored}};
        EXPECT_EQ(Dict::FetchInt(doubles, std::string("d"), 99), c.fetchInt) << c.stored;
        EXPECT_EQ(Dict::FetchIntParse(doubles, std::string("d"), 99), c.fetchIntParse) << c.stored;
    }
    // A float cannot hold 2147483647, so the limit is approached from above with 2147483648, which
    // it holds exactly.
    std::map<std::string, float> floats = {{"f", 12.0f}, {"top", 2147483648.0f}};
    EXPECT_EQ(Dict::FetchInt(floats, std::string("f"), 99), 12);
    EXPECT_EQ(Dict::FetchInt(floats, std::string("top"), 99), 0);  // one past the 32-bit range
}
