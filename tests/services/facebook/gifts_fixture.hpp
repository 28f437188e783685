#pragma once
// Game instances (devices) on one fake social graph, each with its session manager and gifts manager on
// one object, the fake clock, and the hosted-database stand-in as the gift notice function.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/services/http/http_manager.hpp"
#include "platform/social_service.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/hosted_database_fixture.hpp"

namespace ServicesTests {

using HVFramework::Services::SocialNetworking::Gift;
using HVFramework::Services::SocialNetworking::GiftType;
using HVFramework::Services::SocialNetworking::Request;
using HVFramework::Services::SocialNetworking::RequestType;
using HVFramework::Services::SocialNetworking::Facebook::FacebookGiftsManager;
using HVFramework::Services::SocialNetworking::Facebook::FacebookManager;
using Platform::FakeSocialClient;
using TestSupport::Driver;

class GiftsTest : public TestSupport::HostedDatabaseTest {
protected:
    struct Device {
        FacebookManager* facebook = nullptr;
        FacebookGiftsManager* gifts = nullptr;
        std::shared_ptr<FakeSocialClient> client;
        // Calls of the client that start with `prefix`.
        int Calls(const std::string& prefix) const {
            return static_cast<int>(std::count_if(client->Calls().begin(), client->Calls().end(),
                                                  [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
        }
    };

    void SetUp() override {
        HostedDatabaseTest::SetUp();
        http = Engine::GameObject::Create("HttpManager")->AddComponent<HVFramework::Services::Http::HttpManager>();
        http->set_functionsServerURL(database.RootUrl());
        graph->AddUser("A", "Ann", "Archer");
        for (const char* id : {"B", "C", "D", "E", "F"}) {
            graph->AddUser(id, std::string("Friend") + id, "");
            graph->AddFriendship("A", id);
        }
    }

    // A device logged in as `account`, its first refresh done.
    Device LoggedIn(const std::string& account) {
        Device device;
        device.client = std::make_shared<FakeSocialClient>(graph, account);
        Engine::GameObject* object = Engine::GameObject::Create("Device " + account);
        device.facebook = object->AddComponent<FacebookManager>();
        device.facebook->SetService(device.client);
        device.gifts = object->AddComponent<FacebookGiftsManager>();
        Driver::StepFrames(2);
        std::optional<bool> answer;
        device.facebook->Login([&](bool ok) { answer = ok; });
        Driver::StepFrames(6);
        EXPECT_EQ(answer, true);
        return device;
    }

    // Every gift notice received so far, once `count` of them arrived (the notice goes over the network).
    // Waiting plays frames as fast as it can, and engine time with them: tests wait last.
    std::vector<std::string> Notices(std::size_t count) {
        auto notices = [&] {
            std::vector<std::string> bodies;
            for (const auto& request : database.Requests())
                if (request.path == "/SendGiftNotification") bodies.push_back(request.body);
            return bodies;
        };
        EXPECT_TRUE(PlayUntil([&] { return notices().size() >= count; })) << "waiting for " << count << " notices";
        return notices();
    }

    static void UseGiftSettings(HVFramework::Utilities::JsonValue section) { UseSection("FacebookGifts", section); }
    System::DateTime Now() const { return HVFramework::Core::AppDateTime::UtcNow(); }
    void AdvanceHours(double hours) { clock.clock().AdvanceSeconds(hours * 3600.0); }

    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<Platform::SocialGraph> graph = std::make_shared<Platform::SocialGraph>();
    HVFramework::Services::Http::HttpManager* http = nullptr;
};

}  // namespace ServicesTests
