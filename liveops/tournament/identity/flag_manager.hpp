#pragma once
// FlagManager: the country flag table, a component on the hub's object. The table is the shipped
// country list "flags/country" (a JSON array of {"alpha-2", "name", "region"}) followed by the authored
// extra flags, each replacing an earlier flag of the same code. It is built when the component is created
// and kept for the hub's life; a lookup that finds no table builds it first.
//
// Authored as {"type": "FlagManager", "fields": {"_defaultFlag": {FlagData}, "_extraFlags": [{FlagData},
// ...]}} (FlagData's authored form is in flag_data.hpp).
//
// Lookups fold the code to upper case, so the table is keyed by upper-case codes: a country written
// "fr" in the list or in an extra flag is still found.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "liveops/tournament/identity/flag_data.hpp"

class FlagManager : public Engine::Behaviour {
public:
    // The resource holding the country list.
    static constexpr std::string_view kCountryTable = "flags/country";

    // The manager on the hub's object, kept once found; none without a hub or without the component.
    static FlagManager* Current();

    // The flag of a code in any case; `DefaultFlag` for the empty text or a code not in the table. The
    // answer is good until the table is built again.
    const FlagData& GetFlagByCountryCode(std::string_view countryCode);
    const FlagData& DefaultFlag() const { return _defaultFlag; }
    // Finds by std::string or std::string_view alike, so a folded code needs no string of its own.
    struct CodeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view code) const { return std::hash<std::string_view>{}(code); }
    };
    using Table = std::unordered_map<std::string, FlagData, CodeHash, std::equal_to<>>;

    // The table, built first when there is none.
    const Table& Flags();

    void Awake() override;

    static void Reflect(auto& t) {
        t.Field("_extraFlags", &FlagManager::_extraFlags).Field("_defaultFlag", &FlagManager::_defaultFlag);
    }

    std::vector<FlagData> _extraFlags;
    FlagData _defaultFlag;

private:
    void BuildFlagsDict();
    void Store(const FlagData& flag);

    Table _flagsDict;
    bool _built = false;
};
