/*
 * Gives a component its staging and production clients, which share one pair of JSON serializers.
 * The addresses are copied here, so a later change to them needs another call to take effect.
 */
#include "liveops/tournament/net/base_rest_client.hpp"

namespace Network::Restful {

void ConfigureRestClients(BaseRestClient& component, const UserAgent& userAgent) {
    auto requestSerializer = std::make_shared<Serializer::JsonRequestSerializer>();
    auto responseSerializer = std::make_shared<Serializer::JsonResponseSerializer>();
    component.SetStagingClient(
        std::make_shared<RestClient>(component.URLStaging(), &userAgent, requestSerializer, responseSerializer));
    component.SetProductionClient(
        std::make_shared<RestClient>(component.URLProduction(), &userAgent, requestSerializer, responseSerializer));
}

}  // namespace Network::Restful
