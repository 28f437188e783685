#pragma once
// The component that holds a staging and a production REST client and picks one on every access
// ("MultiplayerClients".IsStaging, read anew each time, so each call goes where the setting says at the
// moment it is made), and the one that adds the servers' base addresses as authored fields.
//
// Authored fields of BaseRestClient: "_urlStaging", "_urlProduction", "_useLocal" (a developer switch:
// "_localAdress" replaces the staging address), "_localAdress". The shipped template leaves the
// addresses empty: requests then fail as not built and report no reply.
#include <memory>
#include <string>

#include "engine/scene/behaviour.hpp"
#include "liveops/tournament/net/rest_client.hpp"

namespace Network::Restful {

class IRestClientDependent {
public:
    virtual ~IRestClientDependent() = default;
    virtual void SetStagingClient(std::shared_ptr<::Network::Restful::RestClient> client) = 0;
    virtual void SetProductionClient(std::shared_ptr<::Network::Restful::RestClient> client) = 0;
};

class BaseRestClientDependent : public Engine::Behaviour, public IRestClientDependent {
public:
    const std::shared_ptr<::Network::Restful::RestClient>& StagingClient() const { return _stagingClient; }
    const std::shared_ptr<::Network::Restful::RestClient>& ProductionClient() const { return _productionClient; }
    void SetStagingClient(std::shared_ptr<::Network::Restful::RestClient> client) override { _stagingClient = std::move(client); }
    void SetProductionClient(std::shared_ptr<::Network::Restful::RestClient> client) override { _productionClient = std::move(client); }
    // The staging client while "MultiplayerClients" says so, else the production one (may be none).
    ::Network::Restful::RestClient* RestClient() const {
        return (MultiplayerClientsConfig::GetIsStaging() ? _stagingClient : _productionClient).get();
    }

private:
    std::shared_ptr<::Network::Restful::RestClient> _stagingClient;
    std::shared_ptr<::Network::Restful::RestClient> _productionClient;
};

class BaseRestClient : public BaseRestClientDependent {
public:
    std::string URLStaging() const { return _useLocal ? _localAdress : _urlStaging; }
    const std::string& URLProduction() const { return _urlProduction; }

    static void Reflect(auto& t) {
        t.Field("_urlStaging", &BaseRestClient::_urlStaging)
            .Field("_urlProduction", &BaseRestClient::_urlProduction)
            .Field("_useLocal", &BaseRestClient::_useLocal)
            .Field("_localAdress", &BaseRestClient::_localAdress);
    }

    std::string _urlStaging;
    std::string _urlProduction;
    bool _useLocal = false;
    std::string _localAdress;
};

// Builds the two clients of a component on its addresses: JSON out and back, the given user agent, no
// decorators.
void ConfigureRestClients(BaseRestClient& component, const UserAgent& userAgent);

}  // namespace Network::Restful
