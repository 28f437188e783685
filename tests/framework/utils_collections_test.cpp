/*
 * Checks small helpers for lists, maps, strings, numbers and enums. Compact gives a view that
 * tests the elements as it is walked, whereas Clone, ConcatLists and Split build new lists and
 * AddOrMoveToEnd changes its list in place. The cases centre on the edges: absent elements,
 * repeats, inverted limits and values outside a range.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/layout_dock.hpp"
#include "framework/util/utils_collections.hpp"

namespace Utils = HVFramework::Util::Utils;
using HVFramework::Util::LayoutDock;

namespace {

struct Cloneable {
    int value = 0;
    // Grows by one with each Clone(), which tells a cloned element from a plain copy, where it
    // would stay the same.
    int clones = 0;
    Cloneable Clone() const { return Cloneable{value, clones + 1}; }
};

enum class Signed : int { Minus = -1, Zero = 0, Two = 2, One = 1 };
// The members are listed out of order, so an ascending result has to come from sorting. The
// unnamed parameter only selects the overload by its type.
constexpr std::array<Signed, 4> AllEnumMembers(Signed) { return {Signed::Two, Signed::Minus, Signed::Zero, Signed::One}; }

}  // namespace

TEST(UtilsCollections, CompactDropsAbsentElementsAndEntriesLazily) {
    int a = 1;
    int b = 2;
    std::vector<int*> pointers = {&a, nullptr, &b, nullptr};
    std::vector<int> seen;
    // The pointer can be dereferenced without a check because the view has already skipped the
    // null ones.
    for (int* p : Utils::Compact(pointers)) seen.push_back(*p);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    // Numbers are never absent, zero included.
    std::vector<int> numbers = {0, 1, 0};
    EXPECT_EQ(std::ranges::distance(Utils::Compact(numbers)), 3);

    std::vector<std::optional<std::string>> texts = {"x", std::nullopt, ""};
    EXPECT_EQ(std::ranges::distance(Utils::Compact(texts)), 2);

    auto shared = std::make_shared<int>(5);
    // A map entry is judged by its value, so "b" is dropped together with its key.
    std::map<std::string, std::shared_ptr<int>> map = {{"a", shared}, {"b", nullptr}, {"c", shared}};
    std::vector<std::string> keys;
    for (const auto& [key, value] : Utils::Compact(map)) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "c"}));

    // Lazy: an element that turns absent after the view is made is not seen.
    auto view = Utils::Compact(pointers);
    // The view reads the original vector, which must therefore outlive it. With the first pointer
    // cleared, only the one to b is left.
    pointers[0] = nullptr;
    EXPECT_EQ(std::ranges::distance(view), 1);
}

TEST(UtilsCollections, NoneContainsAnyAndMoveToEnd) {
    std::vector<int> empty;
    std::vector<int> list = {1, 2, 3, 2};
    EXPECT_TRUE(Utils::None(empty));
    EXPECT_FALSE(Utils::None(list));
    EXPECT_TRUE(Utils::None(list, [](int v) { return v > 3; }));
    EXPECT_FALSE(Utils::None(list, [](int v) { return v == 3; }));

    // One common element is enough: 9 is missing but 3 is found.
    EXPECT_TRUE(Utils::ContainsAny(list, std::vector<int>{9, 3}));
    EXPECT_FALSE(Utils::ContainsAny(list, std::vector<int>{9}));
    EXPECT_FALSE(Utils::ContainsAny(empty, list));

    // The 2 at index 1 is taken out and appended, while the later 2 keeps its place relative to
    // the others. A value not in the list, like the 7 below, is simply appended.
    Utils::AddOrMoveToEnd(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2, 2}));  // the first occurrence moves
    Utils::AddOrMoveToEnd(list, 7);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2, 2, 7}));
}

TEST(UtilsCollections, ConcatSkipsAbsentListsAndCloneClonesEachElement) {
    std::vector<int> a = {1, 2};
    std::vector<int> b = {3};
    // Null lists are skipped, and a list named twice contributes twice, in the order given.
    EXPECT_EQ(Utils::ConcatLists<int>({&a, nullptr, &b, &a}), (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_TRUE(Utils::ConcatLists<int>({}).empty());

    std::vector<Cloneable> values = {{1, 0}, {2, 0}};
    auto copies = Utils::Clone(values);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1].value, 2);
    EXPECT_EQ(copies[1].clones, 1);

    // A unique_ptr cannot be copied, so each element is cloned through its pointer into an owner
    // of its own.
    std::vector<std::unique_ptr<Cloneable>> owned;
    owned.push_back(std::make_unique<Cloneable>(Cloneable{4, 0}));
    auto ownedCopies = Utils::Clone(owned);
    EXPECT_EQ(ownedCopies[0].value, 4);
    EXPECT_EQ(ownedCopies[0].clones, 1);
}

// Each separator found adds one piece, so the four commas of ",a,,b," make five. The scan goes
// from the left: "a:::b" splits at the first "::" and leaves ":b".
TEST(UtilsCollections, SplitKeepsEmptyPieces) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a,,b,", ",", {"", "a", "", "b", ""}},
        {"", ",", {""}},
        {"one::two", "::", {"one", "two"}},
        {"a:::b", "::", {"a", ":b"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::Split(c.text, c.separator), c.pieces) << c.text;
}

TEST(UtilsCollections, ClampMinimaAndTransfers) {
    EXPECT_EQ(Utils::Clamp(7, 10, 5), 10);  // min wins over an inverted max
    EXPECT_EQ(Utils::Clamp(3, 1, 5), 3);
    EXPECT_EQ(Utils::Clamp(9, 1, 5), 5);
    // Clamp needs only an ordering, so it works on strings as well: "m" sorts after "k" and is cut
    // to it.
    EXPECT_EQ(Utils::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");

    // An absent value sets no limit, so the other one wins; only two absent values give an absent
    // result.
    EXPECT_EQ(Utils::NullableMin(std::nullopt, 2.0f), 2.0f);
    EXPECT_EQ(Utils::NullableMin(1.0f, std::nullopt), 1.0f);
    EXPECT_EQ(Utils::NullableMin(3.0f, 2.0f), 2.0f);
    EXPECT_EQ(Utils::NullableMin(std::nullopt, std::nullopt), std::nullopt);

    // The tolerance is inclusive. 1.0, 1.25 and 0.25 are exact in binary, so the equality does not
    // hang on rounding.
    EXPECT_TRUE(Utils::AproximatelyEquals(1.0f, 1.25f, 0.25f));
    EXPECT_FALSE(Utils::AproximatelyEquals(1.0f, 1.26f, 0.25f));

    // 5 lies halfway from 0 to 10, and 100 + 0.5 * 100 = 150. The line continues outside the input
    // range without clamping: 15 gives 250 and -10 gives 0.
    EXPECT_FLOAT_EQ(Utils::LinearTranfer(5, 0, 10, 100, 200), 150.0f);
    EXPECT_FLOAT_EQ(Utils::LinearTranfer(15, 0, 10, 100, 200), 250.0f);
    EXPECT_FLOAT_EQ(Utils::LinearTranfer(0, 0, 10, 100, 200), 100.0f);
    EXPECT_FLOAT_EQ(Utils::LinearTranfer(-10, 0, 10, 100, 200), 0.0f);
}

TEST(UtilsCollections, EnumValuesAscendAsUnsignedNumbers) {
    auto docks = Utils::GetEnumValues<LayoutDock>();
    ASSERT_EQ(docks.size(), 16u);
    // The sixteen values run from 0 to 15 without a gap, so each equals its index.
    for (std::size_t i = 0; i < docks.size(); ++i) EXPECT_EQ(static_cast<int>(docks[i]), static_cast<int>(i));
    // -1 is the largest value as an unsigned number, so it comes last.
    EXPECT_EQ(Utils::GetEnumValues<Signed>(), (std::vector<Signed>{Signed::Zero, Signed::One, Signed::Two, Signed::Minus}));
}
