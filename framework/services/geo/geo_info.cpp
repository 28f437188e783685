#include "framework/services/geo/geo_info.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/http/hosted_database.hpp"

namespace HVFramework::Services::Geo {
namespace {

using Utilities::JsonValue;

bool Refuse(std::string_view why) {
    Engine::Debug::LogWarning(fmt::format("GeoServices: the geolocation answer is refused: {}", why));
    return false;
}

bool ReadText(const JsonValue& object, const char* name, std::optional<std::string>& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return Refuse(fmt::format("\"{}\" is not a text", name));
    field = it->get<std::string>();
    return true;
}

bool ReadNumber(const JsonValue& object, const char* name, float& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_number()) return Refuse(fmt::format("\"{}\" is not a number", name));
    double value = it->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return Refuse(fmt::format("\"{}\" is out of range", name));
    field = static_cast<float>(value);
    return true;
}

}  // namespace

std::optional<GeoInfo> GeoInfo::FromJson(std::string_view body) {
    if (body.size() > Http::HostedDatabase::kMaxReplyBytes) {
        Refuse(fmt::format("{} bytes is above the limit of {} bytes", body.size(), Http::HostedDatabase::kMaxReplyBytes));
        return std::nullopt;
    }
    JsonValue object = Utilities::JsonHelper::ObjectFromJson(body);
    if (!object.is_object()) {
        Refuse("it is not a JSON object");
        return std::nullopt;
    }
    GeoInfo info;
    bool ok = ReadText(object, "ip", info.ip) && ReadText(object, "country_code", info.country_code) &&
              ReadText(object, "country_code3", info.country_code3) && ReadText(object, "country", info.country) &&
              ReadText(object, "region_code", info.region_code) && ReadText(object, "region", info.region) &&
              ReadText(object, "city", info.city) && ReadText(object, "postal_code", info.postal_code) &&
              ReadText(object, "continent_code", info.continent_code) &&
              ReadNumber(object, "latitude", info.latitude) && ReadNumber(object, "longitude", info.longitude) &&
              ReadText(object, "dma_code", info.dma_code) && ReadText(object, "area_code", info.area_code) &&
              ReadText(object, "organization", info.organization) && ReadText(object, "timezone", info.timezone) &&
              ReadText(object, "offset", info.offset);
    if (!ok) return std::nullopt;
    return info;
}

}  // namespace HVFramework::Services::Geo
