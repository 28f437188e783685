#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/network/http_client.hpp"
#include "tests/framework/http_raw_server.hpp"
#include "tests/framework/http_test_helpers.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using namespace HVFramework::Network::HttpClient;

class HttpBadServerTest : public TestSupport::EngineTest {};

}  // namespace

TEST_F(HttpBadServerTest, EachBrokenAnswerGivesExactlyOneReportWithTheStatusOfWhatArrived) {
    struct Case {
        const char* name;
        std::string answer;
        bool failure;       // Exception set
        int status;         // of the report
        const char* reason;
        std::int64_t contentLength;  // of the report
    };
    const std::vector<Case> cases = {
        {"a malformed status line", "HTTP/1.1 abc Broken\r\nContent-Length: 2\r\n\r\nok", true, 500, "Unknown", 0},
        {"no status line at all", "hello\r\n\r\n", true, 500, "Unknown", 0},
        {"closed mid-body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part of it", true, 200, "OK", 100},
        {"an oversized header", "HTTP/1.1 200 OK\r\nX-Big: " + std::string(200000, 'a') + "\r\nContent-Length: 2\r\n\r\nok",
         true, 500, "Unknown", 0},
        // libcurl refuses a negative length before the head is complete: no response arrived.
        {"a negative Content-Length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\nConnection: close\r\n\r\nbody", true,
         500, "Unknown", 0},
        {"a broken chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nabcd\r\nzz\r\nxx\r\n0\r\n\r\n", true,
         200, "OK", -1},
        {"a chunk longer than sent", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n100\r\nshort", true, 200, "OK", -1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpTest::RawHttpServer server(c.answer);
        HttpClient client;
        client.SetTimeout(5000);
        client.SetReadWriteTimeout(5000);
        auto r = std::make_shared<HttpTest::Recorder>();
        client.GetString(server.Url("/x"), HttpTest::OnText(r));
        ASSERT_TRUE(HttpTest::DrainUntil([&] { return r->responses() == 1; }));
        // Frames after the report bring nothing more.
        TestSupport::Driver::StepFrames(2);
        HttpClient::Dispatcher().Drain();
        ASSERT_EQ(r->responses(), 1u);
        auto& m = r->texts[0];
        EXPECT_EQ(m.Exception() != nullptr, c.failure) << (m.Exception() ? m.Exception()->what() : "");
        EXPECT_EQ(m.StatusCode(), c.status);
        EXPECT_EQ(m.ReasonPhrase(), c.reason);
        EXPECT_EQ(m.ContentLength(), c.contentLength);
        EXPECT_FALSE(m.Data().has_value());
        EXPECT_EQ(server.Connections(), 1);
    }
}
