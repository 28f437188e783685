#pragma once
// Continent: the region a country flag belongs to. Values are stored and authored as these numbers;
// the country table names them ("Europe", "europe", ...), read ignoring case.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

enum class Continent : int32_t { Europe = 0, Africa = 1, Oceania = 2, Americas = 3, Asia = 4, Other = 5 };

constexpr auto EnumNames(Continent) {
    using enum Continent;
    using P = std::pair<Continent, std::string_view>;
    return std::array{P{Europe, "Europe"}, P{Africa, "Africa"},  P{Oceania, "Oceania"},
                      P{Americas, "Americas"}, P{Asia, "Asia"}, P{Other, "Other"}};
}

// The continent a name gives, ignoring ASCII case; none for the empty text, a number, or any text that
// names no continent.
std::optional<Continent> ContinentFromName(std::string_view name);
// The same with `Other` for a text that names no continent (the country table's rule).
inline Continent ParseContinent(std::string_view name) { return ContinentFromName(name).value_or(Continent::Other); }
