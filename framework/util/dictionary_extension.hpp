#pragma once
// Lookups with fallbacks on any map, and on the free-form JSON maps read by JsonHelper.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/json/json_helper.hpp"
#include "framework/util/utils_collections.hpp"

namespace HVFramework::Util::DictionaryExtension {

namespace Detail {

// Decimal 32-bit integer with optional surrounding white space and sign; nullopt when it does not parse.
std::optional<int> ParseInt32(std::string_view text);

// The stored value read as a 32-bit integer through its text form: texts are parsed; integers and
// integral doubles within range are taken; anything else (null included) does not parse.
std::optional<int> IntFromValue(const Utilities::JsonValue& value);

template <class T>
std::optional<int> IntFromValue(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return ParseInt32(std::string_view(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_same_v<T, bool>) {
            return std::nullopt;  // written "True" or "False"
        } else {
            if (std::in_range<int>(value)) return static_cast<int>(value);
            return std::nullopt;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        // A whole number's text form is its digits ("5"), so it reads as that integer.
        if (std::isfinite(value) && std::trunc(value) == value && value >= T(-2147483648.0) && value < T(2147483648.0))
            return static_cast<int>(value);
        return std::nullopt;
    } else {
        return std::nullopt;
    }
}

// Standard-library style maps (find, mapped_type, pairs); the JSON map has its own overloads.
template <class Map>
concept KeyValueMap = requires { typename Map::mapped_type; typename Map::key_type; } &&
                      !std::is_same_v<Map, Utilities::JsonValue>;

}  // namespace Detail

// The stored value; `defalutValue` when the key is absent or the stored value is absent.
template <Detail::KeyValueMap Map, class Key>
typename Map::mapped_type Fetch(const Map& me, const Key& key, typename Map::mapped_type defalutValue) {
    auto found = me.find(key);
    if (found == me.end() || !Utils::IsPresent(found->second)) return defalutValue;
    return found->second;
}

template <Detail::KeyValueMap Map, class Key>
typename Map::mapped_type Fetch(const Map& me, const Key& key) {
    return Fetch(me, key, typename Map::mapped_type{});
}

// The same on a JSON map (null counts as absent); a value that is no map has no keys.
Utilities::JsonValue Fetch(const Utilities::JsonValue& me, std::string_view key, Utilities::JsonValue defalutValue = nullptr);

// The stored text; absent when the stored value is not text; `defaultV` when the key is absent.
std::optional<std::string> FetchString(const Utilities::JsonValue& me, std::string_view key, std::optional<std::string> defaultV);

template <Detail::KeyValueMap Map, class Key>
std::optional<std::string> FetchString(const Map& me, const Key& key, std::optional<std::string> defaultV) {
    auto found = me.find(key);
    if (found == me.end()) return defaultV;
    if constexpr (std::is_convertible_v<const typename Map::mapped_type&, std::string_view>)
        return std::string(std::string_view(found->second));
    else
        return std::nullopt;
}

// `defaultV` when the key is absent; otherwise the stored value read as a 32-bit integer, 0 when it
// does not read. A stored null counts as absent.
int FetchInt(const Utilities::JsonValue& me, std::string_view key, int defaultV);
// The same, but `defaultV` also when the value does not read.
int FetchIntParse(const Utilities::JsonValue& me, std::string_view key, int defaultV);

template <Detail::KeyValueMap Map, class Key>
int FetchInt(const Map& me, const Key& key, int defaultV) {
    auto found = me.find(key);
    if (found == me.end() || !Utils::IsPresent(found->second)) return defaultV;
    return Detail::IntFromValue(found->second).value_or(0);
}

template <Detail::KeyValueMap Map, class Key>
int FetchIntParse(const Map& me, const Key& key, int defaultV) {
    auto found = me.find(key);
    if (found == me.end() || !Utils::IsPresent(found->second)) return defaultV;
    return Detail::IntFromValue(found->second).value_or(defaultV);
}

}  // namespace HVFramework::Util::DictionaryExtension
