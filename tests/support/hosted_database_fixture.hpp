#pragma once
// A fresh engine with the hosted-database stand-in running, the platform's online-service settings set
// to the stand-in's secret and a service identity, the network reachable, cloud save pointed at the
// stand-in through its configuration section, and an analytics recorder.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "platform/online_service_settings.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/remote_sections.hpp"
#include "tests/support/hosted_database_server.hpp"

namespace TestSupport {

class HostedDatabaseTest : public EngineTest {
protected:
    static constexpr const char* kSecret = "test-only-database-secret";
    static constexpr const char* kIdentity = "kestrova-service";

    HostedDatabaseTest() : database(kSecret) {}

    void SetUp() override {
        EngineTest::SetUp();
        database.Start();
        AddContent();
        UseCredentials(kSecret, kIdentity);
        Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        HVFramework::Utilities::JsonValue cloud = {{"ServerURL", database.UsersUrl()}, {"TimeOut", 15000}};
        UseSection("CloudSave", cloud);
        HVFramework::Services::Analystics::AnalysticManager::Create();
        analytics = std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
        HVFramework::Core::Singleton<HVFramework::Services::Analystics::AnalysticManager>::Instance()->AddLogger(analytics);
    }
    void TearDown() override {
        database.Stop();
        Platform::SetCurrentOnlineServiceSettings(nullptr);
        EngineTest::TearDown();
    }

    // Content a test serves in front of the shipped one, added before any service reads its settings.
    virtual void AddContent() {}

    static void UseCredentials(std::string secret, std::string identity) {
        auto settings = std::make_shared<Platform::OnlineServiceSettings>();
        settings->databaseSecret = std::move(secret);
        settings->serviceIdentity = std::move(identity);
        Platform::SetCurrentOnlineServiceSettings(settings);
    }
    // Puts a configuration section in place, as a fetched configuration would.
    static void UseSection(const std::string& key, const HVFramework::Utilities::JsonValue& section) {
        TestSupport::UseRemoteSection(key, section);
    }

    // Plays frames until the condition holds (answers come from the network thread); false after 10 s.
    static bool PlayUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Step(Driver::kFrame);
        }
        return true;
    }

    HostedDatabaseServer database;
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics;
};

}  // namespace TestSupport
