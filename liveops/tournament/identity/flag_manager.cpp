/*
 * Builds a map of flags keyed by upper-case code and answers lookups from it. Waking fills the map
 * from the country list and then from the authored extras; a lookup that comes earlier triggers
 * the same build. Storing and finding both fold the code with the same ASCII rule, which has to
 * stay identical on the two sides or entries could not be found.
 */
#include "liveops/tournament/identity/flag_manager.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "framework/json/json_helper.hpp"
#include "game/state/app/app.hpp"

namespace {

// ASCII letters only, as codes are; no locale is consulted.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

// An element makes a flag only when it carries the three texts of a country.
bool IsCountry(const HVFramework::Utilities::JsonValue& element) {
    if (!element.is_object()) return false;
    for (const char* key : {"alpha-2", "name", "region"}) {
        auto it = element.find(key);
        if (it == element.end() || !it->is_string()) return false;
    }
    return true;
}

}  // namespace

// Keeps the component through an engine reference and searches again whenever that reference gives
// nothing. A failed search is therefore not remembered: a call made before the hub exists does not
// stop a later one from finding the manager.
FlagManager* FlagManager::Current() {
    static Engine::Ref<FlagManager> kept;
    if (FlagManager* manager = kept.get()) return manager;
    App* hub = App::Instance();
    FlagManager* found = hub ? hub->GetComponent<FlagManager>() : nullptr;
    kept.Reset(found);
    return found;
}

void FlagManager::Awake() { BuildFlagsDict(); }

void FlagManager::Store(const FlagData& flag) {
    // Overwrites an existing entry, so the last flag stored under a code wins.
    _flagsDict.insert_or_assign(ToUpper(flag.CountryCode()), flag);
}

void FlagManager::BuildFlagsDict() {
    _flagsDict.clear();
    // Set before loading, so a list that fails to load is not tried again on each lookup; only
    // another call to this method rebuilds the table.
    _built = true;
    // A missing or unreadable list leaves only the extra flags; the resources log the missing file.
    if (const Engine::TextAsset* table = Engine::Resources::LoadText(kCountryTable)) {
        const HVFramework::Utilities::JsonValue list = HVFramework::Utilities::JsonHelper::ListFromJson(table->text());
        // An empty list can come from a valid empty array or from text of another shape, so the
        // text is parsed a second time to report only the latter.
        if (list.empty() && !HVFramework::Utilities::JsonHelper::ObjectFromJson(table->text()).is_array())
            Engine::Debug::LogError(fmt::format("FlagManager: {} does not hold a JSON array; no country flags", kCountryTable));
        int skipped = 0;
        for (const auto& element : list) {
            if (IsCountry(element)) Store(FlagData(element));
            else ++skipped;
        }
        if (skipped > 0)
            Engine::Debug::LogWarning(fmt::format("FlagManager: {} skipped {} element(s) that are not a country "
                                                  "(\"alpha-2\", \"name\" and \"region\" texts)",
                                                  kCountryTable, skipped));
    }
    // Has to follow the shipped list, so that an extra "FR" replaces the list's entry.
    for (const FlagData& flag : _extraFlags) Store(flag);
}

const FlagManager::Table& FlagManager::Flags() {
    if (!_built) BuildFlagsDict();
    return _flagsDict;
}

const FlagData& FlagManager::GetFlagByCountryCode(std::string_view countryCode) {
    if (countryCode.empty()) return _defaultFlag;
    if (!_built) BuildFlagsDict();
    // Codes are two letters: fold them on the stack. A longer one (an authored extra) takes a string.
    constexpr std::size_t kShort = 16;
    Table::const_iterator it;
    // "fr" becomes the two characters "FR" in the buffer and is looked up through a view, with no
    // string made. A code of 16 characters still fits; one of 17 takes the other branch.
    if (countryCode.size() <= kShort) {
        char folded[kShort];
        for (std::size_t i = 0; i < countryCode.size(); ++i) folded[i] = UpperAscii(countryCode[i]);
        it = _flagsDict.find(std::string_view(folded, countryCode.size()));
    } else {
        it = _flagsDict.find(ToUpper(countryCode));
    }
    // Both outcomes refer to objects owned by the manager, so the caller gets a reference and no
    // copy.
    return it != _flagsDict.end() ? it->second : _defaultFlag;
}
