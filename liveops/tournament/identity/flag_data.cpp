/*
 * Builds flags from country table elements or authored fields and finds their pictures by path.
 * The JSON constructor reduces an element to three texts and delegates to the text constructor,
 * which derives the continent and the picture path. Authored flags skip that derivation: their
 * reader takes all four members as they are written.
 */
#include "liveops/tournament/identity/flag_data.hpp"

#include <cctype>

#include <fmt/format.h>

#include "engine/resources/resources.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/authored_record.hpp"

namespace {

// Checks the type before reading, so a null or numeric member gives the empty text instead of a
// JSON type exception.
std::string TextMember(const HVFramework::Utilities::JsonValue& element, const char* key) {
    if (!element.is_object()) return {};
    auto it = element.find(key);
    return it != element.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string SpritePathFor(std::string_view countryCode) {
    std::string path(FlagData::kSpriteFolder);
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char first.
    for (char c : countryCode) path += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

}  // namespace

FlagData::FlagData(const HVFramework::Utilities::JsonValue& element)
    : FlagData(TextMember(element, "alpha-2"), TextMember(element, "name"), TextMember(element, "region")) {}

// The path is made from the member `_countryCode`, because the parameter has been moved from by
// then. This relies on `_countryCode` being declared before `_spritePath`, since members are
// initialised in declaration order. "FR" gives "flags/fr".
FlagData::FlagData(std::string countryCode, std::string countryName, std::string_view region)
    : _countryName(std::move(countryName)),
      _countryCode(std::move(countryCode)),
      _continent(ParseContinent(region)),
      _spritePath(SpritePathFor(_countryCode)) {}

Engine::Object* FlagData::Sprite() const {
    // Asking first keeps a flag without a picture (the default flag, an authored extra) from logging an
    // error on every row that shows it.
    if (_spritePath.empty() || !Engine::Resources::Exists(_spritePath)) return nullptr;
    return Engine::Resources::LoadText(_spritePath);
}

std::string FlagData::ContinentName(Continent continent) { return System::EnumToString(continent); }

namespace Engine {

bool FieldIO<Continent>::Read(const FieldValue& j, Continent& out, FieldContext&, std::string& error) {
    if (auto name = j.asString()) {
        if (auto continent = ContinentFromName(*name)) {
            out = *continent;
            return true;
        }
        error = fmt::format("\"{}\" is not a continent (Europe, Africa, Oceania, Americas, Asia, Other)", *name);
        return false;
    }
    // The upper bound follows the last enumerator, so 5 is read as Other while 6 and -1 fall
    // through to the error.
    if (auto number = j.asInteger(); number && *number >= 0 && *number <= static_cast<long long>(Continent::Other)) {
        out = static_cast<Continent>(*number);
        return true;
    }
    error = "expected a continent name or a number from 0 to 5";
    return false;
}

bool FieldIO<FlagData>::Read(const FieldValue& j, FlagData& out, FieldContext& ctx, std::string& error) {
    // Reads into a local flag, so a failure at any member leaves `out` as it was.
    FlagData read;
    if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_countryName", read._countryName, ctx, error) ||
        !AuthoredRecord::Member(j, "_countryCode", read._countryCode, ctx, error) ||
        !AuthoredRecord::Member(j, "_continent", read._continent, ctx, error) ||
        !AuthoredRecord::Member(j, "_spritePath", read._spritePath, ctx, error))
        return false;
    out = std::move(read);
    return true;
}

}  // namespace Engine
