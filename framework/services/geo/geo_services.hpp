#pragma once
// Asks the geolocation web service (its "/geoip" endpoint, a setting) for the country and region of the
// device's public address.
#include <functional>
#include <optional>
#include <string>

#include "framework/services/geo/geo_info.hpp"

namespace HVFramework::Services::Geo {

class GeoServices {
public:
    GeoServices() = delete;

    using Callback = std::function<void(const std::optional<GeoInfo>& info)>;

    static constexpr int kTimeoutMs = 5000;

    // GETs the endpoint with a 5000 ms time-out; the callback gets the record on the main thread, or
    // nothing for no answer, a status outside 200-299 or an answer that is not a geolocation record
    // (a warning). Without an endpoint set, nothing is sent and the callback gets nothing at once.
    static void GetGeo(Callback callback);

    // The endpoint, an address ending in "/geoip"; empty (no service) until boot code or a test sets it.
    // Main thread only.
    static const std::string& ServiceURL();
    static void SetServiceURL(std::string url);
};

}  // namespace HVFramework::Services::Geo
