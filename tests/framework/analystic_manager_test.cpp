#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "tests/support/engine_driver.hpp"

using namespace HVFramework::Services::Analystics;
using HVFramework::Core::Singleton;

namespace {

// Notes "<name> <event>" into a shared list, and runs an optional action on each event.
class NamedLogger : public IAnalysticLogger {
public:
    NamedLogger(std::string name, std::vector<std::string>& out) : name_(std::move(name)), out_(out) {}
    void LogEvent(const std::string& eventId, const AnalysticParameters&, bool) override {
        out_.push_back(name_ + " " + eventId);
        if (action) action();
    }
    std::function<void()> action;

private:
    std::string name_;
    std::vector<std::string>& out_;
};

class AnalysticManagerTest : public TestSupport::EngineTest {
protected:
    AnalysticManager* Manager() {
        AnalysticManager::Create();
        return Singleton<AnalysticManager>::Instance();
    }
};

}  // namespace

TEST_F(AnalysticManagerTest, EveryRegisteredLoggerGetsTheEventInRegistrationOrder) {
    AnalysticManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto recording = std::make_shared<RecordingAnalysticLogger>();
    std::vector<std::string> order;
    auto second = std::make_shared<NamedLogger>("second", order);
    auto third = std::make_shared<NamedLogger>("third", order);
    manager->AddLogger(recording);
    manager->AddLogger(second);
    manager->AddLogger(third);
    manager->AddLogger(second);  // kept once
    manager->AddLogger(nullptr);
    EXPECT_EQ(manager->Loggers().size(), 3u);

    manager->LogEvent("Http_Error", {{"Method", "SetUser"}, {"Code", 404}}, false);
    manager->LogEvent("ABTest_Price_1", {}, true);
    ASSERT_EQ(recording->Events().size(), 2u);
    EXPECT_EQ(recording->Events()[0].eventId, "Http_Error");
    EXPECT_EQ(recording->Events()[0].parameters, (AnalysticParameters{{"Method", "SetUser"}, {"Code", 404}}));
    EXPECT_FALSE(recording->Events()[0].oneTime);
    EXPECT_TRUE(recording->Events()[1].parameters.empty());
    EXPECT_TRUE(recording->Events()[1].oneTime);
    EXPECT_EQ(order, (std::vector<std::string>{"second Http_Error", "third Http_Error", "second ABTest_Price_1",
                                               "third ABTest_Price_1"}));

    manager->RemoveLogger(second);
    manager->LogEvent("DownloadError", {}, false);
    EXPECT_EQ(order.back(), "third DownloadError");
    EXPECT_EQ(recording->Count("DownloadError"), 1);
}

TEST_F(AnalysticManagerTest, ALoggerThatChangesTheListOrDestroysTheManagerMidEventIsSafe) {
    AnalysticManager* manager = Manager();
    std::vector<std::string> order;
    auto first = std::make_shared<NamedLogger>("first", order);
    auto late = std::make_shared<NamedLogger>("late", order);
    auto removed = std::make_shared<NamedLogger>("removed", order);
    first->action = [&] {
        manager->AddLogger(late);
        manager->RemoveLogger(removed);
        first->action = nullptr;
    };
    manager->AddLogger(first);
    manager->AddLogger(removed);
    manager->LogEvent("A", {}, false);
    EXPECT_EQ(order, (std::vector<std::string>{"first A", "removed A"})) << "changes wait for the next event";
    manager->LogEvent("B", {}, false);
    EXPECT_EQ(order, (std::vector<std::string>{"first A", "removed A", "first B", "late B"}));

    // A logger that destroys the manager's object: the event still reaches the loggers, nothing is freed
    // under the call, and the slot reads absent afterwards.
    Engine::Ref<AnalysticManager> handle(manager);
    late->action = [&] { Engine::DestroyImmediate(manager->gameObject()); };
    manager->LogEvent("C", {}, false);
    EXPECT_EQ(order.back(), "late C");
    EXPECT_FALSE(handle);
    EXPECT_EQ(Singleton<AnalysticManager>::Instance(), nullptr);
}
