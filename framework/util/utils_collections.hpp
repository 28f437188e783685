#pragma once
// Collection, comparison and arithmetic helpers shared by every subsystem.
#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace HVFramework::Util::Utils {

namespace Detail {

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// Things that can be absent: pointers, optionals, smart pointers and handles. Numbers, enumerations
// and plain values are always present.
template <class T>
concept Nullable = !std::is_arithmetic_v<T> && !std::is_enum_v<T> && requires(const T& value) { static_cast<bool>(value); };

}  // namespace Detail

template <class T>
bool IsPresent(const T& value) {
    if constexpr (Detail::IsPair<std::remove_cv_t<T>>::value)
        return IsPresent(value.first) && IsPresent(value.second);
    else if constexpr (Detail::Nullable<T>)
        return static_cast<bool>(value);
    else
        return true;
}

// The present elements, lazily and in order. For a map (a sequence of pairs): the entries whose key
// and value are both present. Handles to engine objects test false once destroyed, so this also
// drops destroyed objects.
template <std::ranges::viewable_range R>
auto Compact(R&& sequence) {
    return std::views::filter(std::forward<R>(sequence), [](const auto& element) { return IsPresent(element); });
}

template <std::ranges::range R>
bool None(R&& sequence) {
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}

template <std::ranges::range R, class Predicate>
bool None(R&& sequence, Predicate predicate) {
    return std::ranges::none_of(sequence, predicate);
}

// True when some element of `list` is in `otherList`; false for an empty `list`.
template <std::ranges::range A, std::ranges::range B>
bool ContainsAny(const A& list, const B& otherList) {
    return std::ranges::any_of(list, [&](const auto& element) {
        return std::ranges::find(otherList, element) != std::ranges::end(otherList);
    });
}

// Removes the first occurrence of `element` (if any) and appends it.
template <class T, class U>
void AddOrMoveToEnd(std::vector<T>& list, U&& element) {
    auto found = std::ranges::find(list, element);
    if (found != list.end()) list.erase(found);
    list.push_back(std::forward<U>(element));
}

// A new list of the elements of every given list in order; absent lists (null) are skipped.
template <class T>
std::vector<T> ConcatLists(std::initializer_list<const std::vector<T>*> lists) {
    std::vector<T> result;
    for (const std::vector<T>* list : lists)
        if (list != nullptr) result.insert(result.end(), list->begin(), list->end());
    return result;
}

// A new list of each element's own clone, in order: `element.Clone()` or `element->Clone()`.
template <class T>
auto Clone(const std::vector<T>& listToClone) {
    if constexpr (requires(const T& element) { element.Clone(); }) {
        std::vector<decltype(std::declval<const T&>().Clone())> result;
        result.reserve(listToClone.size());
        for (const T& element : listToClone) result.push_back(element.Clone());
        return result;
    } else {
        std::vector<decltype(std::declval<const T&>()->Clone())> result;
        result.reserve(listToClone.size());
        for (const T& element : listToClone) result.push_back(element->Clone());
        return result;
    }
}

// `str` split at every occurrence of `separator`, empty pieces kept; an empty separator gives the
// whole text as the only piece.
std::vector<std::string> Split(std::string_view str, std::string_view separator);

// `min` when `val` is below it, else `val` when not above `max`, else `max`: Clamp(7, 10, 5) is 10.
template <class T>
T Clamp(const T& val, const T& min, const T& max) {
    if (val < min) return min;
    if (!(max < val)) return val;
    return max;
}

// Every member of the enumeration in ascending order of value, the values compared as unsigned
// numbers. The enumeration lists its members through a function found by argument-dependent lookup:
// `constexpr std::array<E, N> AllEnumMembers(E)` declared beside it.
template <class T>
    requires std::is_enum_v<T> && requires { AllEnumMembers(T{}); }
std::vector<T> GetEnumValues() {
    auto members = AllEnumMembers(T{});
    std::vector<T> values(members.begin(), members.end());
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::ranges::stable_sort(values, {}, [](T value) { return static_cast<Unsigned>(value); });
    return values;
}

// `b` when `a` is missing, `a` when `b` is missing, else the smaller.
inline std::optional<float> NullableMin(std::optional<float> a, std::optional<float> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

inline bool AproximatelyEquals(float a, float b, float tolerance) {
    float difference = a - b;
    return (difference < 0 ? -difference : difference) <= tolerance;
}

// The linear map taking inA to outA and inB to outB, extrapolating outside.
inline float LinearTranfer(float value, float inA, float inB, float outA, float outB) {
    return ((value - inB) * outA + (inA - value) * outB) / (inA - inB);
}

}  // namespace HVFramework::Util::Utils
