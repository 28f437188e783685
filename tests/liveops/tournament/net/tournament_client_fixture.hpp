#pragma once
// The hub's tournament client pointed at a tournament server stand-in on the loopback, with helpers
// that step frames until a callback has run.
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "liveops/tournament/net/tournament_client.hpp"
#include "tests/liveops/tournament/tournament_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/tournament_server_stand_in.hpp"
#include "tests/support/remote_sections.hpp"

namespace TournamentTests {

using Network::Restful::AbstractTournamentClient;
using Op = TestSupport::TournamentServerStandIn::Operation;
using HVFramework::Utilities::JsonValue;

// Points the manager's client at these addresses and builds new REST clients, as the hub does at start-up.
inline void PointClientAt(TournamentManager& manager, AbstractTournamentClient& client, const std::string& staging,
                          const std::string& production) {
    client._urlStaging = staging;
    client._urlProduction = production;
    manager.ConfigureRestClients("TournamentClient", "1");
}

class TournamentClientTest : public TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        server = std::make_unique<TestSupport::TournamentServerStandIn>();
        server->Start();
        client = manager->Client();
        ASSERT_NE(client, nullptr) << "the hub's template carries the tournament client";
        shipped = {client->_urlStaging, client->_urlProduction, client->_localAdress};
        shippedUseLocal = client->_useLocal;
        if (client->StagingClient() && client->ProductionClient())
            hubUserAgents = {client->StagingClient()->UserAgents(), client->ProductionClient()->UserAgents()};
        PointAt(server->BaseUrl(), server->BaseUrl());
    }
    void TearDown() override {
        if (server) server->Stop();
        TournamentTest::TearDown();
    }

    // New REST clients on these addresses, as the hub builds them at start-up.
    void PointAt(const std::string& staging, const std::string& production) { PointClientAt(*manager, *client, staging, production); }

    void UseSection(const char* key, const std::string& json) {
        TestSupport::UseRemoteSectionText(key, json);
    }

    // Steps frames (sleeping a little of real time between them, as the network works in real time)
    // until `done` holds; false after `limit` of real time.
    static bool Await(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        return TestSupport::Driver::AwaitReal(done, limit);
    }

    // The header names a request carried, less the transport's own framing and the server's notes.
    static std::set<std::string> ClientHeaders(const TestSupport::LoopbackRequest& request) {
        static const std::set<std::string> transport = {"host", "content-length", "remote_addr", "remote_port",
                                                        "local_addr", "local_port"};
        std::set<std::string> names;
        for (const auto& [name, value] : request.headers) {
            std::string lower;
            for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!transport.count(lower)) names.insert(lower);
        }
        return names;
    }

    std::unique_ptr<TestSupport::TournamentServerStandIn> server;
    AbstractTournamentClient* client = nullptr;
    // The template's addresses (staging, production, local) before the test pointed them elsewhere.
    std::vector<std::string> shipped;
    bool shippedUseLocal = true;
    // The user agents of the two clients the hub built at start-up (empty when it built none).
    std::vector<std::string> hubUserAgents;
};

}  // namespace TournamentTests
