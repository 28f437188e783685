#include "framework/services/geo/geo_services.hpp"

#include <string_view>

#include "engine/core/log.hpp"
#include "framework/network/http_client.hpp"
#include "framework/util/trim.hpp"

namespace HVFramework::Services::Geo {
namespace {

namespace HttpClient = Network::HttpClient;

std::string& URL() {
    static std::string url;
    return url;
}

}  // namespace

const std::string& GeoServices::ServiceURL() { return URL(); }
void GeoServices::SetServiceURL(std::string url) { URL() = std::move(url); }

void GeoServices::GetGeo(Callback callback) {
    if (URL().empty()) {
        Engine::Debug::LogWarning("GeoServices: no geolocation address is set; nothing is asked");
        if (callback) callback(std::nullopt);
        return;
    }
    HttpClient::HttpClient client;
    client.SetTimeout(kTimeoutMs);
    client.GetString(URL(), [callback = std::move(callback)](const HttpClient::HttpResponseMessage<std::string>& response) {
        if (!callback) return;
        if (!response.IsSuccessStatusCode() || !response.Data()) {
            callback(std::nullopt);
            return;
        }
        callback(GeoInfo::FromJson(Util::TrimWhiteSpace(*response.Data())));
    });
}

}  // namespace HVFramework::Services::Geo
