/*
 * Scans the enumeration's own name list, so "europe" gives Europe, while "4" matches no name and
 * gives none.
 */
#include "liveops/tournament/identity/continent.hpp"

#include "framework/util/string_ordinal_ignore_case_comparer.hpp"

std::optional<Continent> ContinentFromName(std::string_view name) {
    const auto& ignoreCase = HVFramework::Utilities::StringOrdinalIgnoreCaseComparer::Default();
    for (const auto& [member, memberName] : EnumNames(Continent{})) {
        if (ignoreCase.Equals(name, memberName)) return member;
    }
    return std::nullopt;
}
