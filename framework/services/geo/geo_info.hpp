#pragma once
// The geolocation record: its field names are the member names of the geolocation service's JSON
// answer. Texts the answer leaves out (or gives as null) are absent; coordinates it leaves out are 0.
#include <optional>
#include <string>
#include <string_view>

namespace HVFramework::Services::Geo {

struct GeoInfo {
    std::optional<std::string> ip, country_code, country_code3, country, region_code, region, city, postal_code,
        continent_code;
    float latitude = 0.0f;
    float longitude = 0.0f;
    std::optional<std::string> dma_code, area_code, organization, timezone, offset;

    // The record read from the trimmed body; nothing, with a warning naming the member, when the body is
    // not a JSON object, a member has the wrong kind (a text member that is not a text, a coordinate that
    // is not a number) or the body is above the reply limit. Members the record does not know are ignored.
    static std::optional<GeoInfo> FromJson(std::string_view body);
};

}  // namespace HVFramework::Services::Geo
