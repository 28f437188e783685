#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "framework/network/byte_array_content.hpp"
#include "framework/network/http_client.hpp"
#include "framework/network/multipart_content.hpp"
#include "framework/network/stream_content.hpp"
#include "framework/network/string_content.hpp"
#include "tests/framework/http_test_helpers.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace {

using namespace HVFramework::Network::HttpClient;
using namespace std::chrono_literals;
using HttpTest::Bytes;
using HttpTest::DrainUntil;
using HttpTest::OnBytes;
using HttpTest::OnText;
using HttpTest::OnUpload;
using HttpTest::Recorder;
using TestSupport::LoopbackReply;

// A fresh engine per test (the first request creates the dispatcher object); the main thread is played
// by draining the report queue by hand.
class HttpClientTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.Start();
    }
    void TearDown() override {
        server.Stop();
        EngineTest::TearDown();
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    TestSupport::LoopbackHttpServer server;
    HttpClient client;
};

std::string What(const HttpResponseMessage<std::string>& m) { return m.Exception() ? m.Exception()->what() : ""; }

// A stream that claims more bytes than it holds: its end is `claimed`, its data only `held` bytes long.
class ShortStreamBuf : public std::streambuf {
public:
    ShortStreamBuf(std::size_t held, std::size_t claimed) : data_(held, 'z'), claimed_(claimed) {
        setg(data_.data(), data_.data(), data_.data() + data_.size());
    }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        if (dir == std::ios_base::end) {
            atClaimedEnd_ = true;
            return pos_type(static_cast<off_type>(claimed_) + off);
        }
        if (dir == std::ios_base::cur && off == 0)
            return atClaimedEnd_ ? pos_type(static_cast<off_type>(claimed_)) : pos_type(gptr() - eback());
        return pos_type(off_type(-1));
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        if (pos > static_cast<off_type>(data_.size())) return pos_type(off_type(-1));
        atClaimedEnd_ = false;
        setg(data_.data(), data_.data() + static_cast<off_type>(pos), data_.data() + data_.size());
        return pos;
    }

private:
    std::string data_;
    std::size_t claimed_;
    bool atClaimedEnd_ = false;
};

class ShortStream : public std::istream {
public:
    ShortStream(std::size_t held, std::size_t claimed) : std::istream(nullptr), buf_(held, claimed) { rdbuf(&buf_); }

private:
    ShortStreamBuf buf_;
};

}  // namespace

TEST_F(HttpClientTest, GetStringHandsBackTheBodyStatusAndAnnouncedLengthOnTheDrainingThread) {
    server.AnswerStatus("GET", "/hello", 200, "hello world");
    client.GetString(server.Url("/hello"), OnText(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }));

    auto& m = recorder->texts[0];
    EXPECT_EQ(m.Exception(), nullptr);
    EXPECT_TRUE(m.IsSuccessStatusCode());
    EXPECT_EQ(m.StatusCode(), 200);
    EXPECT_EQ(m.ReasonPhrase(), "OK");
    ASSERT_TRUE(m.Data().has_value());
    EXPECT_EQ(*m.Data(), "hello world");
    EXPECT_EQ(m.ContentLength(), 11);
    EXPECT_EQ(m.TotalContentRead(), 11);
    EXPECT_EQ(m.ContentReadThisRound(), 11);
    ASSERT_NE(m.OriginalRequest(), nullptr);
    EXPECT_EQ(m.OriginalRequest()->method, "GET");
    ASSERT_NE(m.OriginalResponse(), nullptr);
    ASSERT_NE(m.OriginalResponse()->FindHeader("content-type"), nullptr);
    EXPECT_EQ(*m.OriginalResponse()->FindHeader("content-type"), "text/plain");
    EXPECT_EQ(recorder->threads[0], std::this_thread::get_id());
}

TEST_F(HttpClientTest, A404WithAJsonBodyIsAResultReportNotAFailure) {
    server.AnswerStatus("GET", "/missing", 404, R"({"error":"no such record"})", "application/json");
    client.GetString(server.Url("/missing"), OnText(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }));

    auto& m = recorder->texts[0];
    EXPECT_FALSE(m.IsSuccessStatusCode());
    EXPECT_EQ(m.StatusCode(), 404);
    EXPECT_EQ(m.ReasonPhrase(), "Not Found");
    EXPECT_EQ(m.Exception(), nullptr);
    EXPECT_EQ(m.Data().value_or(""), R"({"error":"no such record"})");
}

TEST_F(HttpClientTest, ARefusedConnectionIsOneErrorReportWithStatus500AndReasonUnknown) {
    client.GetString("http://127.0.0.1:" + std::to_string(TestSupport::LoopbackHttpServer::ClosedPort()) + "/x",
                     OnText(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }));
    auto& m = recorder->texts[0];
    ASSERT_NE(m.Exception(), nullptr);
    EXPECT_EQ(m.StatusCode(), 500);
    EXPECT_EQ(m.ReasonPhrase(), "Unknown");
    EXPECT_FALSE(m.Data().has_value());
    EXPECT_EQ(m.OriginalResponse(), nullptr);
}

TEST_F(HttpClientTest, AServerThatNeverAnswersEndsInATimeoutErrorSoonAfterTheTimeout) {
    server.NeverAnswer("GET", "/silent");
    client.SetTimeout(300);
    auto started = std::chrono::steady_clock::now();
    client.GetString(server.Url("/silent"), OnText(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }));
    auto elapsed = std::chrono::steady_clock::now() - started;

    auto& m = recorder->texts[0];
    ASSERT_NE(m.Exception(), nullptr);
    EXPECT_NE(What(m).find("timed out"), std::string::npos) << What(m);
    EXPECT_EQ(m.StatusCode(), 500);
    EXPECT_EQ(m.ReasonPhrase(), "Unknown");
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 300ms + 2s);  // a wide margin: the machine may be busy
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, ABodyThatStallsAfterTheResponseBeganFailsOnTheReadWriteTimeoutWithTheResponse) {
    server.StreamSlowly("GET", "/stall", std::string(30, 'x'), 10, 5s);
    client.SetReadWriteTimeout(200);
    client.GetString(server.Url("/stall"), OnText(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }));
    auto& m = recorder->texts[0];
    ASSERT_NE(m.Exception(), nullptr);
    EXPECT_NE(What(m).find("timed out"), std::string::npos) << What(m);
    EXPECT_EQ(m.StatusCode(), 200);
    EXPECT_EQ(m.ReasonPhrase(), "OK");
    EXPECT_NE(m.OriginalResponse(), nullptr);
}

TEST_F(HttpClientTest, AnUploadIsReportedAfterEachBlockAndBeforeTheResult) {
    server.Route("PUT", "/upload", [](const TestSupport::LoopbackRequest& r) {
        LoopbackReply reply;
        reply.body = std::to_string(r.body.size());
        return reply;
    });
    std::string body(25000, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    client.SetUploadBlockSize(10000);
    client.Put(server.Url("/upload"), std::make_shared<ByteArrayContent>(Bytes(body), "application/octet-stream"),
               OnText(recorder), OnUpload(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }));

    EXPECT_EQ(recorder->events, (std::vector<std::string>{"upload", "upload", "upload", "text"}));
    ASSERT_EQ(recorder->uploads.size(), 3u);
    const std::int64_t rounds[] = {10000, 10000, 5000}, totals[] = {10000, 20000, 25000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder->uploads[i].ContentLength(), 25000);
        EXPECT_EQ(recorder->uploads[i].ContentUploadedThisRound(), rounds[i]);
        EXPECT_EQ(recorder->uploads[i].TotalContentUploaded(), totals[i]);
    }
    EXPECT_EQ(recorder->uploads[2].PercentageComplete(), 100);
    EXPECT_EQ(recorder->texts[0].Data().value_or(""), "25000");
    ASSERT_EQ(server.Requests().size(), 1u);
    auto request = server.Requests()[0];
    EXPECT_EQ(request.body, body);
    ASSERT_NE(request.Header("Content-Type"), nullptr);
    EXPECT_EQ(*request.Header("Content-Type"), "application/octet-stream");
    for (auto id : recorder->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(HttpClientTest, AStreamedDownloadIsReportedOneFullBlockAtATimeThenWhatRemains) {
    std::string body(20000, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i % 251);
    server.StreamSlowly("GET", "/file", body, 3000, 2ms);
    client.SetDownloadBlockSize(10000);
    client.GetByteArray(server.Url("/file"), HttpCompletionOption::StreamResponseContent, OnBytes(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->blocks.size() == 3; }));

    const std::int64_t rounds[] = {10000, 10000, 0}, totals[] = {10000, 20000, 20000};
    std::string joined;
    for (int i = 0; i < 3; ++i) {
        auto& m = recorder->blocks[i];
        EXPECT_EQ(m.Exception(), nullptr);
        EXPECT_EQ(m.StatusCode(), 200);
        EXPECT_EQ(m.ContentLength(), 20000);
        EXPECT_EQ(m.ContentReadThisRound(), rounds[i]);
        EXPECT_EQ(m.TotalContentRead(), totals[i]);
        ASSERT_TRUE(m.Data().has_value());
        EXPECT_EQ(static_cast<std::int64_t>(m.Data()->size()), rounds[i]);
        joined += HttpTest::Text(*m.Data());
    }
    EXPECT_EQ(joined, body);
    EXPECT_EQ(recorder->blocks[1].PercentageComplete(), 100);

    // The whole-content form hands the same body over once.
    auto whole = std::make_shared<Recorder>();
    client.GetByteArray(server.Url("/file"), HttpCompletionOption::AllResponseContent, OnBytes(whole));
    ASSERT_TRUE(DrainUntil([&] { return whole->blocks.size() == 1; }));
    EXPECT_EQ(whole->blocks[0].ContentReadThisRound(), 20000);
    EXPECT_EQ(whole->blocks[0].TotalContentRead(), 20000);
    EXPECT_EQ(HttpTest::Text(whole->blocks[0].Data().value()), body);
}

// A caller following a slow body gets each read as it arrives, cut at the block size, never an empty
// one, and the body's end as the one empty report.
TEST_F(HttpClientTest, WithReportEachReadAStreamedDownloadIsReportedAsItArrivesAndEndsWithAnEmptyReport) {
    for (auto framing : {LoopbackReply::Framing::ContentLength, LoopbackReply::Framing::Chunked}) {
        SCOPED_TRACE(framing == LoopbackReply::Framing::Chunked ? "chunked" : "with length");
        const std::string body = "0123456789abcdefghijklmnopqrstuvwxy";  // 35 bytes: pieces of 10, 10, 10, 5
        const std::string path = framing == LoopbackReply::Framing::Chunked ? "/paced-chunked" : "/paced";
        server.Route("GET", path, [body, framing](const TestSupport::LoopbackRequest&) {
            LoopbackReply reply;
            reply.body = body;
            reply.chunkBytes = 10;
            reply.paced = true;
            reply.framing = framing;
            return reply;
        });
        auto r = std::make_shared<Recorder>();
        client.SetDownloadBlockSize(4);
        client.SetReportEachRead(true);
        client.GetByteArray(server.Url(path), HttpCompletionOption::StreamResponseContent, OnBytes(r));
        auto received = [&] {
            std::int64_t n = 0;
            for (auto& m : r->blocks) n += static_cast<std::int64_t>(m.Data().value_or(ByteArray{}).size());
            return n;
        };
        for (std::int64_t sent : {10, 20, 30, 35}) {
            SCOPED_TRACE(sent);
            server.ReleasePieces(1);
            // The piece is all there before the next one is even sent.
            ASSERT_TRUE(DrainUntil([&] { return received() == sent; }));
            EXPECT_EQ(r->blocks.back().TotalContentRead(), sent);
        }
        if (framing == LoopbackReply::Framing::Chunked) server.ReleasePieces(1);  // its end
        ASSERT_TRUE(DrainUntil([&] { return r->blocks.back().ContentReadThisRound() == 0; }));
        std::string joined;
        for (std::size_t i = 0; i + 1 < r->blocks.size(); ++i) {
            const auto& m = r->blocks[i];
            EXPECT_EQ(m.Exception(), nullptr);
            EXPECT_GT(m.ContentReadThisRound(), 0);
            EXPECT_LE(m.ContentReadThisRound(), 4);
            joined += HttpTest::Text(*m.Data());
        }
        EXPECT_EQ(joined, body);
        EXPECT_EQ(r->blocks.back().Exception(), nullptr);
        EXPECT_EQ(r->blocks.back().TotalContentRead(), 35);
        EXPECT_EQ(r->blocks.back().ContentLength(), framing == LoopbackReply::Framing::Chunked ? -1 : 35);
    }
}

TEST_F(HttpClientTest, AResponseWithoutContentLengthReportsMinusOneAndIsComplete) {
    for (auto framing : {LoopbackReply::Framing::Chunked, LoopbackReply::Framing::UntilClose}) {
        SCOPED_TRACE(framing == LoopbackReply::Framing::Chunked ? "chunked" : "until close");
        auto r = std::make_shared<Recorder>();
        std::string path = framing == LoopbackReply::Framing::Chunked ? "/chunked" : "/close";
        server.StreamSlowly("GET", path, "no length here", 4, 1ms, framing);
        client.GetString(server.Url(path), OnText(r));
        ASSERT_TRUE(DrainUntil([&] { return r->responses() == 1; }));
        auto& m = r->texts[0];
        EXPECT_EQ(m.Exception(), nullptr) << What(m);
        EXPECT_EQ(m.Data().value_or(""), "no length here");
        EXPECT_EQ(m.ContentLength(), -1);
        EXPECT_EQ(m.TotalContentRead(), -1);
        EXPECT_EQ(m.ContentReadThisRound(), -1);
        EXPECT_EQ(m.PercentageComplete(), 100);
    }
}

TEST_F(HttpClientTest, ARequestThatCannotBeBuiltIsNotSentAndReportsStatus0WithTheReason) {
    struct Case {
        const char* name;
        std::function<void(HttpClient&)> setup;
        std::string uri;  // relative to the server when it starts with "/"
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Date", [](HttpClient& c) { c.Headers()[HttpRequestHeader::Date] = "Mon, 01 Jan 2024 00:00:00 GMT"; }, "/x",
         "Date is automatically set by the system to the current date"},
        {"TransferEncoding", [](HttpClient& c) { c.Headers()[HttpRequestHeader::TransferEncoding] = "chunked"; }, "/x",
         "Transfer Encoding is not currently supported"},
        {"ContentLength", [](HttpClient& c) { c.Headers()[HttpRequestHeader::ContentLength] = std::to_string(5); }, "/x",
         "Content Length is set automatically"},
        {"ContentType", [](HttpClient& c) { c.Headers()[HttpRequestHeader::ContentType] = "text/plain"; }, "/x",
         "Content Type is set automatically"},
        {"Host", [](HttpClient& c) { c.Headers()[HttpRequestHeader::Host] = "example.org"; }, "/x",
         "Host is automatically set by the system to current host information"},
        {"Host by name", [](HttpClient& c) { c.CustomHeaders().Set("host", "example.org"); }, "/x",
         "Host is automatically set by the system to current host information"},
        {"a line break in a value", [](HttpClient& c) { c.CustomHeaders().Set("X-Token", "a\r\nX-Admin: 1"); }, "/x",
         "The value of the header \"X-Token\" holds a line break"},
        {"a Range that is no number", [](HttpClient& c) { c.Headers()[HttpRequestHeader::Range] = "ten"; }, "/x",
         "The text \"ten\" is not a 32-bit integer"},
        {"a relative address", [](HttpClient&) {}, "players/1",
         "The address \"players/1\" is not an absolute http or https address"},
        {"a scheme other than http", [](HttpClient&) {}, "file:///etc/passwd",
         "The address \"file:///etc/passwd\" is not an absolute http or https address"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpClient local;
        c.setup(local);
        auto r = std::make_shared<Recorder>();
        local.GetString(c.uri.front() == '/' ? server.Url(c.uri) : c.uri, OnText(r));
        ASSERT_TRUE(DrainUntil([&] { return r->responses() == 1; }));
        auto& m = r->texts[0];
        EXPECT_EQ(What(m), c.message);
        EXPECT_EQ(m.StatusCode(), 0);
        EXPECT_EQ(m.ReasonPhrase(), "");
        EXPECT_EQ(m.OriginalRequest(), nullptr);
        EXPECT_EQ(m.OriginalResponse(), nullptr);
        EXPECT_FALSE(m.Data().has_value());
    }
    EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(HttpClientTest, StandardAndCustomHeadersReachTheServerInTheirWireForm) {
    server.Echo("GET", "/echo");
    client.Headers()[HttpRequestHeader::Accept] = "application/json";
    client.Headers()[HttpRequestHeader::UserAgent] = "Kestrova/1";
    client.Headers()[HttpRequestHeader::Referer] = "http://127.0.0.1/";
    client.Headers()[HttpRequestHeader::IfModifiedSince] = "2024-05-01T10:20:30Z";
    client.Headers()[HttpRequestHeader::Range] = "100";
    client.Headers()[HttpRequestHeader::CacheControl] = "no-cache";
    client.CustomHeaders().Set("X-Api-Key", "k1");
    client.SetKeepAlive(false);
    client.GetString(server.Url("/echo"), OnText(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }));
    ASSERT_EQ(server.Requests().size(), 1u);
    auto request = server.Requests()[0];
    auto header = [&](const char* name) { return request.Header(name) ? *request.Header(name) : "(absent)"; };
    EXPECT_EQ(header("Accept"), "application/json");
    EXPECT_EQ(header("User-Agent"), "Kestrova/1");
    EXPECT_EQ(header("Referer"), "http://127.0.0.1/");
    EXPECT_EQ(header("If-Modified-Since"), "Wed, 01 May 2024 10:20:30 GMT");
    EXPECT_EQ(header("Range"), "bytes=100-");
    EXPECT_EQ(header("Cache-Control"), "no-cache");
    EXPECT_EQ(header("X-Api-Key"), "k1");
    EXPECT_EQ(header("Connection"), "close");
}

TEST_F(HttpClientTest, EachMethodSendsItsNameAndItsBody) {
    for (const char* method : {"POST", "PUT", "PATCH", "DELETE"}) server.Echo(method, "/m");
    auto r = std::make_shared<Recorder>();
    auto body = [](const char* text) { return std::make_shared<StringContent>(text, TextEncoding::Utf8, "application/json"); };
    client.Post(server.Url("/m"), body("{\"p\":1}"), OnText(r, "POST"));
    client.Put(server.Url("/m"), body("{\"u\":2}"), OnText(r, "PUT"));
    client.Patch(server.Url("/m"), body("{\"a\":3}"), OnText(r, "PATCH"));
    client.Delete(server.Url("/m"), OnText(r, "DELETE"));
    ASSERT_TRUE(DrainUntil([&] { return r->responses() == 4; }));
    std::map<std::string, std::string> bodies{{"POST", "{\"p\":1}"}, {"PUT", "{\"u\":2}"}, {"PATCH", "{\"a\":3}"}, {"DELETE", ""}};
    for (auto& request : server.Requests()) {
        SCOPED_TRACE(request.method);
        ASSERT_TRUE(bodies.count(request.method));
        EXPECT_EQ(request.body, bodies[request.method]);
        if (request.method != "DELETE") {
            ASSERT_NE(request.Header("Content-Type"), nullptr);
            EXPECT_EQ(*request.Header("Content-Type"), "application/json; charset=utf-8");
        }
        EXPECT_EQ(request.Header("Expect"), nullptr);
    }
    for (std::size_t i = 0; i < r->texts.size(); ++i) EXPECT_EQ(r->texts[i].OriginalRequest()->method, r->events[i]);
}

TEST_F(HttpClientTest, CallbacksRunOnlyWhenTheMainThreadDrainsAndInArrivalOrder) {
    server.AnswerStatus("GET", "/a", 200, "first");
    server.AnswerStatus("GET", "/b", 200, "second");
    auto& dispatcher = HttpClient::Dispatcher();
    std::size_t before = dispatcher.Count();
    client.GetString(server.Url("/a"), OnText(recorder));
    ASSERT_TRUE(HttpTest::WaitQueued(before + 1));
    client.GetString(server.Url("/b"), OnText(recorder));
    ASSERT_TRUE(HttpTest::WaitQueued(before + 2));
    EXPECT_TRUE(recorder->events.empty());  // both answered, nothing run until the drain

    dispatcher.Drain();
    ASSERT_EQ(recorder->texts.size(), 2u);
    EXPECT_EQ(recorder->texts[0].Data().value_or(""), "first");
    EXPECT_EQ(recorder->texts[1].Data().value_or(""), "second");
    for (auto id : recorder->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(HttpClientTest, AbortEndsEveryRequestOfTheClientQueuedOnesIncluded) {
    server.NeverAnswer("GET", "/hold");
    const std::size_t count = HttpClient::kMaxConnectionsPerHost + 2;  // two of them wait for a free connection
    for (std::size_t i = 0; i < count; ++i) client.GetString(server.Url("/hold"), OnText(recorder));
    ASSERT_TRUE(server.WaitForRequests(HttpClient::kMaxConnectionsPerHost, 10s));
    client.Abort();
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == count; }));
    for (auto& m : recorder->texts) {
        EXPECT_EQ(What(m), "The request was aborted");
        EXPECT_EQ(m.StatusCode(), 500);
    }
    // A later request of the same client is not affected.
    server.AnswerStatus("GET", "/after", 200, "fine");
    auto later = std::make_shared<Recorder>();
    client.GetString(server.Url("/after"), OnText(later));
    ASSERT_TRUE(DrainUntil([&] { return later->responses() == 1; }));
    EXPECT_EQ(later->texts[0].Data().value_or(""), "fine");
}

TEST_F(HttpClientTest, AnEngineResetEndsTheRunsRequestsAndNoneOfTheirCallbacksRunsInTheNextRun) {
    server.NeverAnswer("GET", "/hold");
    const std::size_t count = HttpClient::kMaxConnectionsPerHost + 1;  // the last one waits for a free connection
    auto& dispatcher = HttpClient::Dispatcher();
    const std::size_t before = dispatcher.Count();
    for (std::size_t i = 0; i < count; ++i) client.GetString(server.Url("/hold"), OnText(recorder));
    ASSERT_TRUE(server.WaitForRequests(HttpClient::kMaxConnectionsPerHost, 10s));

    Engine::Reset();
    ASSERT_TRUE(HttpTest::WaitQueued(before + count)) << "every request still reports its abort";
    EXPECT_EQ(dispatcher.Drain(), 0u);
    EXPECT_EQ(recorder->responses(), 0u) << "no callback of the earlier run runs";
    EXPECT_EQ(server.Requests().size(), HttpClient::kMaxConnectionsPerHost) << "the waiting request never went out";

    // The next run's requests go through as usual, through a dispatcher made again.
    server.AnswerStatus("GET", "/after", 200, "fine");
    auto later = std::make_shared<Recorder>();
    client.GetString(server.Url("/after"), OnText(later));
    ASSERT_TRUE(HttpTest::WaitQueued(1));
    TestSupport::Driver::StepFrames(1);
    ASSERT_EQ(later->responses(), 1u);
    EXPECT_EQ(later->texts[0].Data().value_or(""), "fine");
}

TEST_F(HttpClientTest, AStreamBodyThatEndsBeforeItsAnnouncedLengthFailsTheRequest) {
    server.Echo("POST", "/short");
    auto stream = std::make_shared<ShortStream>(40, 100);
    client.Post(server.Url("/short"), std::make_shared<StreamContent>(stream, "application/octet-stream"),
                OnText(recorder), OnUpload(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }, 5s));
    auto& m = recorder->texts[0];
    EXPECT_EQ(What(m), "The body's stream ended after 40 of its announced 100 bytes");
    EXPECT_EQ(m.StatusCode(), 500);
    EXPECT_EQ(m.ReasonPhrase(), "Unknown");
    EXPECT_TRUE(recorder->uploads.empty());  // the one block never filled
}

TEST_F(HttpClientTest, StreamAndMultipartBodiesArriveByteForByteWithTheirLengthAndType) {
    server.Echo("POST", "/form");
    auto form = std::make_shared<MultipartFormDataContent>("kestrova-boundary");
    form->Add(std::make_shared<StringContent>("Ivan"), "name");
    form->Add(std::make_shared<StreamContent>(std::make_shared<std::istringstream>(std::string("\x89PNG\0\x01", 6)),
                                              "image/png"),
              "picture", "me.png");
    std::string expected =
        "--kestrova-boundary\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data; name=\"name\"\r\n"
        "\r\nIvan\r\n"
        "--kestrova-boundary\r\nContent-Type: image/png\r\n"
        "Content-Disposition: form-data; name=\"picture\"; filename=\"me.png\"\r\n\r\n" +
        std::string("\x89PNG\0\x01", 6) + "\r\n--kestrova-boundary--\r\n";
    client.Post(server.Url("/form"), form, OnText(recorder), OnUpload(recorder));
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1; }));
    ASSERT_EQ(server.Requests().size(), 1u);
    auto request = server.Requests()[0];
    EXPECT_EQ(request.body, expected);
    EXPECT_EQ(*request.Header("Content-Type"), "multipart/form-data; boundary=kestrova-boundary");
    EXPECT_EQ(*request.Header("Content-Length"), std::to_string(expected.size()));
    // One report per part body, then the closing one at the full length.
    ASSERT_EQ(recorder->uploads.size(), 3u);
    EXPECT_EQ(recorder->uploads[0].ContentUploadedThisRound(), 4);
    EXPECT_EQ(recorder->uploads[1].ContentUploadedThisRound(), 6);
    EXPECT_EQ(recorder->uploads[2].TotalContentUploaded(), static_cast<std::int64_t>(expected.size()));
    EXPECT_EQ(recorder->events.back(), "text");
}

TEST_F(HttpClientTest, ARequestWithoutCallbacksIsStillSentAndAClientDroppedInFlightStillReports) {
    server.AnswerStatus("POST", "/fire", 204);
    server.AnswerStatus("GET", "/late", 200, "late");
    client.Post(server.Url("/fire"), std::make_shared<StringContent>("x"), nullptr);
    {
        HttpClient shortLived;
        shortLived.GetString(server.Url("/late"), OnText(recorder));
    }
    ASSERT_TRUE(DrainUntil([&] { return recorder->responses() == 1 && server.Requests().size() == 2; }));
    EXPECT_EQ(recorder->texts[0].Data().value_or(""), "late");
}
