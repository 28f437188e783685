/*
 * Checks how save values are created, converted, stored in objects and arrays, printed for
 * debugging and carried through Base64. Values made by SaveValue::From or by the containers' own
 * Set and Add are read back through static As functions, which accept a null pointer and give a
 * default for a value of another kind. A null pointer stands for an absent value, which differs
 * both from a missing key and from a string value with no text. Refused keys are matched against
 * expected log errors, and refused Base64 text gives a null object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_value.hpp"
#include "framework/system/convert.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;

namespace {

std::string Key(int i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

// Unnamed is left out of EnumNames, so as a key it becomes the text "7".
enum class Tag { Level = 0, Coins = 1, Unnamed = 7 };
constexpr auto EnumNames(Tag) {
    return std::array{std::pair{Tag::Level, std::string_view("Level")},
                      std::pair{Tag::Coins, std::string_view("Coins")}};
}

TEST(SaveValue, InstantiateMakesEmptyValuesOfKnownKindsOnly) {
    // Valid codes run from 1 to 5, so 0 and 6 are the nearest ones outside.
    for (int code : {0, 6, -1, 255}) EXPECT_EQ(SaveValue::Instantiate(code), nullptr) << code;
    EXPECT_EQ(SaveValue::Instantiate(1)->GetSaveValueType(), SaveValueType::Object);
    EXPECT_EQ(SaveValue::Instantiate(2)->GetSaveValueType(), SaveValueType::Array);
    EXPECT_EQ(SaveValue::AsString(SaveValue::Instantiate(3)), "");
    EXPECT_EQ(SaveValue::AsDouble(SaveValue::Instantiate(4)), 0.0);
    EXPECT_FALSE(SaveValue::AsBool(SaveValue::Instantiate(5)));
}

// One value with the result each conversion must give, so that every conversion is tried on every
// kind.
struct ConversionCase {
    const char* name;
    SaveValuePtr value;
    int asInt;
    int64_t asLong;
    float asFloat;
    std::string asString;
    bool asBool;
};

TEST(SaveValue, ConversionsNeverParseAndFallBackByKind) {
    const double big = 9007199254740993.0;  // 2^53 + 1 rounds to 2^53 as a double
    const std::vector<ConversionCase> cases = {
        {"absent", nullptr, 0, 0, 0.0f, "", false},
        {"2.9", SaveValue::From(2.9), 2, 2, 2.9f, "", false},
        {"-2.9", SaveValue::From(-2.9), -2, -2, -2.9f, "", false},
        {"number 1 is not true", SaveValue::From(1), 1, 1, 1.0f, "", false},
        {"2^53 + 1 from a long", SaveValue::From(static_cast<int64_t>(9007199254740993)), INT32_MAX,
         9007199254740992, static_cast<float>(big), "", false},
        {"huge saturates", SaveValue::From(1e300), INT32_MAX, INT64_MAX, std::numeric_limits<float>::infinity(), "",
         false},
        {"minus huge saturates", SaveValue::From(-1e300), INT32_MIN, INT64_MIN, -std::numeric_limits<float>::infinity(),
         "", false},
        {"NaN gives 0", SaveValue::From(std::nan("")), 0, 0, std::nanf(""), "", false},
        {"text 5", SaveValue::From("5"), 0, 0, 0.0f, "5", false},
        {"text true", SaveValue::From("true"), 0, 0, 0.0f, "true", false},
        {"bool", SaveValue::From(true), 0, 0, 0.0f, "", true},
        {"object", std::make_shared<SaveObject>(), 0, 0, 0.0f, "", false},
    };
    // Integers are cut toward zero and saturate: 9007199254740992 read as int gives INT32_MAX. A
    // float overflows to infinity instead, as 1e300 is far above its limit of about 3.4e38.
    // Numbers are not formatted by AsString, nor is text parsed by the number conversions.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveValue::AsInt(c.value), c.asInt);
        EXPECT_EQ(SaveValue::AsLong(c.value), c.asLong);
        // NaN is not equal to itself, so an equality check would fail even on the right result.
        if (std::isnan(c.asFloat)) {
            EXPECT_TRUE(std::isnan(SaveValue::AsFloat(c.value)));
        } else {
            EXPECT_EQ(SaveValue::AsFloat(c.value), c.asFloat);
        }
        EXPECT_EQ(SaveValue::AsString(c.value), c.asString);
        EXPECT_EQ(SaveValue::AsBool(c.value), c.asBool);
    }
}

TEST(SaveValue, AbsentStringsStayAbsentUntilWritten) {
    // An empty optional still makes a value of String kind; only its text is absent. A null char
    // pointer, tested below, makes no value at all.
    SaveValuePtr absent = SaveValue::From(std::optional<std::string>());
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(absent->GetSaveValueType(), SaveValueType::String);
    EXPECT_EQ(SaveValue::AsNullableString(absent), std::nullopt);
    EXPECT_EQ(SaveValue::AsString(absent), "");
    EXPECT_EQ(absent->ToString(), "");
    // A value of another kind gives an empty string here, not nullopt, which is kept for a string
    // value without text.
    EXPECT_EQ(SaveValue::AsNullableString(SaveValue::From(3)), "");
    EXPECT_EQ(SaveValue::From(static_cast<const char*>(nullptr)), nullptr);

    // Its binary form is the empty string, so it reads back as "".
    auto object = std::make_shared<SaveObject>();
    object->Set("s", absent);
    auto back = SaveObject::FromBase64String(object->ToBase64String());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(SaveValue::AsNullableString(back->Get("s")), "");
}

TEST(SaveObject, KeepsFirstInsertionOrderAndReplacesInPlace) {
    SaveObject object;
    // Past the size where lookups switch to a hash index, so both paths are covered.
    for (int i = 0; i < 40; ++i) object.Set(Key(i), i);
    // One early and one late key are replaced; the order check below would show either of them
    // moving to the end.
    object.Set("k3", "replaced");
    object.Set("k30", 300);
    std::vector<std::string> keys;
    for (const auto& [key, value] : object) keys.push_back(key);
    // The loop below indexes 40 keys, so a wrong size must stop the test here.
    ASSERT_EQ(keys.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(keys[static_cast<size_t>(i)], Key(i));
    EXPECT_EQ(SaveValue::AsString(object.Get("k3")), "replaced");
    EXPECT_EQ(SaveValue::AsInt(object.Get("k30")), 300);
    EXPECT_EQ(SaveValue::AsInt(object.Get("k39")), 39);
    EXPECT_TRUE(object.Has("k0"));
    EXPECT_FALSE(object.Has("K0"));  // ordinal, case-sensitive
}

TEST(SaveObject, GetWithFallbackDistinguishesAbsentKeyFromAbsentValue) {
    SaveObject object;
    object.Set("null", nullptr);
    EXPECT_TRUE(object.Has("null"));
    // The key exists, so its null value is returned and the fallback of 5 is not used.
    EXPECT_EQ(object.Get("null", 5), nullptr);
    EXPECT_EQ(SaveValue::AsInt(object.Get("missing", 5)), 5);
    EXPECT_EQ(object.Get("missing"), nullptr);
}

TEST(SaveObject, EnumKeysAreMemberNames) {
    SaveObject object;
    // The key is stored as the member's name, so text and enum reach the same entry in either
    // direction.
    object.Set(Tag::Level, 12);
    // The middle argument is a comment and does not become part of the entry.
    object.Set("Coins", "comment: soft currency", 400);
    object.Set(Tag::Unnamed, true);
    EXPECT_EQ(SaveValue::AsInt(object.Get("Level")), 12);
    EXPECT_EQ(SaveValue::AsInt(object.Get(Tag::Coins)), 400);
    EXPECT_TRUE(object.Has("7"));
    EXPECT_TRUE(object.Has(Tag::Unnamed));
    EXPECT_EQ(SaveValue::AsInt(object.Get(Tag::Level, 0)), 12);
    EXPECT_EQ(object.Count(), 3u);
}

TEST(SaveObject, RefusesKeysThatWouldReadBackAsReferences) {
    SaveObject object;
    for (const char* key : {"$0", "$12", "$ 3 ", "$+4", "$-2"}) {
        std::string expected = "Save key \"";
        expected.append(key).append("\" refused");
        // The error must be expected before Set logs it. The refused key then leaves no entry
        // behind.
        TestSupport::ExpectError(expected);
        object.Set(key, 1);
        EXPECT_FALSE(object.Has(key)) << key;
    }
    // Texts that are not references stay ordinary keys.
    for (const char* key : {"$", "$-1", "$x", "$1.5", "a$1", "$99999999999"}) {
        // A reference is "$" followed by an integer, where spaces and a sign are allowed.
        // "$99999999999" does not fit 32 bits, and "$-1" stays an ordinary key although "$-2" is
        // refused.
        object.Set(key, 1);
        EXPECT_TRUE(object.Has(key)) << key;
    }
}

TEST(SaveValue, DebugTextsByKind) {
    EXPECT_EQ(SaveValue::From("  padded\t\n")->ToString(), "padded");
    EXPECT_EQ(SaveValue::From(true)->ToString(), "1");
    EXPECT_EQ(SaveValue::From(false)->ToString(), "0");
    const std::vector<std::pair<double, std::string>> numbers = {
        {1, "1"},           {-2.5, "-2.5"},     {0.1, "0.1"},         {1e15, "1E+15"},
        {123456789012345, "123456789012345"},   {0.0001, "0.0001"},   {1.5e-7, "1.5E-07"},
        {0.00012, "0.00012"},                   {0.00001, "1E-05"},   {-0.000012, "-1.2E-05"},
        {1e14, "100000000000000"},              {1.5e15, "1.5E+15"},
        {0, "0"},           {1.0 / 3, "0.3333333333333333"},          {-1e300, "-1E+300"},
        {std::numeric_limits<double>::infinity(), "Infinity"},        {std::nan(""), "NaN"},
    };
    // Plain digits are used from 0.0001 up to below 1e15, and exponent form outside that: 1e14 is
    // written out, 1e15 becomes 1E+15 and 0.00001 becomes 1E-05. The exponent has at least two
    // digits.
    for (const auto& [number, text] : numbers) EXPECT_EQ(SaveValue::From(number)->ToString(), text) << text;

    auto inner = std::make_shared<SaveObject>();
    inner->Set("a", 1);
    auto list = std::make_shared<SaveArray>();
    list->Add("x");
    list->Add(nullptr);
    list->Add(inner);
    SaveObject object;
    object.Set("b", " text ");
    object.Set("list", list);
    object.Set("none", nullptr);
    // Values are written as JSON strings of their own debug text, apart from null. A nested
    // container is therefore a string too, and its quotes are escaped once more at each level,
    // which is why the innermost object is escaped twice here and once in the list's own text.
    EXPECT_EQ(object.ToJsonString(), R"({"b":"text","list":"[\"x\",null,\"{\\\"a\\\":\\\"1\\\"}\"]","none":null})");
    EXPECT_EQ(list->ToJsonString(), R"(["x",null,"{\"a\":\"1\"}"])");
    // Bytes that are not UTF-8 are replaced in the debug text instead of failing.
    SaveObject odd;
    odd.Set("bad", std::string("\xFF\xFE"));
    // Each of the two bad bytes becomes its own U+FFFD, three bytes long in UTF-8.
    EXPECT_EQ(odd.ToJsonString(), "{\"bad\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

TEST(SaveArray, PositionsAndComments) {
    SaveArray array;
    array.Add(1);
    array.Add("two", "comment only");
    EXPECT_EQ(array.Count(), 2);
    EXPECT_EQ(SaveValue::AsString(array[1]), "two");
    // Positions outside the array give null instead of failing, both past the end and below zero.
    EXPECT_EQ(array.At(2), nullptr);
    EXPECT_EQ(array.At(-1), nullptr);
}

TEST(SaveObject, Base64FormHoldsOnlyTheWrittenBytesAndIgnoresTrailingOnes) {
    auto object = std::make_shared<SaveObject>();
    object->Set("A", 1);
    std::string text = object->ToBase64String();
    auto bytes = System::Convert::FromBase64String(text);
    ASSERT_TRUE(bytes.has_value());
    // count (4) + key "A" (2) + type (1) + double (8)
    EXPECT_EQ(bytes->size(), 15u);

    // A text from a writer that padded with zero bytes still reads.
    bytes->resize(256, 0);
    // The count says one entry, so reading ends after 15 bytes and the other 241 are ignored.
    auto back = SaveObject::FromBase64String(System::Convert::ToBase64String(*bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(SaveValue::AsInt(back->Get("A")), 1);

    EXPECT_EQ(SaveObject::FromBase64String(""), nullptr);
    std::string error;
    // The error text is optional: the call above passes none.
    EXPECT_EQ(SaveObject::FromBase64String("not base64!", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(SaveObject::FromBase64String("AQAAAA==", &error), nullptr);  // count 1, then nothing
    // The same string is reused, so the search shows that the second failure wrote its own
    // message.
    EXPECT_NE(error.find("count larger"), std::string::npos) << error;
}

}  // namespace
