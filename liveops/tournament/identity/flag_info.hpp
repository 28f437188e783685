#pragma once
// FlagInfo: a country's code, name and flag picture for a view to show. Unlike FlagData, whose picture
// is looked up at every read, the picture is loaded once when the info is made.
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "liveops/tournament/identity/flag_data.hpp"

class FlagInfo {
public:
    FlagInfo() = default;
    explicit FlagInfo(const FlagData& flag)
        : CountryCode(flag.CountryCode()), CountryName(flag.CountryName()), CountryIcon(flag.Sprite()) {}

    std::string CountryCode;
    std::string CountryName;
    // The picture; absent when the flag has none or the resources have been dropped since.
    Engine::Ref<Engine::Object> CountryIcon;
};
