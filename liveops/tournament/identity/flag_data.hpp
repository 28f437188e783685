#pragma once
// FlagData: one country of the flag table: its name and two-letter code as the country table gives them,
// its continent, and the resource path of its flag picture ("flags/" and the code in lower case).
//
// Made from an element of the table "flags/country" ({"alpha-2": "FR", "name": "France", "region":
// "Europe"}) or from the same three texts; authored inline on the flag manager as {"_countryName":
// "France", "_countryCode": "FR", "_continent": "Europe" (a name in any case, or its number),
// "_spritePath": "flags/fr"}.
#include <string>
#include <string_view>

#include "engine/core/type_builder.hpp"
#include "framework/json/json_helper.hpp"
#include "liveops/tournament/identity/continent.hpp"

namespace Engine {
class Object;
}

class FlagData {
public:
    // The folder of the flag pictures; a flag's picture is this followed by its code in lower case.
    static constexpr std::string_view kSpriteFolder = "flags/";

    FlagData() = default;
    // From a table element: the texts of "alpha-2", "name" and "region"; a member that is absent or not
    // a text reads as the empty text.
    explicit FlagData(const HVFramework::Utilities::JsonValue& element);
    FlagData(std::string countryCode, std::string countryName, std::string_view region);

    const std::string& CountryName() const { return _countryName; }
    const std::string& CountryCode() const { return _countryCode; }
    Continent FlagContinent() const { return _continent; }
    const std::string& SpritePath() const { return _spritePath; }
    // The flag picture, loaded by path on every read (the resources keep what they loaded); none when
    // the path names no picture.
    Engine::Object* Sprite() const;

    static std::string ContinentName(Continent continent);

    std::string _countryName;
    std::string _countryCode;
    Continent _continent = Continent::Europe;
    std::string _spritePath;
};

namespace Engine {
// A continent authored by name (any case) or by number; a name that is no continent is refused, so a
// typo in authored data is reported rather than silently becoming `Other`.
template <>
struct FieldIO<Continent> {
    static bool Read(const FieldValue& j, Continent& out, FieldContext& ctx, std::string& error);
    static void Copy(Continent& target, const Continent& source, const RemapFunction&) { target = source; }
};

template <>
struct FieldIO<FlagData> {
    static bool Read(const FieldValue& j, FlagData& out, FieldContext& ctx, std::string& error);
    static void Copy(FlagData& target, const FlagData& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
