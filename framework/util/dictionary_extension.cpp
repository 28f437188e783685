/*
 * Reads JSON values by key with fallbacks, converting to 32-bit integers where asked. The lookups
 * go through Find, which turns both "not an object" and "key absent" into a null pointer. The
 * integer lookups pass what was found to Detail::IntFromValue and differ only when that yields
 * nothing: for "abc" with a default of 7, FetchInt returns 0 and FetchIntParse returns 7.
 */
#include "framework/util/dictionary_extension.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace HVFramework::Util::DictionaryExtension {

namespace Detail {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<int> ParseInt32(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so the plus is removed by hand. Without the
    // check below, "+-5" would then read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, so "12a" is refused; a number too large for
    // int is reported through ec.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> IntFromValue(const Utilities::JsonValue& value) {
    using K = Utilities::JsonValue::value_t;
    switch (value.type()) {
        case K::string:
            return ParseInt32(value.get_ref<const std::string&>());
        case K::number_integer: {
            auto number = value.get<std::int64_t>();
            if (std::in_range<int>(number)) return static_cast<int>(number);
            return std::nullopt;
        }
        case K::number_unsigned: {
            auto number = value.get<std::uint64_t>();
            if (std::in_range<int>(number)) return static_cast<int>(number);
            return std::nullopt;
        }
        case K::number_float: {
            // A whole double's text form is its digits ("5"), so it reads as that integer.
            double number = value.get<double>();
            // The range is tested before the cast because converting an out-of-range double to int
            // is undefined. 5.0 gives 5, while 5.5 gives nothing.
            if (std::isfinite(number) && std::trunc(number) == number && number >= -2147483648.0 && number <= 2147483647.0)
                return static_cast<int>(number);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace Detail

namespace {

const Utilities::JsonValue* Find(const Utilities::JsonValue& me, std::string_view key) {
    if (!me.is_object()) return nullptr;
    auto found = me.find(key);
    // The pointer refers into `me`, so it is used before the map can change.
    return found == me.end() ? nullptr : &*found;
}

}  // namespace

Utilities::JsonValue Fetch(const Utilities::JsonValue& me, std::string_view key, Utilities::JsonValue defalutValue) {
    const Utilities::JsonValue* found = Find(me, key);
    if (found == nullptr || found->is_null()) return defalutValue;
    return *found;
}

std::optional<std::string> FetchString(const Utilities::JsonValue& me, std::string_view key, std::optional<std::string> defaultV) {
    const Utilities::JsonValue* found = Find(me, key);
    if (found == nullptr) return defaultV;
    if (found->is_string()) return found->get<std::string>();
    // A stored null ends up here and gives nullopt, whereas Fetch answers null with the default.
    return std::nullopt;
}

int FetchInt(const Utilities::JsonValue& me, std::string_view key, int defaultV) {
    const Utilities::JsonValue* found = Find(me, key);
    if (found == nullptr || found->is_null()) return defaultV;
    return Detail::IntFromValue(*found).value_or(0);
}

int FetchIntParse(const Utilities::JsonValue& me, std::string_view key, int defaultV) {
    const Utilities::JsonValue* found = Find(me, key);
    if (found == nullptr || found->is_null()) return defaultV;
    return Detail::IntFromValue(*found).value_or(defaultV);
}

}  // namespace HVFramework::Util::DictionaryExtension
