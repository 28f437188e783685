/*
 * Checks three text helpers: generated identifiers, a string comparer that ignores ASCII case, and
 * a SHA-1 digest written as hex. Generated identifiers are random, so they are tested by shape,
 * range and uniqueness over many draws. The comparer and the digest are tested against tables of
 * fixed inputs and results.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/util/string_ordinal_ignore_case_comparer.hpp"
#include "framework/util/unique_id_generator.hpp"
#include "framework/util/utils_hash.hpp"

using HVFramework::Utilities::StringOrdinalIgnoreCaseComparer;
namespace Ids = HVFramework::Util::UniqueIDGenerator;
namespace Utils = HVFramework::Util::Utils;

TEST(UtilsUniqueIDGenerator, GuidTextHasTheFixedShapeAndDiffersEachTime) {
    // The fixed 4 and the [89ab] digit are the version and variant marks of a random UUID.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string id = Ids::Gen();
        EXPECT_EQ(id.size(), 36u);
        EXPECT_TRUE(std::regex_match(id, shape)) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so a size of 200 shows that no identifier came up twice.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(UtilsUniqueIDGenerator, DigitTextIsAnUnsigned32BitNumber) {
    for (int i = 0; i < 500; ++i) {
        std::string digits = Ids::GenDigit8();
        // An assertion that stops the test, because std::stoull below throws on empty text.
        ASSERT_GE(digits.size(), 1u);
        EXPECT_LE(digits.size(), 10u);
        // Leading zeros are refused, yet "0" alone is accepted.
        EXPECT_TRUE(std::regex_match(digits, std::regex("^(0|[1-9][0-9]*)$"))) << digits;
        EXPECT_LE(std::stoull(digits), 4294967295ull);
    }
}

TEST(UtilsStringComparer, IgnoresAsciiCaseInEqualityAndHash) {
    const auto& comparer = StringOrdinalIgnoreCaseComparer::Default();
    // Comparing addresses shows that Default hands out one shared instance.
    EXPECT_EQ(&comparer, &StringOrdinalIgnoreCaseComparer::Default());
    struct Case {
        std::string x;
        std::string y;
        bool equal;
    };
    // "@" and "`" differ by 0x20, just as "A" and "a" do, and so do "_" and 0x7F. A comparer that
    // merely masked that bit would wrongly call these pairs equal.
    const std::vector<Case> cases = {
        {"Scene_A", "scene_a", true}, {"", "", true},         {"abc", "abcd", false},
        {"[A]", "[a]", true},         {"@", "`", false},      {"\xC3\xA9", "\xC3\xA9", true},
        {"Z", "z", true},             {"_", "\x7F", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comparer.Equals(c.x, c.y), c.equal) << c.x << " / " << c.y;
        // Hashes are compared for equal pairs alone, since unequal strings may share a hash.
        if (c.equal) {
            EXPECT_EQ(comparer.GetHashCode(c.x), comparer.GetHashCode(c.y)) << c.x;
        }
    }
    // The comparer serves as both hasher and equality test, and the lookup below works only if the
    // two agree on case.
    std::unordered_map<std::string, int, StringOrdinalIgnoreCaseComparer, StringOrdinalIgnoreCaseComparer> names;
    names["Scene_A"] = 1;
    EXPECT_EQ(names.count("SCENE_a"), 1u);
}

TEST(UtilsSha1, DigestOfTheAsciiTextAsLowerCaseHex) {
    struct Case {
        std::string data;
        std::string hash;
    };
    // Text outside ASCII is hashed as one "?" per UTF-16 unit, so the é row has the same digest as
    // "?". The literal "a\xFF" "b" is split because the hex escape would otherwise take in the b.
    const std::vector<Case> cases = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"?", "5bab61eb53176449e25c2c82f172b82cb13ffb9d"},
        {"\xC3\xA9", "5bab61eb53176449e25c2c82f172b82cb13ffb9d"},          // é counts as one "?"
        {"caf\xE2\x82\xAC", "fa273df572023fbe97fdf4d56071b702204f5b3b"},   // € too
        {"\xF0\x9F\x98\x80", "16c8f8ac7b57bd5b58b41327228e3fa21201db68"},  // two units: "??"
        {"a\xFF" "b", "c644e1a4ff342fc6853ca057c84ae4b022c8678d"},         // a stray byte
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::CalculateSha1Hash(c.data), c.hash) << c.data;
}
