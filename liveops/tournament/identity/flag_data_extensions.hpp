#pragma once
// Queries over sequences of flags (a table's values, an authored list).
#include <ranges>
#include <string_view>

#include "framework/util/string_ordinal_ignore_case_comparer.hpp"
#include "liveops/tournament/identity/flag_data.hpp"

namespace FlagDataExtensions {

// The flags of one continent, in order, evaluated as the view is walked (the sequence must outlive it).
template <std::ranges::viewable_range R>
auto OfContinent(R&& items, Continent continent) {
    return std::views::filter(std::forward<R>(items),
                              [continent](const FlagData& flag) { return flag.FlagContinent() == continent; });
}

// The first flag whose code equals `countryCode` ignoring ASCII case; none when no flag has it. The
// answer points into `items`.
template <std::ranges::input_range R>
    requires std::ranges::borrowed_range<R> || std::is_lvalue_reference_v<R>
const FlagData* Get(R&& items, std::string_view countryCode) {
    const auto& ignoreCase = HVFramework::Utilities::StringOrdinalIgnoreCaseComparer::Default();
    for (const FlagData& flag : items) {
        if (ignoreCase.Equals(flag.CountryCode(), countryCode)) return &flag;
    }
    return nullptr;
}

}  // namespace FlagDataExtensions
