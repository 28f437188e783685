#pragma once
// Member names of enumerations, for texts that must survive in stored files (save tags, enum values
// in the save tree). An enumeration opts in by declaring, in its own namespace, a function found by
// argument-dependent lookup:
//
//     enum class SaveTag { Int = 0, String = 1, Float = 2 };
//     constexpr auto EnumNames(SaveTag) {
//         return std::array{std::pair{SaveTag::Int, std::string_view("Int")}, ...};
//     }
//
// The text form of a value is its member name, or its decimal number when no member has that value
// (the first listed name wins for aliases).
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace System {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) };
};

template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& [member, name] : EnumNames(E{})) {
        if (member == value) return std::string(name);
    }
    using U = std::underlying_type_t<E>;
    // Widen so that a char-sized underlying type prints as a number.
    if constexpr (std::is_signed_v<U>) {
        return std::to_string(static_cast<long long>(static_cast<U>(value)));
    } else {
        return std::to_string(static_cast<unsigned long long>(static_cast<U>(value)));
    }
}

// The member whose name equals the text exactly (case-sensitive), or the value of a decimal number
// (optional sign) that fits the underlying type; nothing for any other text.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
    for (const auto& [member, name] : EnumNames(E{})) {
        if (name == text) return member;
    }
    if (text.empty()) return std::nullopt;
    using U = std::underlying_type_t<E>;
    size_t start = 0;
    if (text[0] == '+') start = 1;
    if (start == text.size() || (text[start] == '-' && start != 0)) return std::nullopt;
    U number{};
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace System
