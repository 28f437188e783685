#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/scene/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/network/dispatcher.hpp"
#include "framework/network/http_client.hpp"
#include "tests/framework/http_test_helpers.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace {

using namespace HVFramework::Network::HttpClient;
using Core::Dispatcher;

// Steps frames until the predicate holds; the loopback server answers in real time, so frames wait a
// little for it.
template <class Pred>
bool StepUntilAnswered(Pred&& pred, std::chrono::seconds timeout = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::Step(TestSupport::Driver::kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class HttpDispatcherTest : public TestSupport::EngineTest {};

}  // namespace

TEST_F(HttpDispatcherTest, TheFirstRequestCreatesOneKeptDispatcherWhoseUpdateDeliversTheReports) {
    TestSupport::LoopbackHttpServer server;
    server.AnswerStatus("GET", "/a", 200, "frame");
    server.Start();
    Engine::SceneManager::RegisterScene("Elsewhere", [](Engine::Scene) { Engine::GameObject::Create("Other"); });

    HttpClient client;
    auto recorder = std::make_shared<HttpTest::Recorder>();
    client.GetString(server.Url("/a"), HttpTest::OnText(recorder));
    client.GetString(server.Url("/a"), HttpTest::OnText(recorder));

    auto* object = Engine::GameObject::Find(Dispatcher::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(Engine::FindObjectsOfType<Dispatcher>().size(), 1u);

    Engine::SceneManager::LoadScene("Elsewhere");
    Engine::Step(TestSupport::Driver::kFrame);
    EXPECT_EQ(Engine::GameObject::Find(Dispatcher::kObjectName), object);

    ASSERT_TRUE(StepUntilAnswered([&] { return recorder->responses() == 2; }));
    for (auto& m : recorder->texts) EXPECT_EQ(m.Data().value_or(""), "frame");
    for (auto id : recorder->threads) EXPECT_EQ(id, std::this_thread::get_id());
    server.Stop();
}

TEST_F(HttpDispatcherTest, AFailingCallbackIsLoggedAndTheReportsBehindItRunInTheNextFrame) {
    Dispatcher::Ensure();
    std::vector<std::string> ran;
    auto& queue = HttpClient::Dispatcher();
    queue.Enqueue([] { throw std::runtime_error("callback failed"); });
    queue.Enqueue([&] { ran.push_back("next"); });

    TestSupport::ExpectLog(Engine::LogType::Exception, "callback failed");
    Engine::Step(TestSupport::Driver::kFrame);
    EXPECT_TRUE(ran.empty());
    Engine::Step(TestSupport::Driver::kFrame);
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
}

TEST_F(HttpDispatcherTest, ADestroyedDispatcherIsMadeAgainSoReportsStillReachTheMainThread) {
    Dispatcher* first = Dispatcher::Ensure();
    EXPECT_EQ(Dispatcher::Ensure(), first);
    Engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Dispatcher::Instance(), nullptr);

    Dispatcher* second = Dispatcher::Ensure();
    ASSERT_NE(second, nullptr);
    bool ran = false;
    HttpClient::Dispatcher().Enqueue([&] { ran = true; });
    Engine::Step(TestSupport::Driver::kFrame);
    EXPECT_TRUE(ran);
}
