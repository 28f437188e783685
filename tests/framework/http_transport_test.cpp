#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/network/http_client.hpp"
#include "tests/framework/http_test_helpers.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace {

using namespace HVFramework::Network::HttpClient;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using HttpTest::DrainUntil;
using HttpTest::OnText;
using HttpTest::Recorder;

class HttpTransportTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.Start();
    }
    void TearDown() override {
        server.Stop();
        EngineTest::TearDown();
    }
    TestSupport::LoopbackHttpServer server;
};

std::string What(const HttpResponseMessage<std::string>& m) { return m.Exception() ? m.Exception()->what() : ""; }

// The time each report reached its callback, measured from `start`.
struct Timed {
    std::vector<HttpResponseMessage<std::string>> reports;
    std::vector<Clock::duration> at;
};

HttpClient::StringCallback OnTimed(std::shared_ptr<Timed> timed, Clock::time_point start) {
    return [timed, start](const HttpResponseMessage<std::string>& m) {
        timed->reports.push_back(m);
        timed->at.push_back(Clock::now() - start);
    };
}

}  // namespace

TEST_F(HttpTransportTest, SequentialRequestsOfAKeptAliveClientShareOneConnectionAndOthersOpenOneEach) {
    server.AnswerStatus("GET", "/small", 200, "ok");
    for (bool keepAlive : {true, false}) {
        SCOPED_TRACE(keepAlive ? "KeepAlive true" : "KeepAlive false");
        HttpClient client;
        client.SetKeepAlive(keepAlive);
        std::size_t before = server.Connections();
        std::size_t requestsBefore = server.Requests().size();
        for (int i = 0; i < 10; ++i) {
            auto r = std::make_shared<Recorder>();
            client.GetString(server.Url("/small"), OnText(r));
            ASSERT_TRUE(DrainUntil([&] { return r->responses() == 1; }));
            EXPECT_EQ(r->texts[0].Data().value_or(""), "ok") << What(r->texts[0]);
        }
        // Without keep-alive each request opens a connection of its own, even with one left idle.
        EXPECT_EQ(server.Connections() - before, keepAlive ? 1u : 10u);
        auto requests = server.Requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
            const std::string* connection = requests[i].Header("Connection");
            if (keepAlive) EXPECT_EQ(connection, nullptr);
            else EXPECT_EQ(connection ? *connection : "(absent)", "close");
        }
    }
}

TEST_F(HttpTransportTest, AQuickRequestBehindStalledOnesTimesOutOnItsOwnClockAndSoDoEachOfThem) {
    server.NeverAnswer("GET", "/silent");
    server.AnswerStatus("GET", "/quick", 200, "quick");
    auto start = Clock::now();
    auto stalled = std::make_shared<Timed>();
    HttpClient slow;
    slow.SetTimeout(2500);
    for (int i = 0; i < 20; ++i) slow.GetString(server.Url("/silent"), OnTimed(stalled, start));
    // Every connection the host allows is held by a stalled request: the quick one can only wait.
    ASSERT_TRUE(server.WaitForRequests(HttpClient::kMaxConnectionsPerHost, 10s));
    auto quick = std::make_shared<Timed>();
    HttpClient client;
    client.SetTimeout(1000);
    auto quickStart = Clock::now();
    client.GetString(server.Url("/quick"), OnTimed(quick, quickStart));

    ASSERT_TRUE(DrainUntil([&] { return quick->reports.size() == 1 && stalled->reports.size() == 20; }, 15s));
    auto& m = quick->reports[0];
    EXPECT_NE(What(m).find("timed out"), std::string::npos) << What(m);
    EXPECT_EQ(m.StatusCode(), 500);
    EXPECT_GE(quick->at[0], 1000ms);
    EXPECT_LT(quick->at[0], 1000ms + 700ms);  // a margin for a busy machine, far below the stalled ones' 2500
    for (std::size_t i = 0; i < stalled->reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(What(stalled->reports[i]).find("timed out"), std::string::npos) << What(stalled->reports[i]);
        EXPECT_GE(stalled->at[i], 2500ms);
        EXPECT_LT(stalled->at[i], 2500ms + 1500ms);
    }
    EXPECT_GE(server.Requests().size(), HttpClient::kMaxConnectionsPerHost);
    for (auto& request : server.Requests()) EXPECT_EQ(request.path, "/silent") << "the quick request never got out";
}

TEST_F(HttpTransportTest, AbortEndsAWaitingAndARunningRequestWithOneReportEach) {
    server.NeverAnswer("GET", "/hold");
    HttpClient running;
    auto held = std::make_shared<Recorder>();
    for (std::size_t i = 0; i < HttpClient::kMaxConnectionsPerHost; ++i)
        running.GetString(server.Url("/hold"), OnText(held));
    ASSERT_TRUE(server.WaitForRequests(HttpClient::kMaxConnectionsPerHost, 10s));

    HttpClient waiting;  // no connection is free for it
    auto queued = std::make_shared<Recorder>();
    waiting.GetString(server.Url("/hold"), OnText(queued));
    waiting.Abort();
    ASSERT_TRUE(DrainUntil([&] { return queued->responses() == 1; }));
    EXPECT_EQ(What(queued->texts[0]), "The request was aborted");
    EXPECT_EQ(queued->texts[0].StatusCode(), 500);
    EXPECT_EQ(queued->texts[0].ReasonPhrase(), "Unknown");
    EXPECT_TRUE(held->events.empty()) << "the running ones go on";

    running.Abort();
    ASSERT_TRUE(DrainUntil([&] { return held->responses() == HttpClient::kMaxConnectionsPerHost; }));
    for (auto& m : held->texts) EXPECT_EQ(What(m), "The request was aborted");
    // A second abort, and frames after it, report nothing more.
    running.Abort();
    waiting.Abort();
    TestSupport::Driver::StepFrames(3);
    HttpClient::Dispatcher().Drain();
    EXPECT_EQ(held->responses(), HttpClient::kMaxConnectionsPerHost);
    EXPECT_EQ(queued->responses(), 1u);
    EXPECT_EQ(server.Requests().size(), HttpClient::kMaxConnectionsPerHost) << "the waiting one never went out";
}
